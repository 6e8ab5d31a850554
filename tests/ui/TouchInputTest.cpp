/*
 * Feeds mouse presses, moves, wheel notches and zoom notches into the desktop input and checks the
 * touches and gestures they become. A scrolling list with a button fills the top of the window and
 * a view with a pinch recognizer the rest, so the pointer's position decides who reacts. The
 * recognizer's action records its states and latest scale, and the clock is advanced by hand to
 * let a pinch run out.
 */
#include "UiFixture.h"
#include "desktop/TouchInput.h"
#include "ui/Button.h"
#include "ui/PinchGestureRecognizer.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ui::Point;
using ui::Rect;
using State = ui::GestureRecognizerState;

// The window's pointer on a list holding a button, beside a view that zooms.
class TouchInputTest : public UiFixture {
 protected:
  TouchInputTest() {
    list = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 300});
    // Content of 900 points in a frame of 300 leaves 600 to scroll, more than the tests use.
    list->setContentSize({320, 900});
    window->addSubview(list);
    button = std::make_shared<ui::Button>(Rect{20, 20, 100, 44});
    button->addAction([this](ui::Control&) { ++taps; });
    list->addSubview(button);
    zoomable = std::make_shared<ui::View>(Rect{0, 300, 320, 268});
    window->addSubview(zoomable);
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addAction([this](ui::GestureRecognizer& sender) {
      pinches.push_back(sender.state());
      scale = static_cast<ui::PinchGestureRecognizer&>(sender).scale();
    });
    zoomable->addGestureRecognizer(pinch);
  }

  desktop::TouchInput input;
  std::shared_ptr<ui::ScrollView> list;
  std::shared_ptr<ui::Button> button;
  std::shared_ptr<ui::View> zoomable;
  int taps = 0;
  std::vector<State> pinches;
  double scale = 1;
};

TEST_F(TouchInputTest, AClickTapsAndAPressedDragScrollsTheList) {
  input.press({50, 40});
  EXPECT_TRUE(button->isHighlighted());
  // The pointer has moved by 2 and 1 points since the press, which still counts as a tap.
  input.release({52, 41});
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(button->isHighlighted());

  input.press({50, 40});
  input.move({50, 20});
  // From y 40 to y -60 the pointer travels 100 points upwards, and the list must scroll by all of
  // it, including the part beyond the window's edge.
  input.move({50, -60});
  input.release({50, -60});
  EXPECT_EQ(taps, 1) << "a drag is no tap";
  EXPECT_EQ(list->contentOffset(), (Point{0, 100}));
  EXPECT_FALSE(input.isPressed());
}

TEST_F(TouchInputTest, TheWheelScrollsAndWithCtrlPinchesUntilTheNotchesStop) {
  input.wheel({160, 150}, 0, -2);
  EXPECT_EQ(list->contentOffset(), (Point{0, 2 * desktop::TouchInput::kWheelStep}));
  input.wheel({160, 400}, 0, -2);
  EXPECT_EQ(list->contentOffset(), (Point{0, 2 * desktop::TouchInput::kWheelStep})) << "no list under the pointer";

  input.zoom({160, 400}, 1);
  input.zoom({160, 400}, 1);
  EXPECT_TRUE(input.isPinching());
  EXPECT_EQ(pinches, (std::vector<State>{State::Began, State::Changed}));
  EXPECT_NEAR(scale, desktop::TouchInput::kZoomStep * desktop::TouchInput::kZoomStep, 1e-9);
  advance(desktop::TouchInput::kPinchPause / 2);
  input.zoom({160, 400}, -1);
  // This is 1.4 pauses after the second notch but only 0.9 after the third, so the pinch lasts
  // only if a notch starts the pause anew.
  advance(desktop::TouchInput::kPinchPause * 0.9);
  EXPECT_TRUE(input.isPinching()) << "a notch came within the pause";
  advance(desktop::TouchInput::kPinchPause);
  EXPECT_FALSE(input.isPinching());
  EXPECT_EQ(pinches.back(), State::Ended);
  // Two notches in and one out leave a single step: the step squared, divided by the step.
  EXPECT_NEAR(scale, desktop::TouchInput::kZoomStep, 1e-9);
}

}  // namespace
