/*
 * Lists the rider's favourites by mode and lets rows be opened, deleted singly or cleared
 * together. The mode decides which lists are read, and infoArray_ holds the rows on screen, which
 * the table callbacks index by position. Tab taps, deletions and the page's appearance follow one
 * path: read the store into infoArray_, then reload the table. The reload must follow the read,
 * because row counts, delete tags and the footer depend on the array.
 */
#include "MyShouCangList.h"

#include "ListTables.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "ui/AlertView.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

constexpr const char* kCellIdentifier = "BusShouCangCell";
constexpr const char* kUnderlineImage = "btn_bg.png";
constexpr double kUnderlineUnderLines = 10;
constexpr double kUnderlineUnderNews = 160;
constexpr double kTabWidth = 150;
constexpr double kListTop = 54;
// The list ends where the news ticker's strip begins, so that its last rows
// and the clear-all button can be scrolled into sight above the strip.
constexpr double kNavigationBarsHeight = 64;
constexpr double kUnderlineDuration = 0.3;

}  // namespace

std::shared_ptr<ui::ViewController> MyShouCangList::make(const MyShouCangListLink&) {
  return std::make_shared<MyShouCangList>();
}

MyShouCangList::MyShouCangList() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}

// --- Building and life cycle ---

void MyShouCangList::viewDidLoad() {
  followPage();
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);

  view()->addSubview(makeTab(kLinesTab, kLinesTabTag, 9));
  view()->addSubview(makeTab(kNewsTab, kNewsTabTag, 159));
  underline_ = std::make_shared<ui::ImageView>(ui::Rect{kUnderlineUnderLines, 34, kTabWidth, 2});
  underline_->setImage(ui::Image::named(kUnderlineImage));
  underline_->setTag(kUnderlineTag);
  view()->addSubview(underline_);

  tableview_ = ListTables::clearFor(
      ui::Rect{0, kListTop, ui::Window::kScreenWidth,
               ui::Window::kScreenHeight - kNavigationBarsHeight - kListTop - NewsTicker::kBarHeight},
      weakSelf(this));
  view()->addSubview(tableview_);

  // The starting mode matches the underline, which was placed under the lines tab above. The rows
  // are read later, in viewWillAppear.
  xianluOrGongjiao_ = FavouriteList::kLinesAndStations;
}

std::shared_ptr<ui::Button> MyShouCangList::makeTab(const char* title, int tag, double x) {
  auto tab = std::make_shared<ui::Button>(ui::Rect{x, 4, kTabWidth, 40});
  tab->setTitle(title);
  tab->setTitleColor(ui::Color::blackColor());
  tab->setTitleFont(ui::Font::system(16));
  tab->setTag(tag);
  tab->addTarget(weakSelf(this), &MyShouCangList::tabBtnPressed);
  return tab;
}

// Favourites change on other pages (a news item un-favoured in the pager),
// so the list is read again whenever the page comes into view.
void MyShouCangList::viewWillAppear(bool) {
  readCurrentMode();
  tableview_->reloadData();
}

// The mode is left unchanged, so after a deletion the rider stays on the same tab.
void MyShouCangList::readCurrentMode() {
  if (xianluOrGongjiao_ == FavouriteList::kLinesAndStations) {
    loadFavoriteRouteAndStation();
  } else {
    infoArray_ = FavouriteList::read(xianluOrGongjiao_);
  }
}

void MyShouCangList::loadFavoriteRouteAndStation() {
  infoArray_ = FavouriteList::read(FavouriteList::kLinesAndStations);
}

// --- Tabs ---

void MyShouCangList::tabBtnPressed(ui::Button& sender) {
  if (sender.tag() == kLinesTabTag) {
    moveUnderline(kUnderlineUnderLines);
    loadFavoriteRouteAndStation();
    // The toast belongs to tab taps alone: an empty list found on appearing or after a deletion
    // shows no message.
    if (infoArray_.empty()) actions_.toast(kNoLinesToast);
    xianluOrGongjiao_ = FavouriteList::kLinesAndStations;
  } else if (sender.tag() == kNewsTabTag) {
    moveUnderline(kUnderlineUnderNews);
    infoArray_ = FavouriteList::read(FavouriteList::kNews);
    if (infoArray_.empty()) actions_.toast(kNoNewsToast);
    xianluOrGongjiao_ = FavouriteList::kNews;
  } else {
    // A button with another tag changes neither the mode nor the rows, and the table is not
    // reloaded.
    return;
  }
  tableview_->reloadData();
}

