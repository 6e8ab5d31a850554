/*
 * Tests the driver that stands in for the rider's finger and eye: it finds views by tag, text or
 * row, refuses a touch that would not arrive, and explains the refusal in lastError. Each test
 * puts views on a home page inside a navigation controller, acts through the driver and checks
 * what the views or delegates recorded. The page begins 64 points below the top of the window, so
 * page and window coordinates differ by that much.
 */
#include "UiFixture.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

class DriverTest : public UiFixture {
 protected:
  DriverTest() {
    home = std::make_shared<ui::ViewController>();
    home->setTitle("公交");
    show(std::make_shared<ui::NavigationController>(home));
  }

  // Each tap appends the tag and a space, so "2 1 " gives both the buttons and their order. The
  // action keeps the bare pointer, so the string must outlive the last tap on the button.
  std::shared_ptr<ui::Button> addButton(ui::View& parent, const std::string& title, int tag, std::string* record) {
    auto button = std::make_shared<ui::Button>(ui::Rect{10, 10, 100, 40});
    button->setTitle(title);
    button->setTag(tag);
    button->addAction([record, tag](ui::Control&) { *record += std::to_string(tag) + " "; });
    parent.addSubview(button);
    return button;
  }

  std::shared_ptr<ui::ViewController> home;
};

TEST_F(DriverTest, ViewsOnTheWindowComeBeforeThePage) {
  std::string taps;
  addButton(*home->view(), "同名", 1, &taps);
  auto panel = std::make_shared<ui::View>(ui::Rect{0, 300, 320, 200});
  panel->setTag(1300);
  // The panel goes on the window itself, beside the page and not in it. The two buttons do not
  // overlap (window y 74 to 114 and 310 to 350), so it is the order of the search that decides,
  // not one covering the other.
  window->addSubview(panel);
  addButton(*panel, "同名", 2, &taps);

  ASSERT_TRUE(driver.tapText("同名"));
  panel->removeFromSuperview();
  ASSERT_TRUE(driver.tapText("同名"));
  EXPECT_EQ(taps, "2 1 ");
}

TEST_F(DriverTest, TheTreeDumpCarriesClassFrameTagTextAndOverlays) {
  auto label = std::make_shared<ui::Label>(ui::Rect{20, 30, 100, 20});
  label->setText("新街口");
  label->setTag(3003);
  home->view()->addSubview(label);
  ui::AlertView::make("到站提醒", "", {}, "确定")->show();

  const Json tree = driver.dumpTree();
  EXPECT_EQ(tree["class"], "Window");
  const std::string text = tree.dump();
  // Frames are dumped in window coordinates: the label at y 30 of the page appears at 94. The
  // match covers the whole object, braces included, so a key added to the dump of a label breaks
  // it.
  EXPECT_NE(text.find(R"({"alpha":1.0,"class":"Label","frame":[20.0,94.0,100.0,20.0],"hidden":false,"tag":3003,"text":"新街口"})"),
            std::string::npos)
      << text;
  // The alert is listed under the root's "overlays".
  ASSERT_EQ(tree["overlays"].size(), 1u);
  EXPECT_EQ(tree["overlays"][0]["class"], "AlertView");
  EXPECT_EQ(tree["overlays"][0]["text"], "到站提醒");
}

TEST_F(DriverTest, TextQueriesSeeOnlyVisibleViews) {
  auto label = std::make_shared<ui::Label>(ui::Rect{20, 30, 100, 20});
  label->setText("暂无数据");
  home->view()->addSubview(label);
  EXPECT_TRUE(driver.isTextShown("暂无数据"));
  // A text has to match in full; a part of it does not count as shown.
  EXPECT_FALSE(driver.isTextShown("暂无"));
  label->setAlpha(0);
  EXPECT_FALSE(driver.isTextShown("暂无数据"));
  EXPECT_FALSE(driver.tapText("暂无数据"));  // not tappable in any case
}

TEST_F(DriverTest, BackAndHomeNeedAPageToReturnTo) {
  // The root page has nothing beneath it, so going back is refused and the page stays.
  EXPECT_FALSE(driver.goBack());
  EXPECT_EQ(driver.topPageTitle(), "公交");
  auto next = std::make_shared<ui::ViewController>();
  next->setTitle("线路查询");
  home->navigationController()->pushViewController(next, false);
  EXPECT_EQ(driver.topPageTitle(), "线路查询");
  EXPECT_TRUE(driver.goBack());
  EXPECT_EQ(driver.topPageTitle(), "公交");
}

