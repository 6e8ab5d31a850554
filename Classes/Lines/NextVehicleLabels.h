#pragma once

#include <memory>

#include "RealtimeBusRecord.h"

namespace ui {
class Label;
}

// The three texts of a vehicle on its way, as the open rows of the line and
// station pages show them: where it is with how far it has to come, its
// plate, and the service's forecast.
struct NextVehicleLabels {
  std::shared_ptr<ui::Label> position;
  std::shared_ptr<ui::Label> plate;
  std::shared_ptr<ui::Label> forecast;

  void show(const RealtimeBusRecord& vehicle) const;
};