void MyShouCangList::moveUnderline(double x) {
  // The closure takes its own shared pointer to the underline instead of this page, so the image
  // view stays alive for as long as the animation holds the closure.
  auto underline = underline_;
  ui::Animation::animate(kUnderlineDuration, [underline, x] {
    ui::Rect frame = underline->frame();
    frame.origin.x = x;
    underline->setFrame(frame);
  });
}

// --- Rows ---

std::shared_ptr<ui::TableViewCell> MyShouCangList::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeue<BusShouCangCell>(kCellIdentifier);
  if (!cell) cell = std::make_shared<BusShouCangCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  const auto row = static_cast<std::size_t>(indexPath.row);
  // A row past the end of the array gets an empty title instead of reading outside it. The title
  // is set on reused cells as well, which still show an earlier row.
  cell->setTitle(row < infoArray_.size() ? infoArray_[row].text : std::string());
  // The tag carries the position to the delete handler: row 2 gets 100002. Reused cells need it
  // set again, or their button would delete the row they showed before.
  cell->setDelegate(weakSelf(static_cast<BusShouCangCellDelegate*>(this)), indexPath.row + kDeleteTagBase);
  return cell;
}

void MyShouCangList::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  // A negative row would turn into a huge index when cast to an unsigned type.
  if (indexPath.row < 0) return;
  // When the row yields no link, nothing is opened.
  if (auto link = FavouriteList::linkFor(infoArray_, static_cast<std::size_t>(indexPath.row))) actions_.push(*link);
}

// --- Deleting ---

void MyShouCangList::btnDelete_OnClicked(ui::Button& sender) {
  // Tags below the base would give a negative position. Otherwise the base is taken off again, so
  // 100002 means row 2.
  if (sender.tag() < kDeleteTagBase) return;
  deleteTableRow(static_cast<std::size_t>(sender.tag() - kDeleteTagBase));
}

// The entry is removed from the store while infoArray_ still holds it; reading again comes after.
// The reload then gives the remaining rows new positions and tags. An index past the end is
// ignored.
void MyShouCangList::deleteTableRow(std::size_t index) {
  if (index >= infoArray_.size()) return;
  FavouriteList::remove(infoArray_[index]);
  readCurrentMode();
  tableview_->reloadData();
}

// Height and view test the same condition, so an empty list has no footer and therefore no
// clear-all button.
std::optional<double> MyShouCangList::heightForFooter(ui::TableView&, int) {
  return infoArray_.empty() ? 0 : kFooterHeight;
}

std::shared_ptr<ui::View> MyShouCangList::viewForFooter(ui::TableView& table, int) {
  if (infoArray_.empty()) return nullptr;
  auto clear = std::make_shared<ui::Button>(ui::Rect{0, 0, table.frame().width(), kFooterHeight});
  clear->setBackgroundColor(ui::Color::redColor());
  clear->setTitle(kClearAllTitle);
  clear->setTitleColor(ui::Color::whiteColor());
  clear->addTarget(weakSelf(this), &MyShouCangList::deleteAllFavouriteAlert);
  return clear;
}

void MyShouCangList::deleteAllFavouriteAlert() {
  auto alert = ui::AlertView::make(kClearAlertTitle, kClearAlertMessage,
                                   weakSelf(static_cast<ui::AlertViewDelegate*>(this)), "取消", {"确定"});
  alert->setTag(kClearAlertTag);
  alert->show();
}

void MyShouCangList::clickedButtonAtIndex(ui::AlertView& alert, int index) {
  // The cancel button is index 0 and the confirming one index 1. The tag check keeps other alerts
  // from clearing anything.
  if (alert.tag() == kClearAlertTag && index == 1) deleteAllFavourite();
}

void MyShouCangList::deleteAllFavourite() {
  // Clearing goes by the current mode, the one whose rows are on screen when the rider confirms.
  FavouriteList::clear(xianluOrGongjiao_);
  readCurrentMode();
  tableview_->reloadData();
}
