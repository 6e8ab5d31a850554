#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "FramedPage.h"
#include "NearbyCategoryPanelHost.h"
#include "NearbySearchKind.h"
#include "NewsTickerHost.h"
#include "OtherNearByListPageDelegate.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "SearchListPageDelegate.h"
#include "TripPointRecord.h"
#include "mapkit/GeoCodeSearchDelegate.h"
#include "mapkit/LocationServiceDelegate.h"
#include "mapkit/MapViewDelegate.h"
#include "mapkit/PoiSearchDelegate.h"
#include "ui/ActionSheetDelegate.h"

namespace mapkit {
class Annotation;
class GeoCodeSearch;
class LocationService;
class MapView;
class PoiSearch;
}  // namespace mapkit
namespace ui {
class Button;
class TextField;
}  // namespace ui
class NearbyPointPanel;
struct NearbyServiceSearch;

// "周边", the nearby search page: a map with the rider's position and one
// chosen point, the panel point, named in the point panel at the bottom. The
// point is chosen by a tap on a labelled place (geocoded after a short
// delay), by the own-position button, or from a result list that hands its
// entry back. From the point panel the rider opens the category panel around
// the point or plans a route to it; the top bar searches a typed place
// around the rider's last known position and opens the trip page. Every
// search supersedes the one before it, and the result button opens the last
// answer's list again. The page handles the first two position fixes and
// then stops its location service.
class NearByBuildingPage : public FramedPage,
                           public NewsTickerHost,
                           public NearbyCategoryPanelHost,
                           public SearchListPageDelegate,
                           public OtherNearByListPageDelegate,
                           public mapkit::MapViewDelegate,
                           public mapkit::LocationServiceDelegate,
                           public mapkit::GeoCodeSearchDelegate,
                           public mapkit::PoiSearchDelegate,
                           public ui::ActionSheetDelegate {
 public:
  enum Tag {
    kFieldBackgroundTag = 3,
    kPlaceFieldTag = 4,
    kResultButtonTag = 11,
    kKeywordFieldTag = 12,
    kRadiusButtonTag = 13,
    kHistoryButtonTag = 100,
  };
  static constexpr const char* kTitle = "周边";
  static constexpr const char* kOwnPosition = "我的位置";
  static constexpr const char* kStartName = "当前位置";
  static constexpr const char* kLocateFirst = "请稍等或位置改变后重新定位!";
  // How often, and how far apart, a point's address is asked again after a
  // failed answer.
  static constexpr int kAddressRetries = 3;
  static constexpr double kAddressRetryDelay = 5;
  static constexpr const char* kNoDestination = "请选择目的地";
  static constexpr const char* kNoKeyword = "请输入关键字";
  static constexpr const char* kNoPlace = "请输入需要搜索的地点";
  static constexpr const char* kNothingFound = "未查询到符合条件的结果";
  static constexpr double kZoomLevel = 16;
  // The delay before a tap on a labelled place is handled.
  static constexpr double kTapDelay = 0.3;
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
  Coordinate2D point() const { return point_; }
  Coordinate2D mapTapPos() const { return mapTapPos_; }
  std::int64_t seletNum() const { return seletNum_; }
  bool isAnnotationClicking() const { return isAnnotationClicking_; }
  std::int64_t busOrICOrCycle() const { return busOrICOrCycle_; }
  long searchRange() const { return searchRange_; }
  const std::string& searchKeyword() const { return searchKeyword_; }
  const std::vector<NearbyEntry>& infoArray() const { return infoArray_; }
  const std::vector<mapkit::PoiInfo>& zhoubianPoiFavorites() const { return zhoubianPoiFavorites_; }
  const TripPointRecord& sartPointDict() const { return sartPointDict_; }
  const TripPointRecord& stopPointDict() const { return stopPointDict_; }
  const std::shared_ptr<mapkit::MapView>& mapView() const { return mapView_; }
  const std::shared_ptr<NearbyPointPanel>& detailInfoView() const { return detailInfoView_; }
  const std::shared_ptr<mapkit::Annotation>& annotationTitle() const { return annotationTitle_; }
  const std::shared_ptr<mapkit::LocationService>& locService() const { return locService_; }

  // --- Buttons ---
  void detailBtnAtion(ui::Button& sender);
  void gohistory(ui::Button&) { openBusRoutesPage(); }
  void listOrMap(ui::Button&) { showSearchResult(); }
  void myLocation(ui::Button&);
  void myExport(ui::Button&);
  void ZoomIn(ui::Button&);
  void ZoomOut(ui::Button&);
  void SearchPlace(ui::Button&);
  // Opens the list of the last answer, or says that it found nothing.
  void showSearchResult();
  void openBusRoutesPage();

  // NearbyCategoryPanelHost
  void myPlaceFanweiPressed(ui::Button&) override;
  void zhouBianBtnPressed(ui::Button& sender) override;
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
  // mapkit::LocationServiceDelegate
  void willStartLocatingUser(mapkit::LocationService&) override;
  void didStopLocatingUser(mapkit::LocationService&) override;
  void didUpdateUserLocation(mapkit::LocationService& service, const mapkit::UserLocation& fix) override;
  void didUpdateUserHeading(mapkit::LocationService&, const mapkit::UserLocation& fix) override;
  void didFailToLocateUserWithError(mapkit::LocationService&, int error) override;
  // mapkit::GeoCodeSearchDelegate
  void onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                 int error) override;
  // mapkit::PoiSearchDelegate
  void onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) override;
  // ui::ActionSheetDelegate: the radius sheet
  void didDismissWithButtonIndex(ui::ActionSheet&, int index) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewControllerWillBeReleased() override;

 private:
  // Building.
  void createMap();
  void createMapServices();
  void addTopBar();
  void addSideButtons();
  void addPointPanel();
  void addTouchOutsideClosesPanel();
  void attachDelegates();
  Coordinate2D firstCentre() const;
  static NearbyStationRecord shownStation(const LineStationRecord& station);

  // The map and the panel point.
  void mapViewTap();
  void lookUp(Coordinate2D point);
  void askAddress();
  void addressFailed();
  void markPoint(Coordinate2D point, const std::string& title, const std::string& detail);
  void removeMarksButOwnPosition();
  void showOwnPosition();
  void routeToPanelPoint();

  // Searches.
  void openCategoryPanel();
  void closeCategoryPanel();
  void showRadius();
  void searchPlaces(const std::string& keyword, Coordinate2D centre, std::optional<int> radius);
  void searchService(const NearbyServiceSearch& search);
  void cancelSearches();
  void serviceAnswered(const Json& reply);
  void serviceFailed();
  void showBusy();
  void hideBusy();
  void showResultButton(bool shown);
  void toast(const std::string& text);
  std::shared_ptr<ui::TextField> keywordField();

  // The rider's position at the last fix; (0, 0) until the first.
  Coordinate2D point_;
  Coordinate2D mapTapPos_;
  // Whether the panel point is one the rider or the opener chose (a place,
  // a list entry, the given station): position fixes then leave it.
  bool panelPointChosen_ = false;
  std::int64_t seletNum_ = 0;
  bool isAnnotationClicking_ = false;
  // The point whose address was asked last, and the retries it has had.
  Coordinate2D lookedUp_;
  int addressRetries_ = 0;
  unsigned lookUpSerial_ = 0;
  std::optional<LineStationRecord> showStation_;
  TripPointRecord sartPointDict_;
  TripPointRecord stopPointDict_;

  std::int64_t busOrICOrCycle_ = NearbySearchKind::kStations;
  long searchRange_ = 0;
  std::string searchKeyword_;
  // Where the last map-kit search looked, for the list's further pages.
  Coordinate2D placeSearchCentre_;
  std::optional<int> placeSearchRadius_;
  std::vector<NearbyEntry> infoArray_;
  std::vector<mapkit::PoiInfo> zhoubianPoiFavorites_;

  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  PageActions actions_{*this};
  std::shared_ptr<mapkit::MapView> mapView_;
  std::shared_ptr<mapkit::GeoCodeSearch> geocodesearch_;
  std::shared_ptr<mapkit::LocationService> locService_;
  std::shared_ptr<mapkit::PoiSearch> poisearch_;
  std::shared_ptr<mapkit::Annotation> annotationTitle_;
  std::shared_ptr<NearbyPointPanel> detailInfoView_;
  std::shared_ptr<ui::TextField> placeField_;
  std::shared_ptr<ui::Button> resultButton_;
  std::shared_ptr<ui::Button> historyButton_;
};
