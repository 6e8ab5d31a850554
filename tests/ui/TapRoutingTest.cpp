/*
 * Checks which view receives a simulated tap, sought by tag, by text or by window point. The
 * fixture lays a full-screen page in the window with one button on it, whose action counts into a
 * shared counter. A test therefore compares two things: what the driver returned, and whether the
 * button's action really ran. Later tests put a label, a plain view, an alert or a table into that
 * arrangement and tap again.
 */
#include "UiFixture.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

namespace {

using ui::Button;
using ui::Rect;
using ui::View;

class TapRoutingTest : public UiFixture {
 protected:
  TapRoutingTest() {
    page = std::make_shared<View>(ui::Window::screenBounds());
    window->addSubview(page);
    // With the page at the window's origin the button covers x 20 to 120 and y 100 to 144, so the
    // points {30, 110} and {50, 120} tapped below lie inside it.
    button = std::make_shared<Button>(Rect{20, 100, 100, 44});
    button->setTag(5);
    button->setTitle("确定");
    button->addAction([this](ui::Control&) { ++taps; });
    page->addSubview(button);
  }

  std::shared_ptr<View> page;
  std::shared_ptr<Button> button;
  int taps = 0;
};

TEST_F(TapRoutingTest, TapsReachAVisibleInteractiveButtonByTagTextOrPoint) {
  EXPECT_TRUE(driver.tapTag(5));
  EXPECT_TRUE(driver.tapText("确定"));
  EXPECT_TRUE(driver.tapAt({30, 110}));
  EXPECT_EQ(taps, 3);
}

TEST_F(TapRoutingTest, HiddenTransparentOrClosedViewsTakeNoTaps) {
  struct Case {
    const char* name;
    std::function<void(View& button, View& page)> spoil;
  };
  const Case cases[] = {
      {"hidden button", [](View& b, View&) { b.setHidden(true); }},
      {"hidden page", [](View&, View& p) { p.setHidden(true); }},
      {"transparent button", [](View& b, View&) { b.setAlpha(0); }},
      {"page closed to touches", [](View&, View& p) { p.setUserInteractionEnabled(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button and one page, so what the previous case spoiled is restored
    // first; otherwise an earlier obstacle could hide that a later one has no effect.
    button->setHidden(false);
    button->setAlpha(1);
    page->setHidden(false);
    page->setUserInteractionEnabled(true);
    c.spoil(*button, *page);
    EXPECT_FALSE(driver.tapTag(5));
    EXPECT_FALSE(driver.tapText("确定"));
    EXPECT_FALSE(driver.tapAt({30, 110}));
    EXPECT_FALSE(driver.lastError().empty());
  }
  EXPECT_EQ(taps, 0);
}

TEST_F(TapRoutingTest, APointTapGoesToTheFrontmostViewAndUpToItsControl) {
  auto label = std::make_shared<ui::Label>(Rect{0, 0, 100, 44});
  label->setText("里面的字");
  button->addSubview(label);  // a label inside the button forwards the tap
  EXPECT_TRUE(driver.tapAt({50, 120}));
  EXPECT_TRUE(driver.tapText("里面的字"));
  EXPECT_EQ(taps, 2);

  auto cover = std::make_shared<View>(Rect{0, 0, 320, 300});
  // Added after the button, the cover lies in front of it, and its 300 points of height take in y
  // 120. It has no action, so the tap fails instead of falling through.
  page->addSubview(cover);  // a plain view in front swallows the touch
  EXPECT_FALSE(driver.tapAt({50, 120}));
  EXPECT_EQ(taps, 2);
}

TEST_F(TapRoutingTest, AnAlertIsSearchedFirstAndTakesEveryTouch) {
  auto alert = ui::AlertView::make("提示", "内容", {}, "确定");
  alert->show();
  EXPECT_TRUE(driver.tapAt({30, 110}));  // under the alert: the button is not reached
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(driver.tapText("确定"));  // the alert's own button comes first
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(driver.isAlertShown("提示"));
  // The tap before this one closed the alert, so the same text now finds the button on the page
  // and the count rises for the first time.
  EXPECT_TRUE(driver.tapText("确定"));
  EXPECT_EQ(taps, 1);
}

TEST_F(TapRoutingTest, ATapOnATableRowSelectsIt) {
  struct Source : ui::TableViewDataSource, ui::TableViewDelegate {
    int numberOfRows(ui::TableView&, int) override { return 3; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, ui::IndexPath path) override {
      auto cell = std::make_shared<ui::TableViewCell>();
      cell->textLabel()->setText("行" + std::to_string(path.row));
      return cell;
    }
    void didSelectRow(ui::TableView&, ui::IndexPath path) override { selected.push_back(path.row); }
    std::vector<int> selected;
  };
  auto source = std::make_shared<Source>();
  auto table = std::make_shared<ui::TableView>(Rect{0, 200, 320, 200});
  table->setDataSource(source);
  table->setDelegate(source);
  table->reloadData();
  page->addSubview(table);

  EXPECT_TRUE(driver.tapText("行2"));
  // The table starts at y 200, so with rows 44 points high this lands 10 points into the second
  // one, which is row 1. The selections therefore read 2, then 1.
  EXPECT_TRUE(driver.tapAt({100, 200 + 44 + 10}));
  EXPECT_EQ(source->selected, (std::vector<int>{2, 1}));
}

}  // namespace
