#include "NearByBuildingPage.h"

#include <sstream>

#include "Console.h"
#include "CoordinateText.h"
#include "DemoPoiObject.h"
#include "LastKnownPosition.h"
#include "NavigationBars.h"
#include "NearbyCategoryPanel.h"
#include "NearbyEntryTexts.h"
#include "NearbyPointPanel.h"
#include "NearbyRadius.h"
#include "NearbySearchCentre.h"
#include "NearbyServiceSearch.h"
#include "NewsTicker.h"
#include "OtherNearByListPage.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PublicMethodViews.h"
#include "RunLoop.h"
#include "SearchListPage.h"
#include "StoreKeys.h"
#include "TripQuery.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/GeoCodeSearch.h"
#include "mapkit/LocationService.h"
#include "mapkit/MapView.h"
#include "mapkit/PoiSearch.h"
#include "mapkit/SearchErrorCode.h"
#include "mapkit/ZoomButton.h"
#include "ui/ActionSheet.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/TextField.h"
#include "ui/Utf8.h"
#include "ui/Window.h"

namespace {

constexpr double kTopBarHeight = 40;
constexpr double kSideButtonWidth = 45;
constexpr double kSideButtonHeight = 44;
constexpr double kZoomButtonX = 267;
// Tops of the side buttons and of the point panel above the page's bottom
// edge: the panel ends above the news ticker, the buttons stand on it.
constexpr double kUpperSideButton = 226;
constexpr double kLowerSideButton = 177;
constexpr double kPointPanelFromBottom = 134;
static_assert(kPointPanelFromBottom - NearbyPointPanel::kHeight >= NewsTicker::kBarHeight,
              "the point panel's buttons must stay clear of the news ticker");
constexpr double kPanelAnimation = 0.3;
constexpr const char* kOwnMarkId = "own";
constexpr const char* kPlainMarkId = "mark";
constexpr const char* kSentLine = "反geo检索发送成功";
constexpr const char* kRefusedLine = "反geo检索发送失败";

// The mark of the rider's own position, told apart from the plain marks.
class OwnPositionMark : public mapkit::Annotation {};

// The page's view is sized below the bars only once it is shown.
double shownPageHeight() { return ui::Window::kScreenHeight - ui::NavigationBar::kHeight; }

bool isUnknown(Coordinate2D position) { return position.longitude == 0; }

std::shared_ptr<ui::Button> imageButton(ui::Rect frame, const std::string& image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setImage(ui::Image::named(image));
  return button;
}

}  // namespace

std::shared_ptr<ui::ViewController> NearByBuildingPage::make(const NearByBuildingPageLink& link) {
  auto page = std::make_shared<NearByBuildingPage>();
  if (link.ShowStation) page->setShowStation(*link.ShowStation);
  return page;
}

NearByBuildingPage::NearByBuildingPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

NearByBuildingPage::~NearByBuildingPage() = default;

// --- Building and life cycle ---

void NearByBuildingPage::viewDidLoad() {
  followPage();
  view()->setBackgroundColor(ui::Color::whiteColor());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  seletNum_ = 1;
  createMap();
  createMapServices();
  addTopBar();
  addSideButtons();
  addPointPanel();
  addTouchOutsideClosesPanel();
}

void NearByBuildingPage::createMap() {
  const ui::Rect bounds = view()->bounds();
  mapView_ =
      std::make_shared<mapkit::MapView>(ui::Rect{0, kTopBarHeight, bounds.width(), bounds.height() - kTopBarHeight});
  mapView_->setZoomLevel(kZoomLevel);
  mapView_->setCenterCoordinate(firstCentre());
  view()->insertSubview(mapView_, 0);
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
}

// A line's station as the nearby station it is marked as: its name and
// position, and the memo only when its entry has one.
NearbyStationRecord NearByBuildingPage::shownStation(const LineStationRecord& station) {
  NearbyStationRecord shown = NearbyStationRecord::from(station.raw);
  shown.StationName = station.StationName;
  shown.StationPostion = station.StationPostion;
  return shown;
}

