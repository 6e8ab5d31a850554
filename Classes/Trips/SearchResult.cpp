/*
 * Runs a page with two tabs, each made the first time it is wanted and afterwards only brought to
 * the front, so its results stay. Both tabs get the same text and end number, and report a choice
 * through weak callbacks that pass it to the page's events and then close the page. SelectTab_
 * records the tab shown last and decides which rows a share lists.
 */
#include "SearchResult.h"

#include "MoHuSouSuo.h"
#include "NavigationBars.h"
#include "RunLoop.h"
#include "SearchListFrame.h"
#include "WeakCallback.h"
#include "ZuVoMoHu.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr double kButtonWidth = 156;
constexpr double kButtonHeight = 40;
constexpr double kButtonY = 4;
constexpr double kMarkerWidth = 150;
constexpr double kMarkerHeight = 30;
constexpr double kMarkerY = 10;
// Where the marker stands over each half.
constexpr double kStationMarkerX = 10;
constexpr double kMapMarkerX = 160;
// Before the first selection: a thin line under the station half.
constexpr double kFirstLineY = 28;
constexpr double kFirstLineHeight = 2;
// Status bar and navigation bar above the page.
constexpr double kBarsHeight = 20 + 44;

}  // namespace

std::shared_ptr<SearchResult> SearchResult::make() { return std::make_shared<SearchResult>(); }

// Sets no events: the caller has to add them for a choice to be reported, though the page closes
// on a choice either way.
std::shared_ptr<ui::ViewController> SearchResult::make(const SearchResultLink& link) {
  auto page = make();
  page->setNumuber(link.numuber);
  page->setStationName(link.StationName);
  return page;
}

void SearchResult::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  buildTabStrip();
  auto page = weakSelf(this);
  // The station tab is made in a later turn of the run loop, by which time the page may be gone,
  // hence the weak pointer. Until then a share finds no tab and carries no rows.
  platform::RunLoop::main().post([page] {
    if (auto self = page.lock()) self->StationS();
  });
  SearchListFrame::addShareAndFeedbackMenu(actions_, [page] {
    auto self = page.lock();
    return self ? self->shareText() : std::string();
  });
}

void SearchResult::buildTabStrip() {
  marker_ = std::make_shared<ui::ImageView>(ui::Image::named("btn_bg.png"));
  marker_->setTag(kMarkerTag);
  marker_->setFrame({kStationMarkerX, kFirstLineY, kMarkerWidth, kFirstLineHeight});
  view()->addSubview(marker_);
  // The buttons meet without a gap: the first spans x 3 to 159, the second 159 to 315.
  const struct {
    int tag;
    const char* title;
    double x;
  } buttons[] = {{kStationButtonTag, "站点", 3}, {kMapButtonTag, "地图", 159}};
  for (const auto& each : buttons) {
    auto button = std::make_shared<ui::Button>(ui::Rect{each.x, kButtonY, kButtonWidth, kButtonHeight});
    button->setTag(each.tag);
    button->setTitle(each.title);
    button->setTitleColor(ui::Color::blackColor());
    button->setTitleFont(ui::Font::system(16));
    button->addTarget(weakSelf(this), &SearchResult::tabBtnPressed);
    view()->addSubview(button);
  }
}

void SearchResult::StationS() {
  slideMarker(StationTab);
  initSouSuoView();
}

// Buttons are told apart by tag, and other tags are ignored. Pressing the tab already shown
// repeats the slide and brings its view forward, without a new search.
void SearchResult::tabBtnPressed(ui::Button& button) {
  if (button.tag() == kMapButtonTag) {
    slideMarker(MapTab);
    initZuVoView();
  } else if (button.tag() == kStationButtonTag) {
    slideMarker(StationTab);
    initSouSuoView();
  }
}

void SearchResult::slideMarker(Tab tab) {
  if (!marker_) return;
  const ui::Rect frame{tab == MapTab ? kMapMarkerX : kStationMarkerX, kMarkerY, kMarkerWidth, kMarkerHeight};
  // The animation holds the marker itself rather than the page, so it does not depend on the page
  // staying alive.
  ui::Animation::animate(kMarkerSlide, [marker = marker_, frame] { marker->setFrame(frame); });
}

