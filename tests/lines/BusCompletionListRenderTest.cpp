#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "BusCompletionListView.h"
#include "LinesFixture.h"
#include "ViewImage.h"
#include "ui/Button.h"

namespace {

// The leftmost and rightmost columns, in points, where two images of one row differ.
std::optional<std::pair<double, double>> differingColumns(const ViewImage& a, const ViewImage& b) {
  std::optional<std::pair<double, double>> span;
  for (int x = 0; x < a.width(); ++x) {
    for (int y = 0; y < a.height(); ++y) {
      if (a.at(x, y) == b.at(x, y)) continue;
      const double point = x / a.scale();
      span = span ? std::pair{span->first, point} : std::pair{point, point};
      break;
    }
  }
  return span;
}

class BusCompletionListRenderTest : public LinesFixture {};

// A row's title stands in from both edges as a table cell's text does, in the
// query home's list and in the narrower list of the trip page alike.
TEST_F(BusCompletionListRenderTest, RowTitlesStandInFromTheEdgesAsTableCellTextDoes) {
  const std::string longName(40, 'W');
  for (const double width : {BusCompletionListView::kWidth, 220.0}) {
    SCOPED_TRACE(width);
    BusCompletionListView list;
    list.showRows({"文昌商城", longName}, {10, 40}, {}, width);
    for (const int tag : {BusCompletionListView::kFirstRowTag, BusCompletionListView::kFirstRowTag + 1}) {
      auto row = list.viewWithTagAs<ui::Button>(tag);
      ASSERT_TRUE(row);
      const ViewImage titled(*row);
      const std::string title = row->title();
      row->setTitle("");
      const ViewImage untitled(*row);
      row->setTitle(title);

      const auto text = differingColumns(titled, untitled);
      ASSERT_TRUE(text);
      EXPECT_GE(text->first, 15) << "the title keeps the cell's inset from the left edge";
      EXPECT_LE(text->first, 17);
      EXPECT_LE(text->second, width - 15) << "a long title ends inside the visible list";
    }
  }
}

}  // namespace