// Each case puts a button titled "站" (tag 7) somewhere in the page and says
// what a finger and an eye make of it: the tap's error (empty: it is
// tapped) and whether the title counts as shown.
struct SightCase {
  const char* name;
  // Receives the page and the button already placed in it, and may cover the button, move it or
  // give it another parent.
  std::function<void(ui::View& page, ui::Button& button)> arrange;
  const char* tapError;
  bool textShown;
};

TEST_F(DriverTest, AFingerTouchesAndAnEyeSeesOnlyWhatIsDisplayedAndOnTop) {
  // The percentages follow from the button's size of 100 by 40. Moved to x 260 in a window 320
  // wide, it keeps 60 of its 100 points inside, hence 60 %. Touch and sight are judged apart: in
  // the last two cases the tap fails while the title still counts as shown.
  const std::vector<SightCase> cases{
      {"in plain view", [](ui::View&, ui::Button&) {}, "", true},
      {"covered by a strip drawn over it",
       [](ui::View& page, ui::Button&) {
         // The strip reaches down to y 40 and the button spans 10 to 50, so its middle and its
         // title lie underneath. At an alpha of 0.8 the strip already hides the text, unlike the
         // clear view in the last case.
         auto strip = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 40});
         strip->setBackgroundColor(ui::Color::blackColor().withAlpha(0.8));
         strip->setTag(3004);
         page.addSubview(strip);
       },
       "the view with tag 7 is covered by View (tag 3004)", false},
      {"clipped by its parent",
       [](ui::View& page, ui::Button& button) {
         // The box is 30 high and the button 40, with their tops level, so 30 of 40 points remain:
         // 75 %.
         auto box = std::make_shared<ui::View>(ui::Rect{0, 100, 320, 30});
         box->setClipsToBounds(true);
         page.addSubview(box);
         button.setFrame({10, 0, 100, 40});
         box->addSubview(button.shared_from_this());
       },
       "the view with tag 7 is clipped by its parent (75 % shown)", false},
      {"partly off screen", [](ui::View&, ui::Button& button) { button.setFrame({260, 10, 100, 40}); },
       "the view with tag 7 is partly off screen (60 % inside the window)", false},
      {"off screen", [](ui::View&, ui::Button& button) { button.setFrame({10, 600, 100, 40}); },
       "the view with tag 7 is off screen", false},
      {"in a hidden parent",
       [](ui::View& page, ui::Button& button) {
         // The button itself stays unhidden. Its parent's state alone must keep the driver from
         // finding it.
         auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100});
         box->setHidden(true);
         page.addSubview(box);
         box->addSubview(button.shared_from_this());
       },
       "no visible view with tag 7", false},
      {"in a transparent parent",
       [](ui::View& page, ui::Button& button) {
         auto box = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100});
         box->setAlpha(0);
         page.addSubview(box);
         box->addSubview(button.shared_from_this());
       },
       "no visible view with tag 7", false},
      {"outside the bounds of a parent that does not clip",
       [](ui::View& page, ui::Button& button) {
         // The box is only 10 high and does not clip, so the button is drawn in full but hangs 30
         // points below it. The title is seen, yet touches down there do not pass through the
         // parent.
         auto box = std::make_shared<ui::View>(ui::Rect{0, 100, 320, 10});
         page.addSubview(box);
         button.setFrame({10, 0, 100, 40});
         box->addSubview(button.shared_from_this());
       },
       "the view with tag 7 lies outside the bounds of View, where touches do not reach it", true},
      {"under a clear view that takes the touches",
       [](ui::View& page, ui::Button&) { page.addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 320, 200})); },
       "the view with tag 7 is covered by View", true},
  };
  for (const auto& scenario : cases) {
    SCOPED_TRACE(scenario.name);
    // All cases share one page. Anything left from the case before could cover the new button or
    // answer to tag 7 in its place.
    home->view()->removeAllSubviews();
    std::string taps;
    auto button = addButton(*home->view(), "站", 7, &taps);
    scenario.arrange(*home->view(), *button);

    const bool tapped = driver.tapTag(7);
    EXPECT_EQ(driver.lastError(), scenario.tapError);
    // Three accounts of the tap have to agree: the error is empty exactly when the driver reports
    // success, and only then has the action run, once.
    EXPECT_EQ(tapped, std::string(scenario.tapError).empty());
    EXPECT_EQ(taps, tapped ? "7 " : "");
    EXPECT_EQ(driver.isTextShown("站"), scenario.textShown);
  }
}