// What is left under the bars and the tab strip: on a screen 568 points high, 568 - 64 - 54 = 450.
ui::Rect SearchResult::tabFrame() const {
  return {0, kTabStripHeight, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight - kTabStripHeight};
}

bool SearchResult::bringTabToFront(const std::shared_ptr<ui::ViewController>& tab) {
  // isViewLoaded is asked before view(), because view() would load the tab and start its search. A
  // tab whose view sits elsewhere also counts as not made, and the caller then builds a new one.
  if (!tab || !tab->isViewLoaded() || tab->view()->superview() != view().get()) return false;
  view()->bringSubviewToFront(tab->view());
  return true;
}

// The tab must have its text, number, events and frame before it comes here, as loading its view
// already uses them to search.
void SearchResult::placeTab(const std::shared_ptr<ui::ViewController>& tab, int tag) {
  adopt(tab);
  // Adding the view loads the tab, which starts its search.
  const auto& tabView = tab->view();
  tabView->setTag(tag);
  view()->addSubview(tabView);
}

void SearchResult::initSouSuoView() {
  if (!bringTabToFront(SouSuoView_)) {
    SouSuoView_ = std::make_shared<MoHuSouSuo>();
    SouSuoView_->setStationName(StationName_);
    SouSuoView_->setNumuber(numuber_);
    // The page owns the tab, so a strong callback back to the page would keep both alive.
    SouSuoView_->setEvents({.stationChosen = weakCallback(weakSelf(this), &SearchResult::setPoiToField)});
    SouSuoView_->setViewFrame(tabFrame());
    placeTab(SouSuoView_, kStationTabTag);
  }
  // Set whether the tab was just made or only brought forward, so that shareText follows what is
  // on screen.
  SelectTab_ = StationTab;
}

void SearchResult::initZuVoView() {
  if (!bringTabToFront(ZuVoView_)) {
    ZuVoView_ = std::make_shared<ZuVoMoHu>();
    ZuVoView_->setStationName(StationName_);
    ZuVoView_->setNumuber(numuber_);
    ZuVoView_->setEvents({.placeChosen = weakCallback(weakSelf(this), &SearchResult::setPoinOnMap)});
    ZuVoView_->setViewFrame(tabFrame());
    placeTab(ZuVoView_, kMapTabTag);
  }
  SelectTab_ = MapTab;
}

// Lists only the tabs made so far, stations first whichever was opened first.
std::vector<std::shared_ptr<ui::ViewController>> SearchResult::embeddedChildren() const {
  std::vector<std::shared_ptr<ui::ViewController>> tabs;
  if (SouSuoView_) tabs.push_back(SouSuoView_);
  if (ZuVoView_) tabs.push_back(ZuVoView_);
  return tabs;
}

// Stations give their memo in the address place, map places their address. If the selected tab is
// not made yet, the text is the intro and "。" alone.
std::string SearchResult::shareText() const {
  std::vector<SearchListFrame::ShareItem> items;
  if (SelectTab_ == StationTab && SouSuoView_) {
    for (const StationRecord& station : SouSuoView_->SearchArray())
      items.push_back({station.StationName.value, station.memo()});
  } else if (SelectTab_ == MapTab && ZuVoView_) {
    for (const auto& place : ZuVoView_->poiList()) items.push_back({place.name, place.address});
  }
  return SearchListFrame::shareText(kShareIntro, items);
}

// The receiver is told before the page closes, and an unset event skips the report but not the
// closing.
void SearchResult::setPoiToField(End end, const StationRecord& station) {
  if (events_.stationChosen) events_.stationChosen(end, station);
  close();
}

void SearchResult::setPoinOnMap(End end, const mapkit::PoiInfo& place) {
  if (events_.placeChosen) events_.placeChosen(end, place);
  close();
}

void SearchResult::close() {
  auto navigation = navigationController();
  if (!navigation) return;
  // Only this page leaves, whatever the receiver pushed meanwhile.
  if (navigation->topViewController().get() == this) navigation->popViewController(true);
}
