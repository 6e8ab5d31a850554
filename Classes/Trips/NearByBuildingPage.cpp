/*
 * Builds the map page in viewDidLoad and then passes events on to its helpers: taps and chosen
 * results to panelPoint_, searches to searches_. A search starts from the typed place, a category
 * button or a keyword and comes back through searchAnswered or searchFailed, both of which take
 * down the overlay. An answer opens its list, and the entry chosen there becomes the panel point
 * through setPoinOnMap or setOtherPoinOnMap. The panel point is in turn the centre of the category
 * panel's searches and the end of a planned trip. The button handlers and most state readers need
 * the pieces that viewDidLoad creates.
 */
#include "NearByBuildingPage.h"

#include "CoordinateText.h"
#include "DemoPoiObject.h"
#include "LastKnownPosition.h"
#include "NavigationBars.h"
#include "NearbyCategoryPanel.h"
#include "NearbyPointLookup.h"
#include "NearbyPointPanel.h"
#include "NearbyRadius.h"
#include "NewsTicker.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PublicMethodViews.h"
#include "StoreKeys.h"
#include "TripQuery.h"
#include "mapkit/MapView.h"
#include "mapkit/ZoomButton.h"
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
// The panel's top lies 134 above the page's bottom edge, so the difference is the height at which
// its lower edge ends.
static_assert(kPointPanelFromBottom - NearbyPointPanel::kHeight >= NewsTicker::kBarHeight,
              "the point panel's buttons must stay clear of the news ticker");
constexpr double kPanelAnimation = 0.3;
// The page's view is sized below the bars only once it is shown.
double shownPageHeight() { return ui::Window::kScreenHeight - ui::NavigationBar::kHeight; }

// A longitude of exactly 0 stands for a position not yet had; the latitude is not looked at.
bool isUnknown(Coordinate2D position) { return position.longitude == 0; }

std::shared_ptr<ui::Button> imageButton(ui::Rect frame, const std::string& image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setImage(ui::Image::named(image));
  return button;
}

}  // namespace

std::shared_ptr<ui::ViewController> NearByBuildingPage::make(const NearByBuildingPageLink& link) {
  auto page = std::make_shared<NearByBuildingPage>();
  // Set before the view loads, so that firstCentre can already centre the map on the station.
  if (link.ShowStation) page->setShowStation(*link.ShowStation);
  return page;
}

NearByBuildingPage::NearByBuildingPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

NearByBuildingPage::~NearByBuildingPage() = default;

// This is the position the lookup holds, not the chosen panel point, which mapTapPos returns. It
// needs panelPoint_, so it may be called only after viewDidLoad.
Coordinate2D NearByBuildingPage::point() const { return panelPoint_->lookup().position(); }

std::int64_t NearByBuildingPage::seletNum() const { return panelPoint_->lookup().fixCount(); }

const std::shared_ptr<mapkit::LocationService>& NearByBuildingPage::locService() const {
  return panelPoint_->lookup().locationService();
}

// --- Building and life cycle ---

void NearByBuildingPage::viewDidLoad() {
  followPage();
  view()->setBackgroundColor(ui::Color::whiteColor());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  // The order of these steps matters. The point panel's helper is given the map, so the map comes
  // first, and the place field is added after the top bar so that it lies above the field's
  // background.
  createMap();
  createSearchRunner();
  addTopBar();
  addSideButtons();
  addPlaceField();
  addPointPanel();
  addTouchOutsideClosesPanel();
}

void NearByBuildingPage::createMap() {
  const ui::Rect bounds = view()->bounds();
  mapView_ =
      std::make_shared<mapkit::MapView>(ui::Rect{0, kTopBarHeight, bounds.width(), bounds.height() - kTopBarHeight});
  mapView_->setZoomLevel(kZoomLevel);
  mapView_->setCenterCoordinate(firstCentre());
  // Index 0 puts the map beneath the page's other subviews.
  view()->insertSubview(mapView_, 0);
  mapView_->setDelegate(weakSelf(static_cast<mapkit::MapViewDelegate*>(this)));
}

