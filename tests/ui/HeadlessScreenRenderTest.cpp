#include "PngPixels.h"
#include "RenderFixture.h"
#include "ui/HeadlessScreen.h"
#include "ui/Label.h"
#include "ui/ProgressOverlay.h"

#include <gtest/gtest.h>

namespace {

using ui::Color;

// A page of station names; a blocking request's wait begins after the
// page changed its list and put up an overlay, before any frame showed it.
class HeadlessScreenRenderTest : public RenderFixture {
 protected:
  HeadlessScreenRenderTest() {
    page = std::make_shared<ui::ViewController>();
    show(page);
    page->view()->setBackgroundColor(Color::white(245 / 255.0));
    for (int row = 0; row < 8; ++row) {
      auto name = std::make_shared<ui::Label>(ui::Rect{20, 100.0 + 40 * row, 280, 40});
      name->setFont(ui::Font::system(22));
      name->setText("红旗路青云街口" + std::to_string(row + 1));
      page->view()->addSubview(name);
      names.push_back(name);
    }
  }

  // The list a frame drew is replaced, unseen, by the page's next one.
  void changeListUnseen() {
    for (auto& name : names) name->setText("东风路望江街口");
  }

  // Pixels of the names left of the overlay's box that differ between the pictures.
  static int differingBesideTheBox(const PngPixels& one, const PngPixels& other) {
    int differing = 0;
    for (int y = 200; y < 840; y += 2) {
      for (int x = 40; x < 200; ++x) {
        const auto a = one.at(x, y);
        const auto b = other.at(x, y);
        differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
      }
    }
    return differing;
  }

  // The overlay's box, in the 2x picture: 100 points square at the window's centre.
  static constexpr int kBoxLeft = 220, kBoxTop = 468, kBoxSide = 200;

  std::shared_ptr<ui::ViewController> page;
  std::vector<std::shared_ptr<ui::Label>> names;
  ui::HeadlessScreen screen;
};

// While the loop is held the window shows its last whole frame: the list the
// rider saw, not the one the page has since built, under the overlay put up
// for the wait, whole and readable.
TEST_F(HeadlessScreenRenderTest, AWaitFrameShowsTheLastFrameWithTheNewOverlayWhole) {
  screen.frame();
  const PngPixels before(render("before.png"));
  changeListUnseen();
  auto overlay = ui::ProgressOverlay::showAddedTo(page->view(), false);
  overlay->setLabelText("请稍后...");
  const std::string waiting = outputPath("waiting.png");
  ASSERT_TRUE(screen.writeWaitFrame(waiting));
  const PngPixels held(waiting);
  ASSERT_TRUE(held.loaded());

  EXPECT_EQ(differingBesideTheBox(before, held), 0) << "the names beside the box are those of the last frame";

  const auto box = held.at(kBoxLeft + 10, kBoxTop + 10);
  EXPECT_LT(box.red, 80) << "the box is drawn";
  const int half = kBoxSide / 2;
  EXPECT_GT(held.countDifferent(kBoxLeft, kBoxTop + half, kBoxSide, half, box.red, box.green, box.blue), 100)
      << "its label";
  EXPECT_GT(held.countDifferent(kBoxLeft, kBoxTop, kBoxSide, half, box.red, box.green, box.blue), 100)
      << "its spinner";
  EXPECT_EQ(held.countDifferent(0, 0, 80, 80, 245, 245, 245), 0) << "no spinner at the page's corner";

  screen.frame();
  ASSERT_TRUE(screen.writeWaitFrame(waiting));
  EXPECT_GT(differingBesideTheBox(before, PngPixels(waiting)), 0) << "a frame drawn since shows the new list";
}

// The box is opaque: a list under it does not show through around its
// spinner and label, so it looks the same over any page.
TEST_F(HeadlessScreenRenderTest, TheOverlaysBoxHidesWhatLiesUnderIt) {
  for (auto& name : names) name->setFrame({0, name->frame().y(), 320, 40});
  auto overlay = ui::ProgressOverlay::showAddedTo(page->view(), false);
  overlay->setLabelText("请稍后...");
  const PngPixels png(render("overlay.png"));
  const auto box = png.at(kBoxLeft + 4, kBoxTop + 100);
  EXPECT_EQ(png.countDifferent(kBoxLeft + 2, kBoxTop + 20, 20, kBoxSide - 40, box.red, box.green, box.blue), 0)
      << "the box's edge beside its spinner and label is one colour";
}

}  // namespace
