/*
 * Builds a row of tab buttons with a sliding indicator, and under it lists that share one place,
 * of which show() leaves one visible. A tap goes to the page, which hands the button's tag to
 * select(); that finds the tab, moves the indicator and calls show(), which then runs the page's
 * callback for a list of its own. build() must come first, since the later calls use the strip and
 * both lists without checking them.
 */
#include "ListTabStrip.h"

#include "PageLinks.h"
#include "PageRegistry.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

constexpr double kTabHeight = 30;
constexpr double kIndicatorY = 28;
constexpr double kIndicatorHeight = 2;
constexpr double kIndicatorSlide = 0.3;

}  // namespace

void ListTabStrip::addStrip(ui::ViewController& page, std::function<void(ui::Button&)> tabPressed) {
  strip_ = std::make_shared<ui::View>(layout_.strip);
  strip_->setBackgroundColor(ui::Color::clearColor());
  // Starts under the first tab; 28 + 2 puts its lower edge level with that of the 30 high tabs.
  auto indicator = std::make_shared<ui::ImageView>(ui::Rect{0, kIndicatorY, layout_.tabWidth, kIndicatorHeight});
  indicator->setTag(layout_.indicatorTag);
  if (layout_.indicatorColour) indicator->setBackgroundColor(*layout_.indicatorColour);
  indicator->setImage(ui::Image::named("btn_bg.png"));
  strip_->addSubview(indicator);
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    // Tabs stand side by side from the left: with a tabWidth of 80, index 2 starts at 160.
    auto tab = std::make_shared<ui::Button>(
        ui::Rect{layout_.tabWidth * static_cast<double>(index), 0, layout_.tabWidth, kTabHeight});
    tab->setTag(tabs_[index].tag);
    tab->setTitle(tabs_[index].title);
    tab->setTitleColor(ui::Color::blackColor());
    tab->setTitleFont(ui::Font::system(16));
    tab->addAction([tabPressed](ui::Control& sender) { tabPressed(static_cast<ui::Button&>(sender)); });
    strip_->addSubview(tab);
  }
  page.view()->addSubview(strip_);
}

// The lists reach down to the bars' height above the window's bottom edge.
std::shared_ptr<ui::TableView> ListTabStrip::addList(ui::ViewController& page) const {
  auto table = ListTables::clear({0, layout_.listsTop, ui::Window::kScreenWidth,
                                  ui::Window::kScreenHeight - layout_.listsTop - ui::NavigationBar::kHeight});
  // Both lists start hidden, so nothing shows until show() or select() picks one.
  table->setHidden(true);
  page.view()->addSubview(table);
  return table;
}

void ListTabStrip::addAdvertiseList(ui::ViewController& page) {
  advertiser_ = PageRegistry::shared().make(AdvertiseTableControllerLink{.QueryType = "City"});
  // Without a maker the strip works on with its two lists; show() checks advertiseView_ for this
  // case.
  if (!advertiser_) return;
  advertiseView_ = advertiser_->view();
  advertiseView_->setFrame(
      {0, layout_.listsTop, ui::Window::kScreenWidth, ui::Window::kScreenHeight - layout_.listsTop});
  advertiseView_->setBackgroundColor(ui::Color::clearColor());
  advertiseView_->setHidden(true);
  page.view()->addSubview(advertiseView_);
}

int ListTabStrip::deleteTag(List list, int row) {
  // Row 3 becomes 200003 in the history and 100003 in the favourites. A favourites row must stay
  // below 100000, or its tag would read as a history row.
  return (list == List::History ? kHistoryDeleteBase : kFavouriteDeleteBase) + row;
}

std::optional<ListTabStrip::ListRow> ListTabStrip::deletedRow(int tag) {
  // The higher base is tested first, because a history tag such as 200003 also passes the
  // favourites test.
  if (tag >= kHistoryDeleteBase) return ListRow{List::History, tag - kHistoryDeleteBase};
  if (tag >= kFavouriteDeleteBase) return ListRow{List::Favourites, tag - kFavouriteDeleteBase};
  return std::nullopt;
}

std::optional<ListTabStrip::List> ListTabStrip::listOf(const ui::TableView& table) const {
  if (&table == history_.get()) return List::History;
  if (&table == favourites_.get()) return List::Favourites;
  return std::nullopt;
}

void ListTabStrip::select(int tag) {
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    // A tag that belongs to no tab leaves the indicator and the lists as they are.
    if (tabs_[index].tag != tag) continue;
    moveIndicator(layout_.tabWidth * static_cast<double>(index));
    show(tabs_[index].list);
    return;
  }
}

void ListTabStrip::moveIndicator(double x) {
  auto indicator = strip_->viewWithTag(layout_.indicatorTag);
  if (!indicator) return;
  const double width = layout_.tabWidth;
  ui::Animation::animate(kIndicatorSlide, [indicator, x, width] {
    indicator->setFrame({x, kIndicatorY, width, kIndicatorHeight});
  });
}

void ListTabStrip::show(List list) {
  favourites_->setHidden(list != List::Favourites);
  history_->setHidden(list != List::History);
  if (advertiseView_) advertiseView_->setHidden(list != List::Advertise);
  // The callbacks run after the switch, so the page finds its list already visible; an unset
  // callback is skipped.
  if (list == List::Favourites && shown_.favourites) shown_.favourites();
  if (list == List::History && shown_.history) shown_.history();
}

void ListTabStrip::reloadShown() {
  // Visibility is the only record of the current list; while the ads show, neither callback runs.
  if (!favourites_->isHidden() && shown_.favourites) shown_.favourites();
  if (!history_->isHidden() && shown_.history) shown_.history();
}