// The station the page was opened for, else the rider's last known
// position, else the configured centre.
Coordinate2D NearByBuildingPage::firstCentre() const {
  if (showStation_) {
    const PositionRecord station = shownStation(*showStation_).StationPostion;
    return {station.Latitude, station.Longitude};
  }
  return LastKnownPosition::orCityCentre();
}

void NearByBuildingPage::createMapServices() {
  poisearch_ = std::make_shared<mapkit::PoiSearch>();
  geocodesearch_ = std::make_shared<mapkit::GeoCodeSearch>();
  locService_ = std::make_shared<mapkit::LocationService>();
  locService_->startUserLocationService();
  // The service reports on a later turn of the loop, so the delegates set
  // now hear even the first fix.
  attachDelegates();
  mapView_->setShowsUserLocation(false);
  mapView_->setShowsUserLocation(true);
}

void NearByBuildingPage::attachDelegates() {
  poisearch_->setDelegate(weakSelf(static_cast<mapkit::PoiSearchDelegate*>(this)));
  geocodesearch_->setDelegate(weakSelf(static_cast<mapkit::GeoCodeSearchDelegate*>(this)));
  locService_->setDelegate(weakSelf(static_cast<mapkit::LocationServiceDelegate*>(this)));
}

void NearByBuildingPage::addTopBar() {
  auto bar = std::make_shared<ui::ImageView>(ui::Rect{0, 0, ui::Window::kScreenWidth, kTopBarHeight});
  bar->setImage(ui::Image::named("icontitlebg"));
  view()->addSubview(bar);

  auto fieldBackground = std::make_shared<ui::Button>(ui::Rect{10, 5, 240, 30});
  fieldBackground->setTag(kFieldBackgroundTag);
  fieldBackground->setBackgroundImage(ui::Image::named("input_bg.png"));
  fieldBackground->setBackgroundImage(ui::Image::named("input_bg.png"), ui::ControlStateHighlighted);
  view()->addSubview(fieldBackground);
}

