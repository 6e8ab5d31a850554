/*
 * Shows the left menu: a background picture, a table of feature rows and the bottom bar below it.
 * One static list drives the table: cellForRow takes a row's title and icon from it, and
 * didSelectRow hands the same entry to openRow, which has the page registry make the page and puts
 * it on the container's content stack. The bar is a child controller whose frame is derived from
 * the table's. When the menu becomes a container's left menu, it also installs the side-menu rules
 * there.
 */
#include "LeftMenuViewController.h"

#include "LeftMenuBottomNarbarViewController.h"
#include "ListTables.h"
#include "PageRegistry.h"
#include "SideMenuRules.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kRowIdentifier = "LeftMenuRow";

}  // namespace

std::shared_ptr<ui::ViewController> LeftMenuViewController::make(const LeftMenuViewControllerLink&) {
  return std::make_shared<LeftMenuViewController>();
}

// An entry's position here is its row number in the table, so reordering the list moves what a row
// shows and what it opens together. The list is built once, on first use, so references to its
// entries stay valid.
const std::vector<LeftMenuViewController::Row>& LeftMenuViewController::rows() {
  static const std::vector<Row> all = {
      {"线路查询", "iconxianlu", BusPageLink{.XianLuOrZhanDian = 0}},
      {"站点查询", "iconzhandian", BusPageLink{.XianLuOrZhanDian = 1}},
      {"导乘", "icondaocheng", RoadWayPageLink{}},
      {"周边", "iconzhoubian", NearByBuildingPageLink{}},
      {"资讯信息", "iconzixun", ZiXunXinXiLink{}},
      {"我的收藏", "iconshoucang", MyShouCangListLink{}},
      {"失物招领", "iconshiwuzhaoling", ShiWuZhaoLingListPageLink{}},
      {"意见反馈", "iconyijianfankui", TravellingRouteTableViewLink{}},
  };
  return all;
}

// The container draws this picture behind its menus; the menu carries it
// too, so that it reads the same when opened as a page.
void LeftMenuViewController::viewDidLoad() {
  // Added first, so that the list and the bar lie on top of it.
  auto background = std::make_shared<ui::ImageView>(ui::Image::named(kBackgroundImage));
  background->setFrame(view()->bounds());
  view()->addSubview(background);
  buildList();
  buildBar();
}

void LeftMenuViewController::buildList() {
  const ui::Rect area = view()->bounds();
  tableView_ = ListTables::clearFor(ui::Rect{kListLeft, kListTop, area.width(), area.height() - kListHeightLoss},
                                    weakSelf(this));
  tableView_->setTag(kListTag);
  tableView_->setBounces(false);
  tableView_->setRowHeight(kRowHeight);
  view()->addSubview(tableView_);
  tableView_->reloadData();
}

void LeftMenuViewController::buildBar() {
  lmbt_ = std::make_shared<LeftMenuBottomNarbarViewController>();
  adopt(lmbt_);
  // The bar starts where the list ends, so buildList has to run first: tableView_ is null until
  // then.
  const ui::Rect list = tableView_->frame();
  lmbt_->view()->setFrame({list.x(), list.y() + list.height(), list.width() - kBarWidthLoss, kBarHeight});
  view()->addSubview(lmbt_->view());
}

std::vector<std::shared_ptr<ui::ViewController>> LeftMenuViewController::embeddedChildren() const {
  // Before viewDidLoad there is no bar, and the empty list keeps a null child out of the result.
  if (!lmbt_) return {};
  return {lmbt_};
}

void LeftMenuViewController::didMoveToParentViewController(ui::ViewController& parent) {
  // The cast gives null for a parent of another kind, and the second test leaves out a container
  // that holds this menu in some other place.
  auto* container = dynamic_cast<ui::SideMenuController*>(&parent);
  if (container && container->leftMenuViewController().get() == this) SideMenuRules::install(*container);
}

std::shared_ptr<ui::TableViewCell> LeftMenuViewController::cellForRow(ui::TableView& table, ui::IndexPath indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowIdentifier);
  // The look is set once, when a cell is made; title and icon are set below on each call, since a
  // reused cell still carries those of an earlier row.
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, kRowIdentifier);
    cell->setBackgroundColor(ui::Color::clearColor());
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    const auto& label = cell->textLabel();
    label->setFont(ui::Font{kFontFamily, kFontSize, false});
    label->setTextColor(ui::Color::whiteColor());
    label->setHighlightedTextColor(ui::Color::lightGrayColor());
  }
  if (indexPath.row >= 0 && indexPath.row < static_cast<int>(rows().size())) {
    const Row& row = rows()[static_cast<std::size_t>(indexPath.row)];
    cell->textLabel()->setText(row.title);
    cell->imageView()->setImage(ui::Image::named(row.icon));
    cell->layoutSubviews();
  }
  return cell;
}

void LeftMenuViewController::didSelectRow(ui::TableView& table, ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(rows().size())) return;
  openRow(rows()[static_cast<std::size_t>(indexPath.row)]);
}

// The feature page goes on the home page, which stays the root of the
// content, so that its back and home buttons lead home.
void LeftMenuViewController::openRow(const Row& row) {
  auto container = sideMenuViewController();
  if (!container) return;
  // The page is made before anything changes, so a row whose page cannot be made leaves the
  // content and the open menu as they are.
  auto page = PageRegistry::shared().make(row.page);
  if (!page) return;
  auto content = container->contentNavigation();
  // Pages above the root are replaced, not stacked on: home, A, B becomes home and the new page.
  // With no stack or an empty one, the page becomes the root of a new stack.
  if (content && !content->viewControllers().empty()) {
    content->setViewControllers({content->viewControllers().front(), page}, true);
  } else {
    container->setContentViewController(std::make_shared<ui::NavigationController>(page), true);
  }
  container->hideMenuViewController();
}
