/*
 * Checks the two answers that tell whether a window needs drawing again: a revision that differs
 * after a visible change, and movesOn, which says whether something in the window moves by itself.
 * The tests draw the page through the real renderer, note the revision, make a change and compare.
 * The revision is noted after the drawing, so that whatever the drawing itself touched is already
 * counted.
 */
#include "UiFixture.h"
#include "ui/ActivityIndicator.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/DisplayChanges.h"
#include "ui/Label.h"
#include "ui/MarqueeLabel.h"
#include "ui/NavigationController.h"
#include "ui/Renderer.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ui::DisplayChanges;
using ui::Rect;

// A page of the usual furniture: a list of rows, a label, a button, a
// text field and a spinner that is not running.
class ListPage : public ui::ViewController, public ui::TableViewDataSource {
 public:
  // These stay null until viewDidLoad has run. The fixture shows and draws the page first, so test
  // bodies may use them directly.
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::Label> label;
  std::shared_ptr<ui::Button> button;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<ui::ActivityIndicator> spinner;

  int numberOfRows(ui::TableView&, int) override { return 30; }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& view, ui::IndexPath path) override {
    auto cell = view.dequeueReusableCellWithIdentifier("row");
    if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCell::Style::Default, "row");
    // The text is set on reused cells too, since a dequeued cell may still carry the text of
    // another row.
    cell->textLabel()->setText("row " + std::to_string(path.row));
    return cell;
  }

 protected:
  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(Rect{0, 100, 320, 400});
    // shared_from_this needs a page that a shared_ptr already owns, so this cannot move into the
    // constructor and the page must be created with make_shared. The cast leads back from the base
    // type to the data source.
    table->setDataSource(std::static_pointer_cast<ListPage>(shared_from_this()));
    label = std::make_shared<ui::Label>(Rect{10, 10, 300, 20});
    label->setText("新街口");
    button = std::make_shared<ui::Button>(Rect{10, 40, 100, 30});
    button->setTitle("刷新");
    field = std::make_shared<ui::TextField>(Rect{120, 40, 190, 30});
    spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::Gray);
    for (const auto& part : std::vector<std::shared_ptr<ui::View>>{table, label, button, field, spinner})
      view()->addSubview(part);
    table->reloadData();
  }
};

class DisplayChangesTest : public UiFixture {
 protected:
  DisplayChangesTest() {
    page = std::make_shared<ListPage>();
    navigation = std::make_shared<ui::NavigationController>(page);
    show(navigation);
    draw();
  }

  // Draws the window as the live window does, and tells the revision the
  // drawing left.
  std::uint64_t draw() {
    // The pixels are thrown away. What counts is that the renderer walks the tree and may touch
    // the revision.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 568);
    cairo_t* cr = cairo_create(surface);
    ui::Renderer::render(cr, *window);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return DisplayChanges::revision();
  }

  std::shared_ptr<ListPage> page;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(DisplayChangesTest, AnIdleTreeStaysCleanThroughDrawingsAndTime) {
  const std::uint64_t drawn = draw();
  advance(5);
  EXPECT_EQ(draw(), drawn) << "drawing an unchanged tree changed it";
  EXPECT_EQ(DisplayChanges::revision(), drawn);
  // The page does contain a spinner, but it has not been started.
  EXPECT_FALSE(DisplayChanges::movesOn(*window));

  // Setting what is already shown is no change either.
  page->label->setHidden(false);
  page->label->setFrame(page->label->frame());
  page->label->setAlpha(1);
  page->table->setContentOffset(page->table->contentOffset());
  EXPECT_EQ(DisplayChanges::revision(), drawn);
}

TEST_F(DisplayChangesTest, EveryKindOfChangeMarksTheWindow) {
  // Focus is gained before the loop, so the typing case measures the inserted text and not the
  // start of editing.
  ASSERT_TRUE(page->field->becomeFirstResponder());
  // The cases run in this order on one page and their effects add up. The label is taken out of
  // the page near the end, so a new case that needs it in the window belongs before "subview
  // removed".
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"text", [&] { page->label->setText("鼓楼"); }},
      {"hidden", [&] { page->button->setHidden(true); }},
      {"alpha", [&] { page->label->setAlpha(0.5); }},
      {"colour", [&] { page->label->setBackgroundColor(ui::Color::grayColor()); }},
      {"frame", [&] { page->button->setFrame({20, 40, 100, 30}); }},
      {"title", [&] { page->button->setTitle("关闭"); }},
      {"highlight", [&] { page->button->setHighlighted(true); }},
      {"typing", [&] { page->field->insertText("站"); }},
      {"scrolling", [&] { page->table->setContentOffset({0, 44}); }},
      {"reload", [&] { page->table->reloadData(); }},
      {"subview added", [&] { page->view()->addSubview(std::make_shared<ui::View>(Rect{0, 0, 5, 5})); }},
      {"subview removed", [&] { page->label->removeFromSuperview(); }},
      {"spinner started", [&] { page->spinner->startAnimating(); }},
      {"alert", [&] { ui::AlertView::make("温馨提示", "您是否关闭已设置的到站提醒", {}, "取消", {"是"})->show(); }},
  };
  for (const auto& [name, change] : changes) {
    // A fresh drawing before each change gives a new baseline, so no case can pass on the change
    // made by the one before it.
    const std::uint64_t before = draw();
    change();
    EXPECT_NE(DisplayChanges::revision(), before) << name;
  }
}

TEST_F(DisplayChangesTest, OnlyAShownSpinnerOrRunningMarqueeMovesTheWindow) {
  page->spinner->startAnimating();
  EXPECT_TRUE(DisplayChanges::movesOn(*window));
  page->spinner->stopAnimating();
  EXPECT_FALSE(DisplayChanges::movesOn(*window));

  // A spinner off the window, or under a hidden view, is not seen turning.
  auto loose = std::make_shared<ui::ActivityIndicator>();
  // This spinner runs from here on and is never stopped. Only where it stands changes the answer:
  // no parent, then in the page, then under a hidden view.
  loose->startAnimating();
  EXPECT_FALSE(DisplayChanges::movesOn(*window));
  page->view()->addSubview(loose);
  EXPECT_TRUE(DisplayChanges::movesOn(*window));
  page->view()->setHidden(true);
  EXPECT_FALSE(DisplayChanges::movesOn(*window));
  page->view()->setHidden(false);
  loose->removeFromSuperview();
  // The spinner is released while still running, so a count of started spinners that missed its
  // destruction would show up in the next line.
  loose.reset();
  EXPECT_FALSE(DisplayChanges::movesOn(*window)) << "a spinner that is gone";

  auto marquee = std::make_shared<ui::MarqueeLabel>(Rect{0, 0, 100, 20});
  marquee->setText("短");
  page->view()->addSubview(marquee);
  EXPECT_FALSE(DisplayChanges::movesOn(*window)) << "a text that fits stands still";
  // Setting a text too long for the 100 points is enough to start the marquee. No separate start
  // call is needed.
  marquee->setText("一条很长很长很长很长的新闻标题在这里滚动");
  EXPECT_TRUE(DisplayChanges::movesOn(*window));
}

}  // namespace
