/*
 * Drives a page's gestures through the whole path, from the test driver or a parsed script,
 * through the recognisers on the page's views, to the page's own callbacks. The callbacks leave
 * their results in the page's public fields, and the tests compare those with the finger movements
 * they asked for. The fixture shows the page inside a navigation controller and only then wires
 * the targets, because the views must exist first. The last test drops the page but keeps its
 * card, to check that recognisers outlive their target without calling it.
 */
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/LongPressGestureRecognizer.h"
#include "ui/NavigationController.h"
#include "ui/PanGestureRecognizer.h"
#include "ui/PinchGestureRecognizer.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Point;
using ui::Rect;
using State = ui::GestureRecognizerState;

// A page with a list, a card the rider moves with a finger and zooms with
// two (as a map is panned and zoomed), a long press on the card and a
// button. Its recognisers call back into the page through weak targets.
class CardPage : public ui::ViewController, public ui::ScrollViewDelegate {
 public:
  static constexpr int kListTag = 1;
  static constexpr int kCardTag = 2;
  static constexpr int kButtonTag = 3;

  void viewDidLoad() override {
    // Below the 64-point bar: the list spans window y 64 to 264, the card
    // 300 to 400 and the button 500 to 544.
    list = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 200});
    list->setTag(kListTag);
    list->setContentSize({320, 1000});
    view()->addSubview(list);
    card = std::make_shared<ui::View>(Rect{60, 236, 200, 100});
    card->setTag(kCardTag);
    view()->addSubview(card);
    button = std::make_shared<ui::Button>(Rect{0, 436, 100, 44});
    button->setTag(kButtonTag);
    view()->addSubview(button);
  }

  // Wired once the page is held by a shared pointer, as pages wire their targets.
  void wire() {
    // shared_from_this() throws when no shared pointer owns the page, so this can't move into the
    // constructor.
    auto self = std::static_pointer_cast<CardPage>(shared_from_this());
    list->setDelegate(std::weak_ptr<ui::ScrollViewDelegate>(self));
    auto pan = std::make_shared<ui::PanGestureRecognizer>();
    pan->addTarget(self, &CardPage::moveCard);
    card->addGestureRecognizer(pan);
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
    pinch->addTarget(self, &CardPage::zoomCard);
    card->addGestureRecognizer(pinch);
    auto press = std::make_shared<ui::LongPressGestureRecognizer>();
    press->addTarget(self, &CardPage::pressCard);
    card->addGestureRecognizer(press);
    button->addTarget(self, &CardPage::buttonTapped);
  }

  void moveCard(ui::PanGestureRecognizer& pan) {
    // The translation counts from where the finger went down, not from the last call. The centre
    // is therefore kept once at the start and the whole translation added to it each time; adding
    // to the current centre would count earlier moves again.
    if (pan.state() == State::Began) cardStart = card->center();
    const Point moved = pan.translationInView(view().get());
    card->setCenter({cardStart.x + moved.x, cardStart.y + moved.y});
    // The velocity is kept only at the lift, so a test sees the speed the finger had when it let
    // go.
    if (pan.state() == State::Ended) releaseVelocity = pan.velocityInView(view().get());
  }
  void zoomCard(ui::PinchGestureRecognizer& pinch) {
    // A pinch's scale starts again from 1 in each gesture, so it multiplies the zoom the gesture
    // began with: after a zoom of 2, a pinch by 0.25 gives 0.5.
    if (pinch.state() == State::Began) zoomStart = zoom;
    zoom = zoomStart * pinch.scale();
    pinchCentre = pinch.locationInView(card.get());
  }
  void pressCard(ui::LongPressGestureRecognizer& press) { presses.push_back(press.state()); }
  void buttonTapped() { ++buttonTaps; }

  void scrollViewWillBeginDragging(ui::ScrollView&) override { ++listDrags; }

  std::shared_ptr<ui::ScrollView> list;
  std::shared_ptr<ui::View> card;
  std::shared_ptr<ui::Button> button;
  Point cardStart;
  Point releaseVelocity;
  double zoom = 1;
  double zoomStart = 1;
  Point pinchCentre;
  std::vector<State> presses;
  int buttonTaps = 0;
  int listDrags = 0;
};

class GesturePageTest : public UiFixture {
 protected:
  GesturePageTest() {
    page = std::make_shared<CardPage>();
    navigation = std::make_shared<ui::NavigationController>(page);
    show(navigation);
    // This must follow show(): wire() dereferences the list, card and button, which stay null
    // until viewDidLoad() has made them.
    page->wire();
  }

