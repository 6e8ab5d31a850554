#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "BusCompletionListView.h"
#include "LinesFixture.h"
#include "ui/Button.h"

namespace {

constexpr double kScale = 2;

// One completion row drawn at the screen's 2x.
class RowImage {
 public:
  explicit RowImage(const ui::Button& row)
      : width_(static_cast<int>(kScale * row.bounds().width())),
        height_(static_cast<int>(kScale * row.bounds().height())),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kScale, kScale);
    row.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  ~RowImage() { cairo_surface_destroy(surface_); }
  RowImage(const RowImage&) = delete;
  RowImage& operator=(const RowImage&) = delete;

  // The leftmost and rightmost columns, in points, where the two images differ.
  static std::optional<std::pair<double, double>> differingColumns(const RowImage& a, const RowImage& b) {
    std::optional<std::pair<double, double>> span;
    for (int x = 0; x < a.width_; ++x) {
      for (int y = 0; y < a.height_; ++y) {
        if (a.at(x, y) == b.at(x, y)) continue;
        const double point = x / kScale;
        span = span ? std::pair{span->first, point} : std::pair{point, point};
        break;
      }
    }
    return span;
  }

 private:
  std::uint32_t at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    return pixel;
  }

  int width_;
  int height_;
  cairo_surface_t* surface_;
};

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
      const RowImage titled(*row);
      const std::string title = row->title();
      row->setTitle("");
      const RowImage untitled(*row);
      row->setTitle(title);

      const auto text = RowImage::differingColumns(titled, untitled);
      ASSERT_TRUE(text);
      EXPECT_GE(text->first, 15) << "the title keeps the cell's inset from the left edge";
      EXPECT_LE(text->first, 17);
      EXPECT_LE(text->second, width - 15) << "a long title ends inside the visible list";
    }
  }
}

}  // namespace
