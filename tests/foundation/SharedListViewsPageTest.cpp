/*
 * Compares the favourites row and the table header and footer with fixed frames, fonts and
 * colours. A small data source drives a table through cell reuse and collects the index that a
 * delete tap reports. The fixture points the image search path at the source tree's pictures while
 * a test runs, as the icon and arrow checks need real images.
 */
#include <gtest/gtest.h>

#include "BusShouCangCell.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "TestEnvironment.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TurnableImageView.h"

namespace {

// A favourites list: each row shows an entry and deletes it by its index.
class FavouritesList : public ui::TableViewDataSource, public BusShouCangCellDelegate {
 public:
  std::vector<std::string> entries;
  std::vector<int> deleted;

  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(entries.size()); }
  // Takes a spare "row" cell if the table has one and makes one otherwise. Title and delegate are
  // set on both paths, because a reused cell still carries those of its former row.
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override {
    auto cell = std::dynamic_pointer_cast<BusShouCangCell>(table.dequeueReusableCellWithIdentifier("row"));
    if (!cell) cell = std::make_shared<BusShouCangCell>(ui::TableViewCell::Style::Default, "row");
    cell->setTitle(entries[static_cast<std::size_t>(indexPath.row)]);
    cell->setDelegate(self, indexPath.row);
    return cell;
  }
  // The tag is what ties a tap to a row, so it must equal the index last given to setDelegate().
  // The entry itself stays in the list.
  void btnDelete_OnClicked(ui::Button& sender) override { deleted.push_back(sender.tag()); }

  // Weak, so the list does not own itself. It must be set after make_shared() and before the table
  // loads, or the cells are given an empty delegate.
  std::weak_ptr<FavouritesList> self;
};

class SharedListViewsPageTest : public HeadlessTest {
 protected:
  SharedListViewsPageTest() { ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images"); }
  // The path is static state that outlasts the fixture, so it is reset for the tests that follow.
  ~SharedListViewsPageTest() override { ui::Image::setSearchPath(""); }
};

TEST_F(SharedListViewsPageTest, AFavouriteRowHasItsTitleSeparatorAndDeleteButtonInPlace) {
  BusShouCangCell cell;
  cell.setFrame({0, 0, 320, 40});
  cell.layoutSubviews();
  cell.setTitle("12路 火车站");
  auto title = cell.viewWithTagAs<ui::Label>(BusShouCangCell::kTitleTag);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "12路 火车站");
  // The title is inset 20 on both sides, 320 - 40 = 280. The button spans 270 to 310 and so lies
  // over the title's last 30 points.
  EXPECT_EQ(title->frame(), (ui::Rect{20, 0, 280, 40}));
  EXPECT_EQ(title->font(), ui::Font::boldSystem(14));
  EXPECT_EQ(title->numberOfLines(), 0);
  EXPECT_TRUE(title->clipsToBounds()) << "a long title is cut at the row's height";
  EXPECT_EQ(cell.btn()->frame(), (ui::Rect{270, 0, 40, 40}));
  // Insets of 7 leave 40 - 14 = 26 points each way for the icon.
  EXPECT_EQ(cell.btn()->imageEdgeInsets(), (ui::EdgeInsets{7, 7, 7, 7}));
  EXPECT_FALSE(cell.btn()->image().isEmpty());
  EXPECT_EQ(cell.btn()->actionCount(ui::ControlEvent::TouchUpInside), 0u) << "no action until a page is given";
}

// A reused cell that kept its old index could report 1 or 2, and one that added its action again
// on each setDelegate() would report the tap more than once.
TEST_F(SharedListViewsPageTest, AReusedRowReportsTheIndexOfTheEntryItShowsNow) {
  auto list = std::make_shared<FavouritesList>();
  list->self = list;
  list->entries = {"a", "b", "c"};
  auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 400});
  table->setRowHeight(40);
  table->setDataSource(list);
  table->reloadData();
  list->entries = {"c"};
  table->reloadData();  // the one row left is a reused cell that showed another entry
  auto cell = std::dynamic_pointer_cast<BusShouCangCell>(table->cellForRow({0, 0}));
  ASSERT_TRUE(cell);
  cell->btn()->performTap();
  EXPECT_EQ(list->deleted, std::vector<int>{0});
  EXPECT_EQ(cell->btn()->actionCount(ui::ControlEvent::TouchUpInside), 1u);
}

TEST_F(SharedListViewsPageTest, TheHeaderAndFooterAreBuiltAsTheirLayoutFilesSay) {
  auto header = DemoTableHeaderView::load();
  EXPECT_EQ(header->title()->frame(), (ui::Rect{0, 10, 320, 20}));
  EXPECT_EQ(header->time()->frame(), (ui::Rect{0, 30, 320, 20}));
  EXPECT_EQ(header->title()->font(), ui::Font::boldSystem(13));
  EXPECT_EQ(header->time()->font(), ui::Font::boldSystem(10));
  EXPECT_EQ(header->title()->textAlignment(), ui::TextAlignment::Center);
  EXPECT_EQ(header->arrowImage()->frame(), (ui::Rect{95, 5, 20, 25}));
  EXPECT_EQ(header->arrowImage()->contentMode(), ui::ContentMode::AspectFit);
  // The arrow keeps its aspect inside its 20 x 25 points.
  const ui::Rect arrow = header->arrowImage()->imageRect();
  const ui::Size picture = header->arrowImage()->image().size();
  ASSERT_GT(picture.height, 0);
  // Aspect fit scales both sides by one factor, so the ratios agree up to rounding: a 40 x 100
  // picture would be drawn at 10 x 25. The height was checked above because it is the divisor.
  EXPECT_NEAR(arrow.width() / arrow.height(), picture.width / picture.height, 1e-9);
  EXPECT_LE(arrow.width(), 20);
  EXPECT_LE(arrow.height(), 25);
  EXPECT_FALSE(header->activityIndicator()->isAnimating());

  auto footer = DemoTableFooterView::load();
  EXPECT_EQ(footer->infoLabel()->frame(), (ui::Rect{0, 0, 320, 50}));
  EXPECT_EQ(footer->infoLabel()->text(), "");
  EXPECT_EQ(footer->infoLabel()->font(), ui::Font::boldSystem(13));
  EXPECT_EQ(footer->infoLabel()->textColor(), ui::Color::rgb(87, 108, 137));
}

}  // namespace