void NearByBuildingPage::addSideButtons() {
  const double pageHeight = shownPageHeight();
  const struct {
    int tag;
    double fromBottom;
    const char* image;
    void (NearByBuildingPage::*action)(ui::Button&);
    std::shared_ptr<ui::Button>* kept;
  } buttons[] = {
      {kResultButtonTag, kUpperSideButton, "result_btn.png", &NearByBuildingPage::listOrMap, &resultButton_},
      {kHistoryButtonTag, kLowerSideButton, "history_btn.png", &NearByBuildingPage::gohistory, &historyButton_},
  };
  for (const auto& each : buttons) {
    auto button = imageButton({8, pageHeight - each.fromBottom, kSideButtonWidth, kSideButtonHeight}, each.image);
    button->setBackgroundImage(ui::Image::named("select_bg.png"));
    button->setBackgroundImage(ui::Image::named("unselect_bg.png"), ui::ControlStateHighlighted);
    button->setTag(each.tag);
    button->setHidden(true);
    button->addTarget(weakSelf(this), each.action);
    view()->addSubview(button);
    *each.kept = button;
  }
  using mapkit::ZoomButton;
  view()->addSubview(
      ZoomButton::make({kZoomButtonX, pageHeight - kUpperSideButton, kSideButtonWidth, kSideButtonHeight},
                       ZoomButton::Zoom::In, weakSelf(this), &NearByBuildingPage::ZoomIn));
  view()->addSubview(
      ZoomButton::make({kZoomButtonX, pageHeight - kLowerSideButton, kSideButtonWidth, kSideButtonHeight},
                       ZoomButton::Zoom::Out, weakSelf(this), &NearByBuildingPage::ZoomOut));

  placeField_ = std::make_shared<ui::TextField>(ui::Rect{15, 5, 205, 30});
  placeField_->setTag(kPlaceFieldTag);
  placeField_->setPlaceholder("请输入地名");
  placeField_->setFont(ui::Font::system(14));
  placeField_->setBorderStyle(ui::TextField::BorderStyle::None);
  placeField_->setBackgroundColor(ui::Color::clearColor());
  placeField_->setReturnKeyType(ui::TextField::ReturnKey::Done);
  placeField_->setDelegate(weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
  view()->addSubview(placeField_);

  const struct {
    ui::Rect frame;
    const char* image;
    void (NearByBuildingPage::*action)(ui::Button&);
  } barButtons[] = {{{220, 5, 30, 30}, "search", &NearByBuildingPage::SearchPlace},
                    {{255, 0, 30, 40}, "position_btn.png", &NearByBuildingPage::myLocation},
                    {{285, 0, 30, 40}, "export_btn.png", &NearByBuildingPage::myExport}};
  for (const auto& each : barButtons) {
    auto button = imageButton(each.frame, each.image);
    button->addTarget(weakSelf(this), each.action);
    view()->addSubview(button);
  }
}

void NearByBuildingPage::addPointPanel() {
  detailInfoView_ = std::make_shared<NearbyPointPanel>(
      ui::Rect{0, shownPageHeight() - kPointPanelFromBottom, ui::Window::kScreenWidth, NearbyPointPanel::kHeight});
  detailInfoView_->setHidden(true);
  for (const int tag : {NearbyPointPanel::kSearchButtonTag, NearbyPointPanel::kRouteButtonTag})
    detailInfoView_->button(tag)->addTarget(weakSelf(this), &NearByBuildingPage::detailBtnAtion);
  view()->addSubview(detailInfoView_);
}

// A touch on the page away from its controls (the category panel's veil
// among them) closes the category panel.
void NearByBuildingPage::addTouchOutsideClosesPanel() {
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addAction([page = weakSelf(this)](ui::GestureRecognizer&) {
    if (auto self = page.lock()) self->closeCategoryPanel();
  });
  view()->addGestureRecognizer(tap);
}

void NearByBuildingPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  attachDelegates();
  if (!showStation_) return;
  // The station is marked once, as a station entry of the service.
  const NearbyEntry station{shownStation(*showStation_)};
  showStation_.reset();
  busOrICOrCycle_ = NearbySearchKind::kStations;
  setOtherPoinOnMap(&station);
  // The station is the panel point, ready for the panel's searches and route.
  detailInfoView_->setHidden(false);
}

void NearByBuildingPage::viewControllerWillBeReleased() {
  cancelSearches();
  if (mapView_) mapView_->setDelegate({});
  if (poisearch_) poisearch_->setDelegate({});
  if (geocodesearch_) geocodesearch_->setDelegate({});
  if (locService_) {
    locService_->stopUserLocationService();
    locService_->setDelegate({});
  }
}

// --- Position fixes ---

void NearByBuildingPage::willStartLocatingUser(mapkit::LocationService&) { platform::Console::log("start locate"); }

void NearByBuildingPage::didStopLocatingUser(mapkit::LocationService&) { platform::Console::log("stop locate"); }

void NearByBuildingPage::didUpdateUserHeading(mapkit::LocationService&, const mapkit::UserLocation& fix) {
  std::ostringstream line;
  line << "heading is ";
  if (fix.heading) line << *fix.heading;
  platform::Console::log(line.str());
}

void NearByBuildingPage::didFailToLocateUserWithError(mapkit::LocationService&, int) {
  platform::Console::log("location error");
}

// The first fix finds no earlier one; the second stops the service and is
// handled all the same. A fix names the panel point only while nobody has
// chosen one: the rider's position never takes the place of a chosen point.
void NearByBuildingPage::didUpdateUserLocation(mapkit::LocationService& service, const mapkit::UserLocation& fix) {
  DemoPoiObject::sharedDemoPoiObject().setNowlocation(fix.location);
  if (seletNum_ >= 1) {
    if (point_.latitude != 0 || point_.longitude != 0)
      service.stopUserLocationService();
    else
      seletNum_ = 0;
  }
  point_ = fix.location;
  if (!panelPointChosen_) {
    mapTapPos_ = point_;
    lookUp(point_);
  }
  ++seletNum_;
  showOwnPosition();
}

