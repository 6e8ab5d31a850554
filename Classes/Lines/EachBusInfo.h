#pragma once

#include <memory>
#include <string>

#include "BusStateRecord.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "mapkit/MapView.h"
#include "mapkit/MapViewDelegate.h"

namespace ui {
class Label;
}

// One vehicle, looked up by the name or number the rider gave: a marker on
// the map where the service places it (titled with its line), its line,
// shifts, working hours and next station in a panel at the foot of the
// page, and the time of the last refresh (on the service's clock) in a bar
// at the top. The service is asked once after loading and again at each tap
// of the refresh button; replies apply in the order they come. A failed
// request only toasts, and a reply that knows no such vehicle changes
// nothing but its toast.
//
// Before the first position comes the map shows the rider's last known
// position as "我的位置", or no marker while none is known.
class EachBusInfo : public FramedPage, public mapkit::MapViewDelegate {
 public:
  static constexpr double kTimeout = 20;
  // Streets and their names show from here, so the vehicle is seen among
  // the streets it runs on (at 10 the whole city is a speck).
  static constexpr double kInitialZoomLevel = 14;
  static constexpr int kTimeBarTag = 111;
  static constexpr int kPanelTag = 999;
  static constexpr const char* kMyPosition = "我的位置";
  static constexpr const char* kNoInformationToast = "暂无信息";
  static constexpr const char* kNoPositionToast = "暂无车辆信息";

  static std::shared_ptr<ui::ViewController> make(const EachBusInfoLink& link);

  EachBusInfo() = default;

  void setIdString(std::string idString) { idString_ = std::move(idString); }
  const std::string& idString() const { return idString_; }

  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  // The one marker on the map: the rider's position, the vehicle, or none.
  const std::shared_ptr<mapkit::Annotation>& currentMarker() const { return marker_; }
  const std::shared_ptr<ui::Label>& timeBar() const { return timeBar_; }
  const std::shared_ptr<ui::View>& panel() const { return panel_; }
  const std::shared_ptr<ui::Button>& refreshButton() const { return refreshButton_; }

  // The buttons.
  void ShuaXinShijan();
  void ZoomIn();
  void ZoomOut();
  // Back goes to the home page, not to the query that opened this page.
  void goBackBtnPressed();

  // mapkit::MapViewDelegate
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(
      mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override;

 protected:
  void viewDidLoad() override;

 private:
  void buildLayout();
  void showLastKnownPosition();
  void stateArrived(const Json& reply);
  void showVehicleAt(const BusStateRecord& state);
  void replaceMarker(std::shared_ptr<mapkit::Annotation> marker, bool isVehicle);
  void fillPanel(const BusStateRecord& state);

  std::string idString_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<mapkit::Annotation> marker_;
  bool markerIsVehicle_ = false;
  std::shared_ptr<ui::Label> timeBar_;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Button> refreshButton_;
};
