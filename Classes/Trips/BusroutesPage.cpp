/*
 * Searches transit plans between two points and lists them, one search per policy tab. A tab press
 * sets sortType_ and calls getCountiesFromUrlByProvinceId, which starts the search under a wait
 * overlay; the answer arrives in onGetTransitRouteResult, which fills itemDict_ or says why there
 * is nothing. The table, the accordion, the share text and the detail page all read that same
 * itemDict_. The planner's delegate is set only between viewWillAppear and viewWillDisappear, so
 * answers outside that span are not handled.
 */
#include "BusroutesPage.h"

#include "AccordionPlanRecord.h"
#include "BusroutesPageCell.h"
#include "CollapseClick.h"
#include "Config.h"
#include "Console.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "PageRequests.h"
#include "PlanShareText.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PublicMethodViews.h"
#include "Sharing.h"
#include "subView.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr double kScreenHeight = ui::Window::kScreenHeight;
constexpr double kListHeight = kScreenHeight - 154;

}  // namespace

// The inputs have to be set before the view loads, since viewDidLoad builds the title from the
// names and starts the first search with the points.
std::shared_ptr<ui::ViewController> BusroutesPage::make(const BusroutesPageLink& link) {
  auto page = std::make_shared<BusroutesPage>();
  page->setBeginPoint(link.BeginPoint);
  page->setOverPoint(link.OverPoint);
  page->setBeginPointName(link.BeginPointName);
  page->setOverPointName(link.OverPointName);
  return page;
}

void BusroutesPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, beginPointName_ + " -> " + overPointName_);
  routesearch_ = std::make_unique<mapkit::RouteSearch>();
  // The first tab's policy must be in place before the search below, and it matches the focus bar,
  // which addTabs puts under the same tab.
  sortType_ = kTabs[0].sortType;
  addTabs();

  auto notice = std::make_shared<ui::Label>(ui::Rect{0, 44, ui::Window::kScreenWidth, 20});
  notice->setText(kNotice);
  notice->setTextColor(ui::Color::redColor());
  notice->setFont(ui::Font::system(13));
  notice->setTextAlignment(ui::TextAlignment::Center);
  notice->setBackgroundColor(ui::Color::clearColor());
  view()->addSubview(notice);

  // The accordion takes the same area as the table and starts hidden; no method here shows it. It
  // has its own delegate methods, but its rows come from the same plans.
  myCollapseClick_ = CollapseClick::make({0, kListTop, 320, kListHeight});
  myCollapseClick_->setCollapseClickDelegate(weakSelf(static_cast<CollapseClickDelegate*>(this)));
  myCollapseClick_->setHidden(true);
  view()->addSubview(myCollapseClick_);

  table_ = ListTables::clearFor(ui::Rect{0, kListTop, 320, kListHeight}, weakSelf(this));
  view()->addSubview(table_);
  addEmptyNote();

  // The search comes after the views are built, because a successful start hides the empty note
  // and therefore needs emptyNote_.
  getCountiesFromUrlByProvinceId();
  goSet();
}

void BusroutesPage::addTabs() {
  for (const auto& tab : kTabs) {
    auto button = std::make_shared<ui::Button>(ui::Rect{tab.x, 4, 100, 40});
    button->setTag(tab.tag);
    button->setTitle(tab.title);
    button->setTitleColor(ui::Color::blackColor());
    button->setTitleFont(ui::Font::system(16));
    button->addTarget(weakSelf(this), &BusroutesPage::tabBtnPressed);
    view()->addSubview(button);
  }
  focusBar_ = std::make_shared<ui::ImageView>(ui::Rect{kTabs[0].x, 34, 100, 2});
  focusBar_->setImage(ui::Image::named("btn_bg.png"));
  focusBar_->setTag(kFocusBarTag);
  view()->addSubview(focusBar_);
}

// The page hears its planner only while it is shown.
void BusroutesPage::viewWillAppear(bool) {
  // Without a planner the view has not been loaded yet, and there is nothing to listen to.
  if (!routesearch_) return;
  routesearch_->setDelegate(weakSelf(static_cast<mapkit::RouteSearchDelegate*>(this)));
  // A search that ended while the page was covered went unheard: its overlay
  // would otherwise stay over the list for good.
  if (!routesearch_->isSearching()) ProgressHud::remove(*view());
}