void NearByBuildingPage::showOwnPosition() {
  if (annotationTitle_) mapView_->removeAnnotation(annotationTitle_);
  annotationTitle_ = std::make_shared<OwnPositionMark>();
  annotationTitle_->setCoordinate(point_);
  annotationTitle_->setTitle(kOwnPosition);
  mapView_->addAnnotation(annotationTitle_);
}

// --- The panel point ---

void NearByBuildingPage::onClickedMapPoi(mapkit::MapView& map, const mapkit::MapPoi& place) {
  mapTapPos_ = place.pt;
  panelPointChosen_ = true;
  std::ostringstream line;
  line << "onClickedMapPoi " << place.text << " (" << place.pt.latitude << ", " << place.pt.longitude << ") zoom "
       << map.zoomLevel() << " rotation 0 overlook 0";
  platform::Console::log(line.str());
  platform::RunLoop::main().after(kTapDelay, [page = weakSelf(this)] {
    if (auto self = page.lock()) self->mapViewTap();
  });
}

void NearByBuildingPage::mapViewTap() {
  detailInfoView_->setHidden(false);
  // A point-panel button pressed meanwhile takes the tap's place.
  if (isAnnotationClicking_) {
    isAnnotationClicking_ = false;
    return;
  }
  lookUp(mapTapPos_);
}

// A new point supersedes the address still being tried for the last one.
void NearByBuildingPage::lookUp(Coordinate2D point) {
  lookedUp_ = point;
  addressRetries_ = 0;
  ++lookUpSerial_;
  askAddress();
}

void NearByBuildingPage::askAddress() {
  platform::Console::log(geocodesearch_->reverseGeoCode(lookedUp_) ? kSentLine : kRefusedLine);
}

// The point is known even when its address is not: the panel names it by
// its coordinates while the address is asked again a few times.
void NearByBuildingPage::addressFailed() {
  detailInfoView_->setHidden(false);
  markPoint(lookedUp_,
            CoordinateText::degrees(lookedUp_.longitude) + ", " + CoordinateText::degrees(lookedUp_.latitude), "");
  if (addressRetries_ >= kAddressRetries) return;
  ++addressRetries_;
  platform::RunLoop::main().after(kAddressRetryDelay, [page = weakSelf(this), serial = lookUpSerial_] {
    auto self = page.lock();
    if (self && self->lookUpSerial_ == serial) self->askAddress();
  });
}

void NearByBuildingPage::onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                                   int error) {
  mapView_->removeAnnotations(mapView_->annotations());
  mapView_->removeOverlays(mapView_->overlays());
  if (error != 0) {
    addressFailed();
    return;
  }
  detailInfoView_->setHidden(false);
  mapView_->setCenterCoordinate(result.location);
  if (result.poiList.empty()) return;
  const mapkit::PoiInfo& nearest = result.poiList.front();
  markPoint(result.location, nearest.name, nearest.address.value_or(""));
}

void NearByBuildingPage::markPoint(Coordinate2D point, const std::string& title, const std::string& detail) {
  auto mark = std::make_shared<mapkit::Annotation>();
  mark->setCoordinate(point);
  mapView_->setCenterCoordinate(point);
  mapView_->addAnnotation(mark);
  detailInfoView_->titleLabel()->setText(title);
  detailInfoView_->detailLabel()->setText(detail);
}

void NearByBuildingPage::removeMarksButOwnPosition() {
  std::vector<std::shared_ptr<mapkit::Annotation>> marks;
  for (const auto& mark : mapView_->annotations()) {
    if (mark != annotationTitle_) marks.push_back(mark);
  }
  mapView_->removeAnnotations(marks);
}

void NearByBuildingPage::setPoinOnMap(const mapkit::PoiInfo& place) {
  removeMarksButOwnPosition();
  markPoint(place.pt, place.name, place.address.value_or(""));
  mapTapPos_ = place.pt;
  panelPointChosen_ = true;
}

