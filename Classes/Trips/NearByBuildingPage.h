#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "FramedPage.h"
#include "NearbyCategoryPanel.h"
#include "NearbyPanelPoint.h"
#include "NearbySearchRunner.h"
#include "NewsTickerHost.h"
#include "OtherNearByListPageDelegate.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "SearchListPageDelegate.h"
#include "TripPointRecord.h"
#include "WeakCallback.h"
#include "mapkit/MapViewDelegate.h"
#include "ui/TextFieldDelegate.h"

namespace mapkit {
class Annotation;
class LocationService;
class MapView;
}  // namespace mapkit
namespace ui {
class Button;
class TextField;
}  // namespace ui
class NearbyPointPanel;

// "周边", the nearby search page: a map with the rider's position and one
// chosen point, the panel point, named in the point panel at the bottom. The
// point is chosen by a tap on a labelled place (geocoded after a short
// delay), by the own-position button, or from a result list that hands its
// entry back. From the point panel the rider opens the category panel around
// the point or plans a route to it; the top bar searches a typed place
// around the rider's last known position and opens the trip page. The page
// lays itself out and wires its pieces: NearbyPanelPoint has the panel point
// and the marks (its NearbyPointLookup the position and the addresses),
// NearbySearchRunner the searches and their lists, NearbyCategoryPanel the
// category panel. The result button opens the last answer's list again.
class NearByBuildingPage : public FramedPage,
                           public NewsTickerHost,
                           public SearchListPageDelegate,
                           public OtherNearByListPageDelegate,
                           public mapkit::MapViewDelegate,
                           public ui::TextFieldDelegate {
 public:
  enum Tag {
    kFieldBackgroundTag = 3,
    kPlaceFieldTag = 4,
    kResultButtonTag = 11,
    kKeywordFieldTag = NearbyCategoryPanel::kKeywordFieldTag,
    kRadiusButtonTag = NearbyCategoryPanel::kRadiusButtonTag,
    kHistoryButtonTag = 100,
  };
  static constexpr const char* kTitle = "周边";
  static constexpr const char* kStartName = "当前位置";
  static constexpr const char* kLocateFirst = "请稍等或位置改变后重新定位!";
  static constexpr const char* kNoDestination = "请选择目的地";
  static constexpr const char* kNoKeyword = "请输入关键字";
  static constexpr const char* kNoPlace = "请输入需要搜索的地点";
  static constexpr const char* kNothingFound = "未查询到符合条件的结果";
  static constexpr const char* kNoAddress = "获取位置失败";
  static constexpr double kZoomLevel = 16;
  // A field this long (in UTF-16 code units) takes only one-character changes.
  static constexpr std::size_t kFieldLimit = 20;

  static std::shared_ptr<ui::ViewController> make(const NearByBuildingPageLink& link);

  NearByBuildingPage();
  ~NearByBuildingPage() override;

  // A station of a line's station list (StationID, StationName,
  // StationPostion, StationMemo when known), marked once when the page
  // next comes on screen.
  void setShowStation(LineStationRecord station) { showStation_ = std::move(station); }

  // --- State ---
  Coordinate2D point() const;
  Coordinate2D mapTapPos() const { return panelPoint_->point(); }
  std::int64_t seletNum() const;
  bool isAnnotationClicking() const { return panelPoint_->isPanelButtonPressed(); }
  std::int64_t busOrICOrCycle() const { return searches_->kind(); }
  const std::vector<NearbyEntry>& infoArray() const { return searches_->entries(); }
  const TripPointRecord& stopPointDict() const { return stopPointDict_; }
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<NearbyPointPanel>& detailInfoView() const { return detailInfoView_; }
  const std::shared_ptr<mapkit::Annotation>& annotationTitle() const { return panelPoint_->ownPosition(); }
  const std::shared_ptr<mapkit::LocationService>& locService() const;
  // The category panel while it is up, else null.
  const std::shared_ptr<NearbyCategoryPanel>& categoryPanel() const { return categoryPanel_; }

  // --- Buttons ---
  void detailBtnAtion(ui::Button& sender);
  void myLocation(ui::Button&);
  void myExport(ui::Button&);
  void ZoomIn(ui::Button&);
  void ZoomOut(ui::Button&);
  void SearchPlace(ui::Button&);

  // ui::TextFieldDelegate (the place field and the panel's keyword field)
  bool textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string&) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // SearchListPageDelegate
  void setPoinOnMap(const mapkit::PoiInfo& place) override;
  // OtherNearByListPageDelegate
  void setOtherPoinOnMap(const NearbyEntry* entry) override;
  // mapkit::MapViewDelegate
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(
      mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override;
  void onClickedMapPoi(mapkit::MapView&, const mapkit::MapPoi& place) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewControllerWillBeReleased() override;

 private:
  // A callback that calls the method while the page exists.
  template <class Method>
  auto relay(Method method) {
    return weakCallback(weakSelf(this), method);
  }

  // Building.
  void createMap();
  void createSearchRunner();
  void addTopBar();
  void addSideButtons();
  void addPlaceField();
  void addPointPanel();
  void addTouchOutsideClosesPanel();
  Coordinate2D firstCentre() const;

  void routeToPanelPoint();
  void openBusRoutesPage();

  // The category panel and the searches.
  void openCategoryPanel();
  void closeCategoryPanel();
  void removeCategoryPanel();
  void searchCategory(const NearbyCategory& category, Coordinate2D centre, long radius);
  void searchKeyword(const std::string& keyword, Coordinate2D centre, long radius);
  void searchAnswered(NearbySearchRunner::Answer answer);
  void searchFailed(NearbySearchRunner::Failure failure);
  // Opens the list of the last answer, or says that it found nothing.
  void showSearchResult();
  void showBusy();
  void hideBusy();
  void showResultButton(bool shown);
  // The panel point's address could not be had.
  void addressFailed() { toast(kNoAddress); }
  void toast(const std::string& text);

  std::optional<LineStationRecord> showStation_;
  TripPointRecord sartPointDict_;
  TripPointRecord stopPointDict_;

  PageActions actions_{*this};
  std::shared_ptr<NearbySearchRunner> searches_;
  std::shared_ptr<NearbyPanelPoint> panelPoint_;
  std::shared_ptr<NearbyCategoryPanel> categoryPanel_;
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<NearbyPointPanel> detailInfoView_;
  std::shared_ptr<ui::TextField> placeField_;
  std::shared_ptr<ui::Button> resultButton_;
  std::shared_ptr<ui::Button> historyButton_;
};