// The station the page was opened for, else the rider's last known
// position, else the configured centre.
Coordinate2D NearByBuildingPage::firstCentre() const {
  // The station is still set here because the map is created while the view loads, and
  // viewWillAppear clears it only afterwards.
  if (showStation_) {
    return {showStation_->StationPostion.Latitude, showStation_->StationPostion.Longitude};
  }
  return LastKnownPosition::orCityCentre();
}

void NearByBuildingPage::createSearchRunner() {
  searches_ = std::make_shared<NearbySearchRunner>(
      *this, NearbySearchRunner::Events{.answered = relay(&NearByBuildingPage::searchAnswered),
                                        .failed = relay(&NearByBuildingPage::searchFailed)});
  searches_->start();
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
  // The view's own height is not final while it loads, so the buttons are placed by the height the
  // page will have on screen. The upper button's lower edge is 226 - 44 = 182 above the bottom and
  // the lower button's top is at 177, which leaves a gap of 5.
  const double pageHeight = shownPageHeight();
  const struct {
    int tag;
    double fromBottom;
    const char* image;
    void (NearByBuildingPage::*action)();
    std::shared_ptr<ui::Button>* kept;
  } buttons[] = {
      {kResultButtonTag, kUpperSideButton, "result_btn.png", &NearByBuildingPage::showSearchResult, &resultButton_},
      {kHistoryButtonTag, kLowerSideButton, "history_btn.png", &NearByBuildingPage::openBusRoutesPage, &historyButton_},
  };
  for (const auto& each : buttons) {
    auto button = imageButton({8, pageHeight - each.fromBottom, kSideButtonWidth, kSideButtonHeight}, each.image);
    button->setBackgroundImage(ui::Image::named("select_bg.png"));
    button->setBackgroundImage(ui::Image::named("unselect_bg.png"), ui::ControlStateHighlighted);
    button->setTag(each.tag);
    // Both buttons start hidden because there is nothing to reopen yet: showSearchResult reveals
    // the result button and routeToPanelPoint the history button.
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
}

void NearByBuildingPage::addPlaceField() {
  // The field runs from x = 15 to 220, where the search button begins; that button ends at 250, as
  // does the background drawn behind both.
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
  // Both buttons share one handler, which tells them apart by these tags.
  for (const int tag : {NearbyPointPanel::kSearchButtonTag, NearbyPointPanel::kRouteButtonTag})
    detailInfoView_->button(tag)->addTarget(weakSelf(this), &NearByBuildingPage::detailBtnAtion);
  view()->addSubview(detailInfoView_);
  // NearbyPanelPoint takes the map and the panel as they are now, so both must have been created
  // before this line.
  panelPoint_ = std::make_shared<NearbyPanelPoint>(mapView_, detailInfoView_, relay(&NearByBuildingPage::addressFailed));
  panelPoint_->start();
}

// A touch on the page away from its controls (the category panel's veil
// among them) closes the category panel.
void NearByBuildingPage::addTouchOutsideClosesPanel() {
  // The tap may come when no category panel is up; removeCategoryPanel then finds nothing to
  // remove.
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addAction([close = relay(&NearByBuildingPage::closeCategoryPanel)](ui::GestureRecognizer&) { close(); });
  view()->addGestureRecognizer(tap);
}

void NearByBuildingPage::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  if (!showStation_) return;
  // The station is marked once.
  panelPoint_->chooseStation(*showStation_);
  // Without the reset, coming back from a result list or another page would choose the station
  // again and replace the point the rider has picked since.
  showStation_.reset();
}

void NearByBuildingPage::viewControllerWillBeReleased() {
  // The checks cover a page that is released before its view was ever loaded, when none of these
  // pieces exists.
  if (searches_) searches_->stop();
  if (mapView_) mapView_->setDelegate({});
  if (panelPoint_) panelPoint_->stop();
}

// --- The panel point ---

void NearByBuildingPage::onClickedMapPoi(mapkit::MapView&, const mapkit::MapPoi& place) { panelPoint_->tapped(place); }

