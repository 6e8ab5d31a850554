/*
 * Draws the stacked layers of a typical page and checks them by counting pixels. A navigation bar,
 * a table with a header, a progress overlay and an alert share one window, which is rendered
 * before and after the last two are added. Probed rectangles are in pixels, two to a point.
 */
#include "PngPixels.h"
#include "RenderFixture.h"
#include "ui/AlertView.h"
#include "ui/NavigationController.h"
#include "ui/ProgressOverlay.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

namespace {

using ui::Color;

// One object plays both data source and delegate. It makes a new cell on every call instead of
// reusing one, which is enough for its three rows.
struct Arrivals : ui::TableViewDataSource, ui::TableViewDelegate {
  int numberOfRows(ui::TableView&, int) override { return 3; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, ui::IndexPath path) override {
    auto cell = std::make_shared<ui::TableViewCell>();
    // Rows count from 0, so row 0 is shown as number 1.
    cell->textLabel()->setText("开往 火车站 第" + std::to_string(path.row + 1) + "辆");
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    return cell;
  }
  std::optional<double> heightForHeader(ui::TableView&, int) override { return 35; }
  std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int) override {
    auto header = std::make_shared<ui::Label>();
    header->setText("  1路 (新街口)");
    header->setBackgroundColor(Color::rgb(220, 230, 245));
    return header;
  }
};

// A page with a bar, a table with a header, a progress overlay and an
// alert over everything: the layers the pages stack up.
class OverlayRenderTest : public RenderFixture {
 protected:
  // Held by the fixture, so that the table's source lives through both renders.
  std::shared_ptr<Arrivals> arrivals = std::make_shared<Arrivals>();
};

TEST_F(OverlayRenderTest, BarTableOverlayAndAlertAreAllDrawn) {
  auto page = std::make_shared<ui::ViewController>();
  page->setTitle("新街口");
  auto navigation = std::make_shared<ui::NavigationController>(page);
  navigation->navigationBar()->setBarTintColor(Color::rgb(30, 120, 200));
  navigation->navigationBar()->setTitleTextAttributes(Color::whiteColor(), ui::Font::system(17));
  show(navigation);
  page->view()->setBackgroundColor(Color::white(245 / 255.0));
  auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 300});
  table->setDataSource(arrivals);
  table->setDelegate(arrivals);
  table->reloadData();
  page->view()->addSubview(table);

  // This render must come before the overlay and alert are added, so that the bar is seen
  // undimmed.
  PngPixels plain(render("page.png"));
  // The bar is 64 points high, 128 pixels. At least 100 of its 128 pixel rows' worth must differ
  // from white, which leaves room for light text.
  EXPECT_GT(plain.countDifferent(0, 0, 640, 128, 255, 255, 255), 640 * 100) << "the bar";

  auto overlay = ui::ProgressOverlay::showAddedTo(page->view(), false);
  overlay->setLabelText("请稍后...");
  ui::AlertView::make("到站提醒", "1路 还有2站到达新街口", {}, "确定", {"取消"})->show();

  PngPixels png(render("page-alert.png"));
  ASSERT_TRUE(png.loaded());
  // Plain white is just 30 away from this grey over the three channels, and the header's blue 40,
  // so neither counts by itself.
  EXPECT_GT(png.countDifferent(100, 128, 400, 200, 245, 245, 245), 1000) << "the table's rows";
  EXPECT_GT(png.countDifferent(120, 500, 400, 200, 0, 0, 0), 1000) << "the alert's box";
}

}  // namespace