void NearByBuildingPage::setOtherPoinOnMap(const NearbyEntry* entry) {
  removeMarksButOwnPosition();
  if (!entry) return;
  const PositionRecord position = NearbyEntryTexts::position(*entry);
  const NearbyEntryTexts::Lines texts = NearbyEntryTexts::pointPanel(*entry);
  mapTapPos_ = {position.Latitude, position.Longitude};
  panelPointChosen_ = true;
  markPoint(mapTapPos_, texts.name, texts.detail);
}

std::shared_ptr<mapkit::AnnotationView> NearByBuildingPage::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  const bool own = std::dynamic_pointer_cast<OwnPositionMark>(annotation) != nullptr;
  const char* identifier = own ? kOwnMarkId : kPlainMarkId;
  auto view = map.dequeueReusableAnnotationViewWithIdentifier(identifier);
  if (view)
    view->setAnnotation(annotation);
  else
    view = std::make_shared<mapkit::AnnotationView>(annotation, identifier);
  view->setImage(ui::Image::named(own ? "begin_point.png" : "icon_position.png"));
  view->setCanShowCallout(own);
  return view;
}

// --- The top bar and the side buttons ---

void NearByBuildingPage::myLocation(ui::Button&) {
  if (isUnknown(point_)) {
    toast(kLocateFirst);
    return;
  }
  mapTapPos_ = point_;
  lookUp(point_);
}

void NearByBuildingPage::myExport(ui::Button&) {
  PublicMethod::setSetData(StoreKeys::kMyPlace, Json(kOwnPosition));
  actions_.push(RoadWayPageLink{});
}

void NearByBuildingPage::ZoomIn(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() + 1); }

void NearByBuildingPage::ZoomOut(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() - 1); }

// --- The point panel's buttons ---

void NearByBuildingPage::detailBtnAtion(ui::Button& sender) {
  isAnnotationClicking_ = true;
  if (sender.tag() == NearbyPointPanel::kSearchButtonTag)
    openCategoryPanel();
  else if (sender.tag() == NearbyPointPanel::kRouteButtonTag)
    routeToPanelPoint();
}

// From the rider's last known position, never from a position not yet had.
void NearByBuildingPage::routeToPanelPoint() {
  const Coordinate2D from = DemoPoiObject::sharedDemoPoiObject().nowlocation();
  if (isUnknown(from)) {
    toast(kLocateFirst);
    return;
  }
  const Coordinate2D to = mapTapPos_;
  if ((to.latitude == from.latitude && to.longitude == from.longitude) || to.latitude == 0) {
    toast(kNoDestination);
    return;
  }
  sartPointDict_.fill("", kStartName, "", CoordinateText::degrees(from.longitude),
                      CoordinateText::degrees(from.latitude));
  stopPointDict_.fill("", detailInfoView_->titleLabel()->text(), detailInfoView_->detailLabel()->text(),
                      CoordinateText::degrees(to.longitude), CoordinateText::degrees(to.latitude));
  openBusRoutesPage();
  historyButton_->setHidden(false);
}

void NearByBuildingPage::openBusRoutesPage() {
  if (auto link = TripQuery::planBetween(sartPointDict_, stopPointDict_)) actions_.push(*link);
}

// --- The category panel ---

void NearByBuildingPage::openCategoryPanel() {
  NearbySearchCentre::store(mapTapPos_);
  NearbyCategoryPanel::initMyPlace(*this, weakSelf(static_cast<NearbyCategoryPanelHost*>(this)));
  searchRange_ = NearbyRadius::fromSetting();
  showRadius();
}

void NearByBuildingPage::closeCategoryPanel() {
  ui::Animation::animate(kPanelAnimation, [page = weakSelf(this)] {
    if (auto self = page.lock()) NearbyCategoryPanel::removeMyPlace(*self);
  });
}

