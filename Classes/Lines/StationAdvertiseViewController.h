#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"

// The merchant ads placed at one station: a pushed page, titled by its
// opener with the station's name, that holds the ad list in its station
// mode (made through the page registry, since the list belongs to a higher
// layer) and nothing else.
class StationAdvertiseViewController : public FramedPage {
 public:
  static std::shared_ptr<ui::ViewController> make(const StationAdvertiseViewControllerLink& link);

  StationAdvertiseViewController() = default;

  void setStationID(const std::string& stationId) { stationID_ = stationId; }
  const std::string& stationID() const { return stationID_; }
  // The ad list and its view, once the page has loaded (null when the ad
  // list is not built in).
  const std::shared_ptr<ui::ViewController>& advertiseTableController() const { return advertiseTableController_; }
  const std::shared_ptr<ui::View>& tableViewAdvertise() const { return tableViewAdvertise_; }

 protected:
  void viewDidLoad() override;

 private:
  std::string stationID_;
  std::shared_ptr<ui::ViewController> advertiseTableController_;
  std::shared_ptr<ui::View> tableViewAdvertise_;
};