void NearByBuildingPage::setPoinOnMap(const mapkit::PoiInfo& place) { panelPoint_->choosePlace(place); }

void NearByBuildingPage::setOtherPoinOnMap(const NearbyEntry* entry) { panelPoint_->chooseEntry(entry); }

std::shared_ptr<mapkit::AnnotationView> NearByBuildingPage::viewForAnnotation(
    mapkit::MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) {
  return NearbyPanelPoint::viewFor(map, annotation);
}

// --- The top bar and the side buttons ---

void NearByBuildingPage::myLocation(ui::Button&) {
  // A false result means that the own position could not be chosen, and the rider is asked to wait
  // or locate again.
  if (!panelPoint_->chooseOwnPosition()) toast(kLocateFirst);
}

void NearByBuildingPage::myExport(ui::Button&) {
  // Stored before the push, so that the value is in place by the time the next page loads.
  PublicMethod::setSetData(StoreKeys::kMyPlace, Json(NearbyPanelPoint::kOwnPosition));
  actions_.push(RoadWayPageLink{});
}

void NearByBuildingPage::ZoomIn(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() + 1); }

void NearByBuildingPage::ZoomOut(ui::Button&) { mapView_->setZoomLevel(mapView_->zoomLevel() - 1); }

void NearByBuildingPage::SearchPlace(ui::Button&) {
  // The old result button goes before the checks, so it is hidden even when the text is empty or
  // the position unknown; showSearchResult brings it back.
  showResultButton(false);
  // Blanks at the ends are dropped first, so a text of nothing but blanks counts as empty.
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
  // The overlay goes up before the search starts, so that even an immediate answer or failure
  // finds it there to take down. In the other order it could be left standing.
  showBusy();
  searches_->searchTyped(typed, position);
}

// --- The point panel's buttons ---

void NearByBuildingPage::detailBtnAtion(ui::Button& sender) {
  // Noted for both buttons before the tag is looked at; isAnnotationClicking reports it.
  panelPoint_->panelButtonPressed();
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
  const Coordinate2D to = panelPoint_->point();
  // Two cases count as no destination: a panel point exactly equal to the rider's position, as
  // after choosing the own position, and a latitude of 0, which stands for no point chosen.
  if ((to.latitude == from.latitude && to.longitude == from.longitude) || to.latitude == 0) {
    toast(kNoDestination);
    return;
  }
  // Both fill calls pass the longitude before the latitude, the reverse of the order used to build
  // a Coordinate2D in firstCentre. Swapping them would give a wrong trip without any error.
  sartPointDict_.fill("", kStartName, "", CoordinateText::degrees(from.longitude),
                      CoordinateText::degrees(from.latitude));
  // The end's name and address are the texts the panel shows at this moment, so an address that
  // arrives later does not reach this record.
  stopPointDict_.fill("", detailInfoView_->titleLabel()->text(), detailInfoView_->detailLabel()->text(),
                      CoordinateText::degrees(to.longitude), CoordinateText::degrees(to.latitude));
  openBusRoutesPage();
  // From now on the history button can open the same trip again, because openBusRoutesPage reads
  // the two stored records and not the current panel point.
  historyButton_->setHidden(false);
}

void NearByBuildingPage::openBusRoutesPage() {
  // When no link can be made from the two records, nothing opens.
  if (auto link = TripQuery::planBetween(sartPointDict_, stopPointDict_)) actions_.push(*link);
}

// --- The category panel ---

