/*
 * Copies one vehicle's texts into three labels, which must be set before show.
 */
#include "NextVehicleLabels.h"

#include "ui/Label.h"

void NextVehicleLabels::show(const RealtimeBusRecord& vehicle) const {
  position->setText(vehicle.ArriveStaName + "(" + vehicle.ForeCastInfo1 + ")");
  plate->setText(vehicle.BusName);
  forecast->setText(vehicle.ForeCastInfo2);
}
