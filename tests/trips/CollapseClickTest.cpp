/*
 * Checks an accordion list whose source supplies the titles and content views and hears about
 * taps. Tapping a title toggles its cell, closes the one that was open and restacks the cells
 * below, so flags, heights and tops are checked together. A closed cell is 48 high, and an open
 * one adds the height of its content. The last two tests build no list: they check how a title
 * string splits into a line chain and a summary, and how a plan record is turned into such a
 * string.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "AccordionPlanRecord.h"
#include "CollapseClick.h"
#include "CollapseClickArrow.h"
#include "CollapseClickCell.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// A data source with fixed titles and content views of a given height,
// which remembers what it was told.
class AccordionSource : public CollapseClickDelegate {
 public:
  AccordionSource(std::vector<std::string> titles, double contentHeight)
      : titles_(std::move(titles)), contentHeight_(contentHeight) {}

  int numberOfCellsForCollapseClick() override { return static_cast<int>(titles_.size()); }
  // The index is not checked, so the accordion must stay within the count given above.
  std::string titleForCollapseClickAtIndex(int index) override { return titles_[static_cast<std::size_t>(index)]; }
  // Makes a new view on each call and counts it, which shows when the accordion asks again instead
  // of reusing a view.
  std::shared_ptr<ui::View> viewForCollapseClickContentViewAtIndex(int) override {
    ++contentsMade;
    return std::make_shared<ui::View>(ui::Rect{0, 0, 320, contentHeight_});
  }
  // Keeps the reports in order, so a test can also see which changes were not reported.
  void didClickCollapseClickCellAtIndex(int index, bool isNowOpen) override { clicks.emplace_back(index, isNowOpen); }

  std::vector<std::pair<int, bool>> clicks;
  int contentsMade = 0;

 private:
  std::vector<std::string> titles_;
  double contentHeight_;
};

class CollapseClickTest : public UiFixture {
 protected:
  // Builds the source and the accordion and stores both; the helpers below work on the latest
  // pair, so a second call in one test replaces the first. The two spaces in a title part the line
  // from its summary.
  std::shared_ptr<CollapseClick> accordionOf(int cells, double contentHeight = 100) {
    std::vector<std::string> titles;
    for (int i = 0; i < cells; ++i) titles.push_back("L" + std::to_string(i) + "  " + std::to_string(i) + "站");
    source = std::make_shared<AccordionSource>(titles, contentHeight);
    accordion = CollapseClick::make({0, 75, 320, 414}, source);
    return accordion;
  }
  // Sends the button's event directly, without a touch on the screen, then runs what is due so
  // that the new layout can be read at once. The index must name an existing cell.
  void tapTitle(int index) {
    accordion->collapseClickCellForIndex(index)->TitleButton()->sendActions(ui::ControlEvent::TouchUpInside);
    loop().runDue();
  }
  double cellTop(int index) const { return accordion->collapseClickCellForIndex(index)->frame().y(); }
  double cellHeight(int index) const { return accordion->collapseClickCellForIndex(index)->frame().height(); }
  std::string titleImage(int index) const {
    return accordion->collapseClickCellForIndex(index)->TitleButton()->backgroundImage().name();
  }

  std::shared_ptr<AccordionSource> source;
  std::shared_ptr<CollapseClick> accordion;
};

TEST_F(CollapseClickTest, CellsStackClosedAndTheContentFillsAtLeastTheListArea) {
  accordionOf(2);
  ASSERT_EQ(accordion->dataArray().size(), 2u);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{false, false}));
  EXPECT_DOUBLE_EQ(cellTop(1), 48);
  EXPECT_DOUBLE_EQ(cellHeight(0), 48);
  EXPECT_DOUBLE_EQ(accordion->contentSize().height, 415) << "568 - 153, not the 96 of two cells";

  const auto cell = accordion->collapseClickCellForIndex(0);
  EXPECT_EQ(cell->TitleLabel()->textColor(), ui::Color::whiteColor()) << "defaults where the source is silent";
  EXPECT_EQ(cell->TitleArrow()->arrowColor(), ui::Color::white(0, 0.35));
  EXPECT_EQ(cell->TitleView()->backgroundColor(), ui::Color::white(0.4, 1));
  EXPECT_DOUBLE_EQ(cell->ContentView()->frame().y(), 48);
  EXPECT_DOUBLE_EQ(cell->ContentView()->frame().height(), 100);

  // Twelve cells need 576, more than the minimum of 415, so the column's own height counts.
  accordionOf(12);
  EXPECT_DOUBLE_EQ(accordion->contentSize().height, 12 * 48) << "a longer column scrolls to its last cell";
}

TEST_F(CollapseClickTest, OneCellIsOpenAtATimeAndTappingItAgainClosesIt) {
  accordionOf(3, 100);
  tapTitle(0);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{true, false, false}));
  // 48 for the title plus 100 of content. Cell 1 therefore starts at 148 and cell 2 at 148 + 48 =
  // 196.
  EXPECT_DOUBLE_EQ(cellHeight(0), 148);
  EXPECT_DOUBLE_EQ(cellTop(1), 148);
  EXPECT_DOUBLE_EQ(cellTop(2), 196);
  EXPECT_DOUBLE_EQ(accordion->collapseClickCellForIndex(0)->TitleArrow()->rotation(), std::numbers::pi / 2);

  tapTitle(1);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{false, true, false}));
  // Cell 0 shrinks and cell 1 moves up to 48. As cell 1 is now 148 high, cell 2 stays at 48 + 148
  // = 196.
  EXPECT_DOUBLE_EQ(cellHeight(0), 48);
  EXPECT_DOUBLE_EQ(cellTop(1), 48);
  EXPECT_DOUBLE_EQ(cellTop(2), 196);
  EXPECT_DOUBLE_EQ(accordion->collapseClickCellForIndex(0)->TitleArrow()->rotation(), 0);
  // The closed cell 0 carries kOpenTitleImage and the open cell 1 kClosedTitleImage, so the
  // constants' names do not tell the state of the cell that shows them.
  EXPECT_EQ(titleImage(0), CollapseClick::kOpenTitleImage);
  EXPECT_EQ(titleImage(1), CollapseClick::kClosedTitleImage);

  tapTitle(1);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{false, false, false}));
  EXPECT_DOUBLE_EQ(cellTop(2), 96);
  // Cell 0 was closed by the tap on cell 1, and that is not reported: the source hears of the
  // tapped cell alone.
  EXPECT_EQ(source->clicks, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {1, false}}));
  // Three views while the list is built and one for each of the two openings; the closing tap asks
  // for none.
  EXPECT_EQ(source->contentsMade, 3 + 2) << "each opening asks for its content again";
  EXPECT_EQ(accordion->collapseClickCellForIndex(1)->ContentView()->subviews().size(), 2u);
}

TEST_F(CollapseClickTest, IndexListsOpenAndCloseOnlyTheirNumbers) {
  accordionOf(3);
  // Of these entries only 2 counts. The string "1" and null are no numbers, and -4, 1e300 and 7
  // lie outside the three cells; 1e300 would not even fit an int.
  accordion->openCollapseClickCellsWithIndexes(Json::array({"1", 2, nullptr, -4, 1e300, 7}), false);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{false, false, true}));
  // Opening by call does not close the others, unlike a tap: cell 2 is still open after this. The
  // next call then closes 0 and ignores the string "2".
  accordion->openCollapseClickCellAtIndex(0, false);
  accordion->closeCollapseClickCellsWithIndexes(Json::array({0, "2"}), false);
  EXPECT_EQ(accordion->isClickedArray(), (std::vector<bool>{false, false, true}));
  // An object in place of the list must be tolerated.
  accordion->closeCollapseClickCellsWithIndexes(Json::object(), false);

  EXPECT_FALSE(accordion->collapseClickCellForIndex(3));
  EXPECT_FALSE(accordion->collapseClickCellForIndex(-1));
  EXPECT_FALSE(accordion->contentViewForCellAtIndex(9));
  EXPECT_EQ(accordion->contentViewForCellAtIndex(1), accordion->collapseClickCellForIndex(1)->ContentView());

  // Cells 0 and 1 are closed, so cell 2 begins at 2 * 48 = 96.
  accordion->scrollToCollapseClickCellAtIndex(2, false);
  EXPECT_DOUBLE_EQ(accordion->contentOffset().y, 96);
}

TEST_F(CollapseClickTest, WithoutASourceTheAccordionIsEmpty) {
  auto empty = CollapseClick::make({0, 0, 320, 414});
  EXPECT_TRUE(empty->dataArray().empty());
  EXPECT_TRUE(empty->subviews().empty());
  // The minimum height holds without cells too.
  EXPECT_DOUBLE_EQ(empty->contentSize().height, 415);
}

TEST_F(CollapseClickTest, ACellTitleSplitsIntoTheLineChainAndTheGreySummary) {
  const std::string title = " A(x):B(y):C(z)  3站/步行200米/1.5公里 \n";
  // Text in brackets is dropped, colons become arrows and the part after the two spaces is left
  // out.
  EXPECT_EQ(CollapseClickCell::titleLabelText(title), "A→B→C");
  EXPECT_EQ(CollapseClickCell::summaryText(title), "3站/步行200米/1.5公里");
  EXPECT_EQ(CollapseClickCell::titleLabelText("34路(鼓楼-新街口)"), "34路");
  // Without two spaces there is no summary; with more than two parts, as in the next line, the
  // second one is taken.
  EXPECT_EQ(CollapseClickCell::summaryText("34路"), "");
  EXPECT_EQ(CollapseClickCell::summaryText("a  b  c"), "b");

  // The index counts from 0 and serves as the button's tag, while the label shown to the rider
  // counts from 1: index 4 reads 方案5. Without a content view the content area has height 0.
  const auto cell = CollapseClickCell::newCollapseClickCellWithTitle(title, 4, nullptr);
  EXPECT_EQ(cell->TitleLabel()->text(), "A→B→C");
  EXPECT_EQ(cell->TitleButton()->tag(), 4);
  EXPECT_EQ(cell->index(), 4);
  bool numbered = false;
  for (const auto& child : cell->TitleView()->subviews())
    if (auto label = std::dynamic_pointer_cast<ui::Label>(child)) numbered = numbered || label->text() == "方案5";
  EXPECT_TRUE(numbered);
  EXPECT_DOUBLE_EQ(cell->ContentView()->frame().height(), 0);
}

TEST_F(CollapseClickTest, APlanRecordTitleCountsStationsAndWalking) {
  struct Case {
    Json plan;
    Json walking;
    std::string title;
  };
  // In the first plan the stations are parted by "," with its quotes and by a colon, which makes
  // five. Walking adds 120 and the 80 read from "80米", while null and "x" add nothing. An empty
  // station string still counts as one station, but a missing one as none. A plan or walking list
  // of the wrong kind is treated as empty.
  const Case cases[] = {
      {{{"line", "1路(东):2路(西)"}, {"station", R"(甲","乙","丙:丁","戊)"}, {"distance", " 6.5\n"}},
       Json::array({{{"distance", 120}}, {{"distance", "80米"}}, {{"distance", nullptr}}, "x"}),
       "1路(东):2路(西)  5站/步行200米/6.5公里"},
      {{{"line", "3路"}, {"station", ""}, {"distance", "1"}}, Json::array(), "3路  1站/步行0米/1公里"},
      {Json::object(), Json(), "  0站/步行0米/公里"},
      {Json::array({1, 2}), Json::object(), "  0站/步行0米/公里"},
  };
  for (const auto& c : cases) EXPECT_EQ(AccordionPlanRecord::titleOf(c.plan, c.walking), c.title) << c.plan.dump();
}

}  // namespace