void BusroutesPage::viewWillDisappear(bool) {
  if (routesearch_) routesearch_->setDelegate({});
}

// --- Searching ---

void BusroutesPage::tabBtnPressed(ui::Button& tab) {
  // Pressing the tab with tag 3, for example, slides the bar to x = 110, sets sortType_ to
  // "nonstop" and so searches with LeastTransfer. A tag that belongs to no tab changes nothing.
  for (const auto& policy : kTabs) {
    if (policy.tag != tab.tag()) continue;
    ui::Animation::animate(0.3, [this, x = policy.x] { focusBar_->setFrame({x, 34, 100, 2}); });
    // The old plans belong to the previous policy and must not stand under the new tab while its
    // search runs. The table is reloaded at once because its row count and its cells are read
    // straight from itemDict_.
    emptyLists();
    table_->reloadData();
    // This must precede the search, which finds its policy by looking up sortType_ in kTabs.
    sortType_ = policy.sortType;
    getCountiesFromUrlByProvinceId();
    return;
  }
}

void BusroutesPage::addEmptyNote() {
  emptyNote_ = std::make_shared<ui::Label>(ui::Rect{0, kListTop + 20, ui::Window::kScreenWidth, 30});
  emptyNote_->setTag(kEmptyNoteTag);
  emptyNote_->setTextColor(ui::Color::grayColor());
  emptyNote_->setFont(ui::Font::system(15));
  emptyNote_->setTextAlignment(ui::TextAlignment::Center);
  emptyNote_->setBackgroundColor(ui::Color::clearColor());
  emptyNote_->setHidden(true);
  view()->addSubview(emptyNote_);
}

// The text is also the switch: an empty one hides the note, so callers need no separate call to
// clear it.
void BusroutesPage::showEmptyNote(const std::string& text) {
  emptyNote_->setText(text);
  emptyNote_->setHidden(text.empty());
}

// Clears the data only and touches no view; tabBtnPressed reloads the table itself.
void BusroutesPage::emptyLists() {
  BusDict_ = Json::object();
  itemDict_.clear();
  walkArray_ = Json::array();
  lineArray_ = Json::array();
}

// Used for the first load, for a tab change and for a change of direction. It takes everything
// from the page's current state, so callers update the points and sortType_ first.
void BusroutesPage::getCountiesFromUrlByProvinceId() {
  mapkit::TransitRoutePlanOption option;
  option.city = textValueOf(Config::sharedConfig().ChooseCity());
  for (const auto& tab : kTabs)
    if (sortType_ == tab.sortType) option.policy = tab.policy;
  if (beginPoint_ && overPoint_) {
    option.from = *beginPoint_;
    option.to = *overPoint_;
  }
  // The order of the tests matters: transitSearch is not called unless both ends are known. If
  // nothing could be sent, the method returns before the overlay is shown, since no answer would
  // come to remove it.
  if (!beginPoint_ || !overPoint_ || !routesearch_->transitSearch(option)) {
    platform::Console::log("bus检索发送失败");
    return;
  }
  // The kit answers only the newest search, so one overlay is enough.
  showEmptyNote("");
  // Removing first keeps a single overlay when a new search starts while an earlier one is still
  // running.
  ProgressHud::remove(*view());
  ProgressHud::show(view(), ProgressHud::kWaitLabel);
  platform::Console::log("bus检索发送成功");
}

// Every outcome ends the wait, so the overlay goes before any early return. Ends that are too
// close give only an alert, a missing route gives only the note, and other errors give an alert
// plus the note when the list is empty.
void BusroutesPage::onGetTransitRouteResult(mapkit::RouteSearch&, const mapkit::TransitRouteResult& result, int error) {
  ProgressHud::remove(*view());
  if (error == static_cast<int>(mapkit::SearchErrorCode::RouteStartEndTooClose)) {
    PublicMethod::setAlertInfo(kTooClose, *view());
    return;
  }
  if (error == static_cast<int>(mapkit::SearchErrorCode::ResultNotFound)) {
    // The note lies over the list area, so it is shown only when there are no plans beneath it.
    if (itemDict_.empty()) showEmptyNote(kNoPlan);
    return;
  }
  if (error != static_cast<int>(mapkit::SearchErrorCode::NoError)) {
    // A failure keeps the plans shown; it only has its word where there are none.
    PublicMethod::setAlertInfo(PageRequests::kNetworkToast, *view());
    if (itemDict_.empty()) showEmptyNote(PageRequests::kNetworkToast);
    return;
  }
  // The plans are replaced before the reload, which asks numberOfRows and cellForRow for the new
  // contents.
  itemDict_ = result.plans;
  table_->reloadData();
  showEmptyNote(itemDict_.empty() ? kNoPlan : "");
}

