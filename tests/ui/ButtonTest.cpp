/*
 * Tests a button by itself, with no window or loop: which title a state shows, how targets are
 * held and what a disabled button does. performTap runs the actions before it returns, so their
 * effects can be checked right after the call.
 */
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Button;
using ui::ControlStateHighlighted;
using ui::ControlStateNormal;
using ui::ControlStateSelected;

TEST(ButtonTest, AStateWithoutItsOwnTitleFallsBackToSelectedThenNormal) {
  Button button;
  button.setTitle("收藏");
  button.setTitle("已收藏", ControlStateSelected);
  struct Case {
    unsigned state;
    const char* title;
  };
  // Neither the highlighted state nor the pair of bits has a title of its own. The pair contains
  // the selected bit and takes that title, while highlighted alone falls through to the normal
  // one.
  const Case cases[] = {
      {ControlStateNormal, "收藏"},
      {ControlStateHighlighted, "收藏"},
      {ControlStateSelected, "已收藏"},
      {ControlStateSelected | ControlStateHighlighted, "已收藏"},
  };
  for (const auto& c : cases) EXPECT_EQ(button.title(c.state), c.title) << c.state;

  EXPECT_EQ(button.currentTitle(), "收藏");
  button.setSelected(true);
  EXPECT_EQ(button.currentTitle(), "已收藏");
  EXPECT_EQ(button.displayedText(), "已收藏");
}

struct Page {
  int plain = 0;
  int withSender = 0;
  void goBack() { ++plain; }
  // Adding up the tags makes 104 prove two things: the method ran once, and the sender was the
  // tapped button.
  void btnAction(Button& sender) { withSender += sender.tag(); }
};

TEST(ButtonTest, TargetsAreHeldWeaklyAndSkippedOnceReleased) {
  auto button = std::make_shared<Button>();
  button->setTag(104);
  auto page = std::make_shared<Page>();
  button->addTarget(page, &Page::goBack);
  button->addTarget(std::weak_ptr<Page>(page), &Page::btnAction);

  button->performTap();
  EXPECT_EQ(page->plain, 1);
  EXPECT_EQ(page->withSender, 104);

  std::weak_ptr<Page> gone = page;
  page.reset();
  EXPECT_TRUE(gone.expired());  // the button did not keep the page alive
  button->performTap();        // and does not call into it
}

TEST(ButtonTest, ADisabledButtonSwallowsTheTapWithoutActing) {
  Button button;
  int taps = 0;
  button.addAction([&](ui::Control&) { ++taps; });
  button.setEnabled(false);
  // The tap counts as handled even though no action runs.
  EXPECT_TRUE(button.performTap());
  EXPECT_EQ(taps, 0);
  button.setEnabled(true);
  button.performTap();
  EXPECT_EQ(taps, 1);
}

}  // namespace
