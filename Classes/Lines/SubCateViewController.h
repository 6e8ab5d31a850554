#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "LineStationRecord.h"
#include "NextVehicleLabels.h"
#include "RealtimeBusRecord.h"
#include "SXViewDelegate.h"
#include "SubCateViewControllerDelegate.h"
#include "ui/ViewController.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

// The open station's row on the line page: the line's next one or two
// vehicles at the station (from the page's latest reply for that line and
// station), a photo button per vehicle, and five buttons: the station page,
// the favourite mark of this line and station, refresh, the arrival
// reminder and the nearby search. Without vehicles it shows the notice the
// page chose (NoVehicleNotice). The page embeds the panel's view in its
// row once the station's reply has come; laid out again for the same station, the row gives the panel its
// new vehicles, and the panel keeps its views while the number of vehicles
// stays, changing only their texts.
class SubCateViewController : public ui::ViewController, public SXViewDelegate {
 public:
  static constexpr double kShortHeight = 140;
  static constexpr double kTallHeight = 220;
  static constexpr double kButtonHeight = 37;
  static constexpr const char* kStationKey = "dianzizhanpai";
  enum Tag {
    kStationPage = 31,
    kFavourite = 32,
    kRefresh = 33,
    kReminder = 34,
    kNearby = 35,
    kOnlyPhoto = 1000,
    kFirstPhoto = 1001,
    kSecondPhoto = 1002
  };

  SubCateViewController(LineStationRecord station, std::weak_ptr<SubCateViewControllerDelegate> host,
                        std::string routeId, std::vector<RealtimeBusRecord> vehicles, std::string noVehicleText);

  static double heightFor(std::size_t vehicles) { return vehicles == 2 ? kTallHeight : kShortHeight; }

  // Shows these vehicles, or the notice when there are none.
  void setVehicles(std::vector<RealtimeBusRecord> vehicles, std::string noVehicleText);

  const LineStationRecord& station() const { return subCates_; }
  const std::vector<RealtimeBusRecord>& carArray() const { return carArray_; }
  // The row's button of that tag (kStationPage to kNearby), once built.
  std::shared_ptr<ui::Button> button(int tag) const;

  void subCateBtnAction(ui::Button& button);
  void toImageAction(ui::Button& button);
  // SXViewDelegate
  void arriveAlertChanged() override;

 protected:
  void viewDidLoad() override;

 private:
  // Views for as many vehicles as the panel has; texts come after.
  void build();
  void addVehicle(double top, int photoTag);
  void addNoVehicleNotice();
  void addButtons(double height);
  // Texts, button marks and the shared station value, on every showing.
  void show();
  void showFavouriteImage();
  void toggleFavourite(ui::Button& button);
  void showReminderImages();

  LineStationRecord subCates_;
  std::weak_ptr<SubCateViewControllerDelegate> host_;
  std::string routeID_;
  std::vector<RealtimeBusRecord> carArray_;
  std::string noVehicleText_;
  // The five buttons along the bottom, from kStationPage to kNearby.
  std::array<std::shared_ptr<ui::Button>, 5> buttons_;
  std::size_t builtFor_ = 0;
  std::vector<NextVehicleLabels> vehicleLabels_;
  std::shared_ptr<ui::Label> notice_;
};