void NearByBuildingPage::showRadius() {
  if (auto button = std::dynamic_pointer_cast<ui::Button>(view()->viewWithTag(kRadiusButtonTag)))
    button->setTitle(NearbyRadius::buttonTitle(searchRange_));
}

void NearByBuildingPage::myPlaceFanweiPressed(ui::Button&) {
  auto sheet = ui::ActionSheet::make("", weakSelf(static_cast<ui::ActionSheetDelegate*>(this)),
                                     NearbyRadius::kCancelTitle, "", NearbyRadius::sheetTitles());
  sheet->showInView(*view());
}

void NearByBuildingPage::didDismissWithButtonIndex(ui::ActionSheet&, int index) {
  const auto metres = NearbyRadius::choiceAt(index);
  if (!metres) return;
  searchRange_ = *metres;
  showRadius();
}

void NearByBuildingPage::zhouBianBtnPressed(ui::Button& sender) {
  const std::string title = sender.title();
  if (title == NearbySearchKind::kKeywordButton) {
    auto field = keywordField();
    const std::string keyword = field ? field->text() : std::string();
    if (keyword.empty()) {
      toast(kNoKeyword);
      return;
    }
    const auto centre = NearbySearchCentre::read();
    if (!centre) return;
    busOrICOrCycle_ = NearbySearchKind::kKeyword;
    searchKeyword_ = keyword;
    searchPlaces(keyword, *centre, static_cast<int>(searchRange_));
    return;
  }
  const auto centre = NearbySearchCentre::read();
  if (!centre) return;
  showResultButton(false);
  showBusy();
  const auto kind = NearbySearchKind::ofCategory(title);
  if (kind && NearbySearchKind::isOwnServer(*kind)) {
    searchService(NearbyServiceSearch::category(*kind, *centre, searchRange_));
    return;
  }
  if (kind) busOrICOrCycle_ = *kind;
  searchKeyword_ = title;
  searchPlaces(title, *centre, static_cast<int>(searchRange_));
}

// --- The typed search ---

void NearByBuildingPage::SearchPlace(ui::Button&) {
  showResultButton(false);
  const std::string typed = ui::Utf8::trimmedBlanks(placeField_->text());
  if (typed.empty()) {
    toast(kNoPlace);
    return;
  }
  const Coordinate2D position = DemoPoiObject::sharedDemoPoiObject().nowlocation();
  if (isUnknown(position)) {
    toast(kLocateFirst);
    return;
  }
  placeField_->resignFirstResponder();
  showBusy();
  busOrICOrCycle_ = NearbySearchKind::kKeyword;
  infoArray_.clear();
  zhoubianPoiFavorites_.clear();
  searchKeyword_ = typed;
  const auto kind = NearbySearchKind::ofCategory(typed);
  if (kind && NearbySearchKind::isOwnServer(*kind)) {
    searchService(NearbyServiceSearch::typed(*kind, typed, position));
    return;
  }
  if (kind) busOrICOrCycle_ = *kind;
  searchPlaces(typed, position, std::nullopt);
}

// --- Sending and answers ---

// Each search supersedes the one running: only the newest is answered,
// with the kind it was asked for.
void NearByBuildingPage::cancelSearches() {
  requests_.cancelAll();
  if (poisearch_) poisearch_->cancel();
}

// The category panel's searches keep within the radius the rider chose there;
// the top field's search has none of its own.
void NearByBuildingPage::searchPlaces(const std::string& keyword, Coordinate2D centre, std::optional<int> radius) {
  cancelSearches();
  placeSearchCentre_ = centre;
  placeSearchRadius_ = radius;
  if (poisearch_->poiSearchNearBy(
          mapkit::NearbySearchOption{.keyword = keyword,
                                     .location = centre,
                                     .radius = radius.value_or(mapkit::NearbySearchOption::kDefaultRadius)})) {
    platform::Console::log("城市内检索发送成功");
    return;
  }
  platform::Console::log("城市内检索发送失败");
  hideBusy();
}