// --- The list ---

std::shared_ptr<ui::TableViewCell> BusroutesPage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<BusroutesPageCell>(BusroutesPageCell::kReuseIdentifier);
  if (!cell) cell = std::make_shared<BusroutesPageCell>();
  // The row is not checked against the list; it relies on numberOfRows returning the size of the
  // same itemDict_. A reused cell gets its title again here, so nothing of its former plan's title
  // stays.
  cell->setTitle(indexPath.row, itemDict_[static_cast<std::size_t>(indexPath.row)]);
  return cell;
}

void BusroutesPage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  BusroutesPageDetailLink link{.beginPointName = beginPointName_, .overPointName = overPointName_};
  // All plans go along, with the tapped row as currentIndex, so that the detail page can move
  // between them without searching again.
  link.itemDict.assign(itemDict_.begin(), itemDict_.end());
  link.currentIndex = indexPath.row;
  actions_.push(link);
}

// --- The popup menu and what it opens ---

void BusroutesPage::goSet() {
  // The entries get functions, not finished texts. goSet runs in viewDidLoad just after the search
  // has been started, so the plans and names are read when the function is called and include
  // later results.
  actions_.addPopupMenu({actions_.shareEntry([this] { return shareText(); }),
                         actions_.feedbackEntry([this] { return beginPointName_ + "到" + overPointName_; })});
}

std::string BusroutesPage::shareText() const { return PlanShareText::of(beginPointName_, overPointName_, itemDict_); }

void BusroutesPage::goShare() {
  actions_.chooseShare([this] { return shareText(); });
}

void BusroutesPage::goShare(bool isText) { Sharing::share(isText ? shareText() : std::string(), isText); }

void BusroutesPage::goAdvice() {
  actions_.push(TravellingRouteTableViewLink{.Text = "#对" + beginPointName_ + "到" + overPointName_ + "的意见#:"});
}

void BusroutesPage::goTips() { actions_.push(TipsLink{.tipstype = kTipsTopic}); }

void BusroutesPage::goBackBtnPressed() {
  // A page that is in no navigation stack has nothing to pop.
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void BusroutesPage::goClose() {
  for (int tag : {3000, 3001})
    if (auto covering = view()->viewWithTag(tag)) covering->removeFromSuperview();
}

void BusroutesPage::changeForward() {
  // Points and names are swapped together: the search uses the points, while the share and
  // feedback texts use the names, and both must describe the same direction.
  std::swap(beginPoint_, overPoint_);
  std::swap(beginPointName_, overPointName_);
  emptyLists();
  getCountiesFromUrlByProvinceId();
}

// --- The accordion's answers ---

std::string BusroutesPage::titleForCollapseClickAtIndex(int index) {
  if (index < 0 || index >= static_cast<int>(itemDict_.size())) return {};
  // The walking lists may be fewer than the plans. A plan without one gets a null value, which
  // walkingMetres counts as 0 metres, so the title is still complete.
  const auto walking =
      index < static_cast<int>(walkArray_.size()) ? walkArray_[static_cast<std::size_t>(index)] : Json();
  return AccordionPlanRecord::titleOf(itemDict_[static_cast<std::size_t>(index)].toJson(), walking);
}

// A step view without a plan: it shows no steps and asks nothing.
std::shared_ptr<ui::View> BusroutesPage::viewForCollapseClickContentViewAtIndex(int) {
  return std::make_shared<subView>()->view();
}

std::optional<ui::Image> BusroutesPage::colorForCollapseClickTitleViewAtIndex(int) { return ui::Image::named(""); }

void BusroutesPage::didClickCollapseClickCellAtIndex(int index, bool isNowOpen) {
  platform::Console::log(std::to_string(index) + " and it's open:" + (isNowOpen ? "YES" : "NO"));
  // The index is stored as text on closing as well as on opening; isNowOpen goes only to the log.
  PublicMethod::setObject(Json(std::to_string(index)), "openInDex");
}