// The panel's searches go round the panel point as it was when the panel
// opened, within the radius of the setting unless the panel's sheet changes it.
void NearByBuildingPage::openCategoryPanel() {
  const Coordinate2D centre = panelPoint_->point();
  // An earlier panel must be taken off the page first. Its views belong to the page, so merely
  // replacing categoryPanel_ would leave its veil and panel on screen with no way to reach them.
  removeCategoryPanel();
  // Each callback carries its own copy of the centre and adds it to what the panel reports, as the
  // panel knows only the category or keyword and the radius. Through relay, a press after the page
  // is gone does nothing.
  categoryPanel_ = NearbyCategoryPanel::open(
      *view(), NearbyRadius::fromSetting(),
      {.searchCategory = [search = relay(&NearByBuildingPage::searchCategory), centre](
                             const NearbyCategory& category, long radius) { search(category, centre, radius); },
       .searchKeyword = [search = relay(&NearByBuildingPage::searchKeyword), centre](
                            const std::string& keyword, long radius) { search(keyword, centre, radius); }},
      weakSelf(static_cast<ui::TextFieldDelegate*>(this)));
}

void NearByBuildingPage::closeCategoryPanel() {
  // The removal is run through relay, so it is skipped if the page no longer exists when the
  // animation calls it.
  ui::Animation::animate(kPanelAnimation, relay(&NearByBuildingPage::removeCategoryPanel));
}

void NearByBuildingPage::removeCategoryPanel() {
  // Safe to call with no panel up and to call twice, since the pointer is cleared after the first
  // removal. The views have to be removed before the pointer is dropped.
  if (categoryPanel_) categoryPanel_->remove();
  categoryPanel_.reset();
}

void NearByBuildingPage::searchCategory(const NearbyCategory& category, Coordinate2D centre, long radius) {
  // As in SearchPlace, the old result button and the overlay are dealt with before the search
  // begins.
  showResultButton(false);
  showBusy();
  searches_->searchCategory(category, centre, radius);
}

// The keyword search shows no overlay.
void NearByBuildingPage::searchKeyword(const std::string& keyword, Coordinate2D centre, long radius) {
  if (keyword.empty()) {
    toast(kNoKeyword);
    return;
  }
  searches_->searchKeyword(keyword, centre, radius);
}

// --- Answers ---

// An answer closes the panel, except the map kit's finding nothing.
void NearByBuildingPage::searchAnswered(NearbySearchRunner::Answer answer) {
  using Answer = NearbySearchRunner::Answer;
  if (answer != Answer::NoPlaceFound) closeCategoryPanel();
  // Only an answer with places clears the earlier marks, and it does so before the list opens, so
  // that the entry chosen there is marked on a cleared map.
  if (answer == Answer::Places) panelPoint_->removeMarksButOwnPosition();
  showSearchResult();
}

// The panel stays; the service's failures have said "网络连接不畅" already.
void NearByBuildingPage::searchFailed(NearbySearchRunner::Failure failure) {
  using Failure = NearbySearchRunner::Failure;
  // Only these two failures get a message here, but the overlay is taken down for all of them.
  if (failure == Failure::EmptyPlacePage) toast(kLocateFirst);
  if (failure == Failure::PlaceSearchError) toast(PageRequests::kNetworkToast);
  hideBusy();
}

void NearByBuildingPage::showSearchResult() {
  placeField_->resignFirstResponder();
  // Serves both a fresh answer and a press on the result button, so the list is made anew from
  // what the runner holds. A null list is how finding nothing shows here.
  auto list = searches_->resultList(weakSelf(static_cast<OtherNearByListPageDelegate*>(this)),
                                    weakSelf(static_cast<SearchListPageDelegate*>(this)));
  if (list) {
    if (auto navigation = navigationController()) navigation->pushViewController(list, true);
  } else {
    toast(kNothingFound);
  }
  // Reached with and without a list, so the result button also appears after a search that found
  // nothing, and pressing it says so again.
  showResultButton(true);
  hideBusy();
}

// --- Text fields ---

bool NearByBuildingPage::textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                         const std::string&) {
  // The length is that of the text before the change. At 19 units any change is taken; at 20 only
  // one whose range covers exactly one unit, so deleting a character works while inserting one,
  // with a range of length 0, is refused.
  return ui::Utf8::utf16Length(field.text()) < kFieldLimit || range.length == 1;
}

bool NearByBuildingPage::textFieldShouldReturn(ui::TextField& field) {
  // Works on the field passed in and not on placeField_, because the category panel's keyword
  // field has this page as its delegate too.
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
