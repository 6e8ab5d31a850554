#pragma once

#include <memory>
#include <string>

#include "BusLineAnnotation.h"
#include "BusPositionRecord.h"
#include "FramedPage.h"
#include "LineMapMarks.h"
#include "LineStationRecord.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "PageTimer.h"
#include "SegmentRecord.h"
#include "mapkit/BusLineSearch.h"
#include "mapkit/MapView.h"
#include "mapkit/MapViewDelegate.h"

namespace ui {
class Button;
}

// One direction of a line on the map of the city: its stations, its course
// (from the map kit's bus-line search when the direction has a map line id,
// else from the line's own stations) and the vehicles now on it, asked of
// the service every refresh interval. Until the first vehicle reply a newer
// request replaces a running one; from then on a tick is skipped while one
// runs. A reply for a direction no longer shown is dropped, a failure keeps
// the vehicles shown. A line of one direction stays on it.
class EachBusMapPage : public FramedPage, public mapkit::MapViewDelegate {
 public:
  static constexpr double kTimeout = 5;
  static constexpr double kExtraRequestDelay = 2.0;
  static constexpr int kMapTag = 222;
  static constexpr int kDirectionButtonTag = 999;
  static constexpr double kInitialZoomLevel = 10;
  static constexpr double kFitZoomOut = 0.3;
  static constexpr ui::EdgeInsets kFitPadding{40, 20, 20, 60};
  static constexpr const char* kUp = "上行";
  static constexpr const char* kDown = "下行";
  static constexpr const char* kNoDownToast = "环行路线暂无下行";

  static std::shared_ptr<ui::ViewController> make(const EachBusMapPageLink& link);

  EachBusMapPage() = default;

  void setRouteID(std::string routeId) { routeID_ = std::move(routeId); }
  void setUpInfoDict(SegmentRecord up) { up_ = std::move(up); }
  // An empty record (or none) is a line of one direction.
  void setDowmInfoDict(std::optional<SegmentRecord> down);
  void setDownUp(std::string downUp) { downUp_ = std::move(downUp); }

  const std::string& downUp() const { return downUp_; }
  const std::vector<BusPositionRecord>& realTimeArray() const { return realTimeArray_; }
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<ui::Button>& directionButton() const { return directionButton_; }
  const std::shared_ptr<ui::Button>& trafficButton() const { return trafficButton_; }
  bool isRequestRunning() const { return requests_.isBusy(); }
  const PageTimer& timer() const { return timer_; }

  // The buttons.
  void rightBtnPressed();
  void didLuKuang();
  void ZoomIn();
  void ZoomOut();
  // One vehicle request under the skip rule: the timer's tick.
  void mainWeiboThread();

  // mapkit::MapViewDelegate
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(
      mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override;
  std::shared_ptr<mapkit::PolylineView> viewForOverlay(mapkit::MapView& map,
                                                       const std::shared_ptr<mapkit::Polyline>& overlay) override;
  void annotationViewForBubbleTapped(mapkit::MapView& map, mapkit::AnnotationView& view) override;

 protected:
  void viewDidLoad() override;

 private:
  void buildLayout();
  bool showsDown() const { return downUp_ == kDown; }
  const SegmentRecord& shownDirection() const { return showsDown() ? down_ : up_; }
  void Revise();
  void searchAnswered(const mapkit::BusLineResult& result, mapkit::SearchErrorCode code);
  void clearMap();
  void draw(const LineMapMarks::Drawing& drawing);
  void vehiclesArrived(const std::string& segmentId, const Json& reply);
  void vehicleRequestEnded();
  void showVehicles();
  void startTimerOnce();
  void fitTo(const mapkit::Polyline& line);

  std::string routeID_;
  SegmentRecord up_;
  SegmentRecord down_;
  bool hasDown_ = false;
  std::string downUp_ = kUp;
  std::vector<LineStationRecord> infoArray_;
  std::vector<BusPositionRecord> realTimeArray_;
  std::vector<std::shared_ptr<BusLineAnnotation>> vehicleMarks_;
  bool isFished_ = false;
  bool timerCreated_ = false;

  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageTimer timer_{*this};
  PageActions actions_{*this};
  mapkit::BusLineSearch search_;
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<ui::Button> directionButton_;
  std::shared_ptr<ui::Button> trafficButton_;
};