  std::optional<script::ScriptFailure> run(const std::string& script) {
    script::ScriptRunner runner;
    return runner.run(script::ScriptParser::parse(script));
  }

  std::shared_ptr<CardPage> page;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(GesturePageTest, DragsTheListByItsPanAndTheCardByThePagesOwn) {
  ASSERT_TRUE(driver.dragTag(CardPage::kListTag, {0, -300})) << driver.lastError();
  EXPECT_EQ(page->list->contentOffset(), (Point{0, 300}));
  EXPECT_EQ(page->listDrags, 1);
  // The content ends at offset 1000 - 200 = 800. From 300 this drag asks for 1200, so the list is
  // pulled past its end and has to come back.
  ASSERT_TRUE(driver.drag({160, 200}, {0, -900}));
  EXPECT_EQ(page->list->contentOffset(), (Point{0, 800})) << "springs back to the end of the content";

  const Point before = page->card->center();
  ASSERT_TRUE(driver.dragTag(CardPage::kCardTag, {40, -60}, 0.5)) << driver.lastError();
  // The card follows the full distance, with nothing lost to the movement the pan needs before it
  // begins: the centre goes from (160, 286) to (200, 226).
  EXPECT_EQ(page->card->center(), (Point{before.x + 40, before.y - 60}));
  EXPECT_NEAR(page->releaseVelocity.x, 80, 1e-6) << "4 points each 0.05 s";
  EXPECT_NEAR(page->releaseVelocity.y, -120, 1e-6);
  EXPECT_EQ(page->list->contentOffset(), (Point{0, 800})) << "the card's drag moves no list";
}

TEST_F(GesturePageTest, PinchesAndLongPressesTheCard) {
  ASSERT_TRUE(driver.pinchTag(CardPage::kCardTag, 2)) << driver.lastError();
  EXPECT_DOUBLE_EQ(page->zoom, 2);
  EXPECT_EQ(page->pinchCentre, (Point{100, 50})) << "around the card's centre";
  // The driver takes window points, while the card's own frame is relative to the page's view
  // below the bar, hence frameInWindow().
  ASSERT_TRUE(driver.pinch(page->card->frameInWindow().center(), 0.25));
  EXPECT_DOUBLE_EQ(page->zoom, 0.5);

  ASSERT_TRUE(driver.longPressTag(CardPage::kCardTag)) << driver.lastError();
  EXPECT_EQ(page->presses, (std::vector<State>{State::Began, State::Ended}));
  EXPECT_FALSE(driver.longPressTag(CardPage::kCardTag, 0.2)) << "lifted before the press begins";
  EXPECT_FALSE(driver.pinchTag(CardPage::kListTag, 2)) << "a list takes no pinch";
  // Neither refused gesture has reached the page: the zoom is still 2 * 0.25 from the pinch before
  // them.
  EXPECT_EQ(page->zoom, 0.5);
}

TEST_F(GesturePageTest, AScriptTapsAPointAndMakesEveryGesture) {
  const auto failure = run(
      "tap point=50,522\n"
      "drag tag=1 by=0,-200\n"
      "drag point=160,350 by=-20,0 duration=0.1\n"
      "pinch tag=2 scale=3\n"
      "long-press tag=2\n"
      "tap point=300,560\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 6);
  EXPECT_EQ(failure->reason, "nothing under the point takes taps");
  EXPECT_EQ(page->buttonTaps, 1);
  EXPECT_EQ(page->list->contentOffset(), (Point{0, 200}));
  EXPECT_EQ(page->card->center(), (Point{140, 286}));
  EXPECT_DOUBLE_EQ(page->zoom, 3);
  EXPECT_EQ(page->presses.back(), State::Ended);
}

TEST_F(GesturePageTest, AReleasedPageHearsNothingFromTheRecognisersOfItsViews) {
  auto card = page->card;
  std::weak_ptr<CardPage> gone = page;
  navigation.reset();
  page.reset();
  // The window still shows the old navigation controller, which holds the page, so dropping the
  // two members is not enough; showing another controller lets go of it.
  show(std::make_shared<ui::ViewController>());
  ASSERT_TRUE(gone.expired()) << "the recognisers hold the page weakly";
  window->addSubview(card);  // the card outlives its page

  const Point before = card->center();
  EXPECT_TRUE(driver.dragTag(CardPage::kCardTag, {40, 0})) << "the pan still takes the drag";
  EXPECT_EQ(card->center(), before) << "but its target is gone: nothing moves the card";
  // The driver's answer tells that a recogniser took the gesture, not that a target heard of it.
  EXPECT_TRUE(driver.pinchTag(CardPage::kCardTag, 2));
}

}  // namespace