// A page with a long list whose bottom lies under a strip, as lists lie under the news ticker.
struct LongListPage : ui::TableViewDataSource, ui::TableViewDelegate {
  std::vector<int> selected;
  int numberOfRows(ui::TableView&, int) override { return 30; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
    auto cell = table.dequeueReusableCellWithIdentifier("row");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, "row");
    cell->textLabel()->setText("第" + std::to_string(path.row) + "行");
    return cell;
  }
  void didSelectRow(ui::TableView&, ui::IndexPath path) override { selected.push_back(path.row); }
};

TEST_F(DriverTest, ARowIsScrolledClearOfWhatCoversTheListBeforeItIsTouched) {
  auto page = std::make_shared<LongListPage>();
  // The table fills the 504 points of the page (568 less 64), and the strip added below covers its
  // last 40, from 464 on.
  auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 504});
  table->setDataSource(page);
  table->setDelegate(page);
  home->view()->addSubview(table);
  table->reloadData();
  auto strip = std::make_shared<ui::View>(ui::Rect{0, 464, 320, 40});
  strip->setBackgroundColor(ui::Color::blackColor());
  strip->setTag(3003);
  home->view()->addSubview(strip);

  // It is not enough to bring row 20 inside the table: it has to end above the strip. Row 2
  // follows, so that the list is also asked for a row further up.
  ASSERT_TRUE(driver.selectRow(0, 20)) << driver.lastError();
  ASSERT_TRUE(driver.selectRow(0, 2)) << driver.lastError();
  EXPECT_EQ(page->selected, (std::vector<int>{20, 2}));
  EXPECT_FALSE(driver.isTextShown("第29行"));

  // Without room below its end the last row stays under the strip.
  EXPECT_FALSE(driver.selectRow(0, 29));
  EXPECT_EQ(driver.lastError(), "row 29 of section 0 is covered by View (tag 3003)");
  // Scrolled as far as it goes, the list ends at y 504, under the strip. An inset equal to the
  // strip's height lets it travel 40 points further, and the last row then ends at 464.
  table->setContentInset({0, 0, 40, 0});
  ASSERT_TRUE(driver.selectRow(0, 29)) << driver.lastError();
  EXPECT_EQ(page->selected.back(), 29);
  EXPECT_TRUE(driver.isTextShown("第29行"));
}

// Records every change the field's keystrokes ask for.
struct KeystrokeLog : ui::TextFieldDelegate {
  std::vector<std::string> changes;
  bool textFieldShouldChangeCharacters(ui::TextField&, ui::TextRange range, const std::string& text) override {
    // An entry is the location and the new text, so a deletion, whose text is empty, reads "2:".
    // The line break is written as a visible sign. Returning true lets each change through.
    changes.push_back(std::to_string(range.location) + ":" + (text == "\n" ? "⏎" : text));
    return true;
  }
};

TEST_F(DriverTest, TextFieldsAreTappedToEditAndClearedKeyByKey) {
  auto field = std::make_shared<ui::TextField>(ui::Rect{10, 10, 200, 30});
  field->setTag(5);
  auto log = std::make_shared<KeystrokeLog>();
  field->setDelegate(log);
  home->view()->addSubview(field);

  // The field has no focus yet, so typing has to begin with a tap. The delegate also accepts the
  // line break, which becomes the third character, and clearing therefore takes three deletions,
  // from location 2 back to 0.
  ASSERT_TRUE(driver.typeText(5, "新街\n")) << driver.lastError();
  EXPECT_TRUE(field->isFirstResponder());
  ASSERT_TRUE(driver.clearText(5)) << driver.lastError();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(log->changes, (std::vector<std::string>{"0:新", "1:街", "2:⏎", "2:", "1:", "0:"}));

  // A field under another view cannot be tapped into.
  field->resignFirstResponder();
  home->view()->addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 320, 100}));
  EXPECT_FALSE(driver.typeText(5, "a"));
  EXPECT_EQ(driver.lastError(), "the text field with tag 5 is covered by View");
}

TEST_F(DriverTest, ActionsRunTheWorkTheyMakeDue) {
  std::string taps;
  auto button = addButton(*home->view(), "刷新", 9, &taps);
  bool ran = false;
  // The action only posts the work. That it has run by the time tapTag returns, with no call to
  // the loop in this test, shows that the driver runs what an action makes due.
  button->addAction([&](ui::Control&) { loop().post([&] { ran = true; }); });
  ASSERT_TRUE(driver.tapTag(9));
  EXPECT_TRUE(ran);
}

}  // namespace