void NearByBuildingPage::searchService(const NearbyServiceSearch& search) {
  cancelSearches();
  busOrICOrCycle_ = search.kind;
  platform::Console::log(std::string("－－－") + search.url);
  requests_.send(
      PageRequests::Request(search.url).timeout(NearbyServiceSearch::kTimeout),
      [this](const Json& reply) { serviceAnswered(reply); }, [this] { serviceFailed(); });
}

void NearByBuildingPage::serviceAnswered(const Json& reply) {
  closeCategoryPanel();
  infoArray_ = NearbyEntry::listFrom(reply, static_cast<int>(busOrICOrCycle_));
  showSearchResult();
}

// The request's own failure path has said "网络连接不畅"; the panel stays.
void NearByBuildingPage::serviceFailed() {
  infoArray_.clear();
  hideBusy();
}

void NearByBuildingPage::onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) {
  using mapkit::SearchErrorCode;
  if (error == static_cast<int>(SearchErrorCode::NoError) && !result.poiInfoList.empty()) {
    closeCategoryPanel();
    removeMarksButOwnPosition();
    zhoubianPoiFavorites_ = result.poiInfoList;
    platform::Console::log("places found: " + std::to_string(zhoubianPoiFavorites_.size()));
    showSearchResult();
  } else if (error == static_cast<int>(SearchErrorCode::NoError)) {
    toast(kLocateFirst);
    hideBusy();
  } else if (error == static_cast<int>(SearchErrorCode::ResultNotFound)) {
    zhoubianPoiFavorites_.clear();
    showSearchResult();
    platform::Console::log("poiQueryNoResult");
  } else {
    toast(PageRequests::kNetworkToast);
    zhoubianPoiFavorites_.clear();
    hideBusy();
    platform::Console::log("poiQueryFailed");
  }
}

void NearByBuildingPage::showSearchResult() {
  placeField_->resignFirstResponder();
  std::shared_ptr<ui::ViewController> list;
  if (NearbySearchKind::isOwnServer(busOrICOrCycle_)) {
    if (!infoArray_.empty()) {
      auto page = std::make_shared<OtherNearByListPage>();
      page->setDelegate(weakSelf(static_cast<OtherNearByListPageDelegate*>(this)));
      page->setPoiList(infoArray_);
      page->setBusOrICOrCycle(static_cast<int>(busOrICOrCycle_));
      list = page;
    }
  } else if (!zhoubianPoiFavorites_.empty()) {
    auto page = std::make_shared<SearchListPage>();
    page->setSearchKeyword(searchKeyword_);
    page->setDelegate(weakSelf(static_cast<SearchListPageDelegate*>(this)));
    page->setPoiList(zhoubianPoiFavorites_);
    page->setSearchArea(placeSearchCentre_, placeSearchRadius_);
    list = page;
  }
  if (list) {
    if (auto navigation = navigationController()) navigation->pushViewController(list, true);
  } else {
    toast(kNothingFound);
  }
  showResultButton(true);
  hideBusy();
}

// --- Text fields ---

bool NearByBuildingPage::textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                         const std::string&) {
  return ui::Utf8::utf16Length(field.text()) < kFieldLimit || range.length == 1;
}

bool NearByBuildingPage::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return false;
}

// --- Small helpers ---

// One overlay at a time: a search that supersedes another keeps its overlay.
void NearByBuildingPage::showBusy() {
  if (!view()->viewWithTag(ProgressHud::kTag)) ProgressHud::show(view(), ProgressHud::kWaitLabel);
}

void NearByBuildingPage::hideBusy() { ProgressHud::remove(*view()); }

void NearByBuildingPage::showResultButton(bool shown) { resultButton_->setHidden(!shown); }

void NearByBuildingPage::toast(const std::string& text) { PublicMethod::setAlertInfo(text, *view()); }

// The keyword field of the category panel, while the panel is up.
std::shared_ptr<ui::TextField> NearByBuildingPage::keywordField() {
  return std::dynamic_pointer_cast<ui::TextField>(view()->viewWithTag(kKeywordFieldTag));
}
