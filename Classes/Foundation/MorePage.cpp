/*
 * Shows a fixed menu whose rows act by their title. The titles and icons come from two static
 * tables read with the same section and row, so both must keep the same shape. A tap looks up the
 * title: the quit title raises an alert, and any other goes through pageForTitle() to the page
 * registry, which pushes the page on this page's navigation controller. The alert's answer comes
 * back to clickedButtonAtIndex(), which ends the process on confirmation.
 */
#include "MorePage.h"

#include "BusServiceUrls.h"
#include "ListTables.h"
#include "NavigationBars.h"
#include "PageRegistry.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

// The status bar and the title bar.
constexpr double kBarsHeight = 64;
constexpr double kTitleFontSize = 16;
// The confirm button's index in the alert; any other index leaves the application running.
constexpr int kQuitConfirmIndex = 1;

}  // namespace

std::shared_ptr<ui::ViewController> MorePage::make(const MorePageLink&) { return std::make_shared<MorePage>(); }

const std::vector<std::vector<std::string>>& MorePage::infoArray() {
  static const std::vector<std::vector<std::string>> titles = {
      {"失物招领", "资讯消息", "意见反馈"},
      {"我的收藏", "小贴士", "系统设置"},
      {"关于我们", kLegalNoticeTitle, kQuitTitle},
  };
  return titles;
}

// Add, remove or move an entry here together with its title in infoArray(), or rows get the wrong
// icon or an index past the end.
const std::vector<std::vector<std::string>>& MorePage::imageArray() {
  static const std::vector<std::vector<std::string>> icons = {
      {"more_1.png", "more_2.png", "more_8.png"},
      {"more_3.png", "tips_btn.png", "more_5.png"},
      {"more_6.png", "more_7.png", "more_9.png"},
  };
  return icons;
}

// Titles are compared in full, so a title changed in infoArray() must change here too, or its row
// opens nothing.
std::optional<PageLink> MorePage::pageForTitle(const std::string& title) {
  if (title == "失物招领") return ShiWuZhaoLingListPageLink{};
  if (title == "资讯消息") return ZiXunXinXiLink{};
  if (title == "意见反馈") return TravellingRouteTableViewLink{};
  if (title == "我的收藏") return MyShouCangListLink{};
  if (title == "小贴士") return TipsLink{};
  if (title == "系统设置") return SettingsLink{};
  if (title == "关于我们") return AbuoutUsLink{};
  if (title == kLegalNoticeTitle) {
    return CustomDetailPageLink{.urlStr = BusServiceUrls::user_legalnotices(), .navTitle = kLegalNoticeTitle};
  }
  return std::nullopt;
}

void MorePage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);

  // On a screen 568 high the list is 504 high and, starting at -24, ends at 480 on the page's
  // view.
  tableview_ =
      ListTables::clearFor(ui::Rect{0, kListTop, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight},
                           weakSelf(this), ui::TableView::Style::Grouped);
  view()->addSubview(tableview_);
  tableview_->reloadData();
}

void MorePage::viewWillAppear(bool) {
  // Done at each appearance rather than once at load, so the bar is back after a page that hid it.
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

int MorePage::numberOfSections(ui::TableView&) { return static_cast<int>(infoArray().size()); }

int MorePage::numberOfRows(ui::TableView&, int section) {
  // The section is checked before the cast, as a negative one would become a huge index.
  if (section < 0 || section >= static_cast<int>(infoArray().size())) return 0;
  return static_cast<int>(infoArray()[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ui::TableViewCell> MorePage::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kCellIdentifier);
  // No range check here: the indices must lie within the counts given by numberOfSections() and
  // numberOfRows().
  const auto section = static_cast<std::size_t>(indexPath.section);
  const auto row = static_cast<std::size_t>(indexPath.row);
  cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
  cell->imageView()->setImage(ui::Image::named(imageArray()[section][row]));
  cell->imageView()->setContentMode(ui::ContentMode::AspectFit);
  cell->textLabel()->setText(infoArray()[section][row]);
  cell->textLabel()->setFont(ui::Font::system(kTitleFontSize));
  return cell;
}

// Negating kListTop adds 24 to the grouped header height for section 0; the other sections give no
// height of their own.
std::optional<double> MorePage::heightForHeader(ui::TableView&, int section) {
  // The list starts above the page; its first header takes that room, so
  // that the first row shows whole below the bars.
  if (section == 0) return -kListTop + ui::TableView::kGroupedHeaderHeight;
  return std::nullopt;
}

void MorePage::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  const std::string& title =
      infoArray()[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
  // Tested before the page lookup, which has no link for this title and would let the tap pass
  // without effect.
  if (title == kQuitTitle) {
    askToQuit();
    return;
  }
  // Pages not built into this application open nothing.
  if (auto link = pageForTitle(title)) PageRegistry::shared().push(*link, navigationController().get());
}

void MorePage::askToQuit() {
  // The cast picks the delegate base, so that weakSelf gives a weak pointer of that type and the
  // alert does not keep the page alive.
  auto alert = ui::AlertView::make(kQuitAlertTitle, kQuitQuestion, weakSelf(static_cast<ui::AlertViewDelegate*>(this)),
                                   kQuitCancel, {kQuitConfirm});
  alert->show();
}

void MorePage::clickedButtonAtIndex(ui::AlertView&, int index) {
  // At the rider's word the process ends at once, with nothing more done.
  if (index == kQuitConfirmIndex) ui::Application::shared().exitProcess(0);
}
