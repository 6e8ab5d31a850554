/*
 * Plays finger positions frame by frame into a window and checks what the gesture recognisers,
 * scroll views, buttons and plain views make of them. Most sequences go through play(), which puts
 * the fingers down, lets time pass between moves and lifts them; some tests use the driver or hold
 * a dispatcher themselves to look in the middle of a sequence. Logs attached as actions record
 * each recogniser's states, and a logging view records the touch phases it hears. Together they
 * show which recogniser wins a sequence, what the views under it are told, and that vanished
 * targets and views are left alone.
 */
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/LongPressGestureRecognizer.h"
#include "ui/PanGestureRecognizer.h"
#include "ui/PinchGestureRecognizer.h"
#include "ui/ScrollView.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using ui::Point;
using ui::Rect;
using State = ui::GestureRecognizerState;
using Frames = std::vector<std::vector<Point>>;

// Records the state a recogniser is in at each of its actions.
struct StateLog {
  std::vector<State> states;
  void attach(ui::GestureRecognizer& recognizer) {
    // The action keeps this log's address, so the log must neither move nor go away while the
    // recogniser can still receive touches.
    recognizer.addAction([this](ui::GestureRecognizer& sender) { states.push_back(sender.state()); });
  }
};

// A view that notes the phases of the touches it hears.
class TouchLogView : public ui::View {
 public:
  using View::View;
  std::vector<ui::TouchPhase> phases;
  // Each call adds one entry, the phase of the first touch in the list, however many fingers there
  // are.
  void touchesBegan(const ui::TouchList& t) override { phases.push_back(t.front().phase); }
  void touchesMoved(const ui::TouchList& t) override { phases.push_back(t.front().phase); }
  void touchesEnded(const ui::TouchList& t) override { phases.push_back(t.front().phase); }
  void touchesCancelled(const ui::TouchList& t) override { phases.push_back(t.front().phase); }
};

class GestureRecognizerTest : public UiFixture {
 protected:
  GestureRecognizerTest() {
    page = std::make_shared<ui::View>(ui::Window::screenBounds());
    window->addSubview(page);
    // The area covers window y 100 to 400, so a window point's y is 100 more than its y in the
    // area; below 400 only the page is hit.
    area = std::make_shared<TouchLogView>(Rect{0, 100, 320, 300});
    page->addSubview(area);
  }

  // The fingers go down at the first frame, move through the others with
  // the time between frames, and lift.
  void play(const Frames& frames, double secondsBetween = 0.1) {
    // Each sequence gets a dispatcher of its own, and frames must hold at least one frame. Time
    // passes before each move, so the fingers rest at the previous frame meanwhile, and they lift
    // right after the last one: three frames 0.3 s apart make a touch of 0.6 s, a single frame one
    // of no length.
    ui::TouchDispatcher touches(window);
    ASSERT_TRUE(touches.begin(frames.front()));
    for (std::size_t at = 1; at < frames.size(); ++at) {
      advance(secondsBetween);
      touches.move(frames[at]);
    }
    touches.end();
  }

  std::shared_ptr<ui::View> page;
  std::shared_ptr<TouchLogView> area;
};

TEST_F(GestureRecognizerTest, EachRecognizerFollowsItsGestureThroughItsStates) {
  using Make = std::function<std::shared_ptr<ui::GestureRecognizer>()>;
  const Make tap = [] { return std::make_shared<ui::TapGestureRecognizer>(); };
  const Make press = [] { return std::make_shared<ui::LongPressGestureRecognizer>(); };
  const Make pan = [] { return std::make_shared<ui::PanGestureRecognizer>(); };
  const Make pinch = [] { return std::make_shared<ui::PinchGestureRecognizer>(); };
  struct Case {
    const char* name;
    // A factory rather than a recogniser, so that each case starts with a fresh one.
    Make make;
    Frames frames;
    double secondsBetween;
    std::vector<State> states;
  };
  const std::vector<Point> still{{100, 200}};
  const std::vector<Point> apart{{50, 200}, {150, 200}};
  // The presses show the timing: one held for 0.3 s has not begun, one held for 0.6 s has. A
  // finger that moves 20 points at 0.3 s therefore ends the press's chance, even though it then
  // rests until 0.6 s; the same move at 0.6 s only adds a Changed. For the pan, a move of (3, 2)
  // is too short to begin, while 10 points are enough, and that first move is reported as Began,
  // not Changed.
  const Case cases[] = {
      {"tap", tap, {still, still}, 0.1, {State::Ended}},
      {"tap that wanders off", tap, {still, {{100, 220}}}, 0.1, {}},
      {"tap with two fingers", tap, {apart}, 0.1, {}},
      {"press held long enough", press, {still, still, still}, 0.3, {State::Began, State::Ended}},
      {"press that moves once begun", press, {still, still, {{100, 220}}}, 0.3,
       {State::Began, State::Changed, State::Ended}},
      {"press lifted early", press, {still, still}, 0.3, {}},
      {"press that moves first", press, {still, {{100, 220}}, {{100, 220}}}, 0.3, {}},
      {"pan within the slop", pan, {still, {{103, 202}}}, 0.1, {}},
      {"pan", pan, {still, {{110, 200}}, {{120, 200}}, {{130, 200}}}, 0.1,
       {State::Began, State::Changed, State::Changed, State::Ended}},
      {"pinch with one finger", pinch, {still, {{150, 200}}}, 0.1, {}},
      {"pinch", pinch, {apart, {{40, 200}, {160, 200}}, {{30, 200}, {170, 200}}}, 0.1,
       {State::Began, State::Changed, State::Ended}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto recognizer = c.make();
    StateLog log;
    log.attach(*recognizer);
    area->addGestureRecognizer(recognizer);
    play(c.frames, c.secondsBetween);
    EXPECT_EQ(log.states, c.states);
    EXPECT_EQ(recognizer->state(), State::Possible) << "ready for the next sequence";
    // Left on the area, this recogniser would compete with the next case's for the same touches.
    area->removeGestureRecognizer(*recognizer);
    EXPECT_EQ(recognizer->view(), nullptr);
  }
}

TEST_F(GestureRecognizerTest, PanTellsTranslationAndVelocityAndPinchItsScale) {
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  Point translation;
  Point velocity;
  Point location;
  // The action runs at every state, so after play() the variables hold the values from the last
  // one, Ended. The pan is captured by reference; a copy of the shared pointer inside its own
  // action would keep it alive for good.
  pan->addAction([&](ui::GestureRecognizer&) {
    translation = pan->translationInView(area.get());
    velocity = pan->velocityInView(area.get());
    location = pan->locationInView(area.get());
  });
  area->addGestureRecognizer(pan);
  play({{{100, 200}}, {{110, 190}}, {{120, 180}}, {{130, 160}}});
  // Measured from the first touch to the last: 130 - 100 and 160 - 200.
  EXPECT_EQ(translation, (Point{30, -40}));
  EXPECT_NEAR(velocity.x, 100, 1e-6);  // 10 points in the last 0.1 s
  EXPECT_NEAR(velocity.y, -200, 1e-6);
  EXPECT_EQ(location, (Point{130, 60})) << "in the area's own coordinates";
  area->removeGestureRecognizer(*pan);

  auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
  std::vector<double> scales;
  pinch->addAction([&](ui::GestureRecognizer&) { scales.push_back(pinch->scale()); });
  area->addGestureRecognizer(pinch);
  play({{{100, 200}, {200, 200}}, {{75, 200}, {225, 200}}, {{50, 200}, {250, 200}}});
  // The fingers start 100 points apart, then stand 150 and 200 apart. The lift sends a third
  // action with the scale unchanged, hence the second 2.
  EXPECT_EQ(scales, (std::vector<double>{1.5, 2, 2}));
  EXPECT_NEAR(pinch->velocity(), 5, 1e-6) << "half the spread again in 0.1 s";
}

TEST_F(GestureRecognizerTest, TheFirstToRecogniseTakesTheSequenceAndTheViewsTouches) {
  auto outer = std::make_shared<ui::PanGestureRecognizer>();
  auto inner = std::make_shared<ui::LongPressGestureRecognizer>();
  StateLog outerLog;
  StateLog innerLog;
  outerLog.attach(*outer);
  innerLog.attach(*inner);
  page->addGestureRecognizer(outer);
  area->addGestureRecognizer(inner);

  // At 0.3 s the finger has moved 2 points, too little for either recogniser, so the view still
  // hears Moved. The press begins before 0.6 s is up, which cancels the view's touches. The 3 and
  // 40 point positions then reach the press as two changes, and the pan gets nothing although 40
  // points would have been enough for it.
  play({{{100, 200}}, {{100, 202}}, {{100, 203}}, {{100, 240}}}, 0.3);
  EXPECT_EQ(innerLog.states, (std::vector<State>{State::Began, State::Changed, State::Changed, State::Ended}));
  EXPECT_TRUE(outerLog.states.empty()) << "the long press began first";
  EXPECT_EQ(area->phases, (std::vector<ui::TouchPhase>{ui::TouchPhase::Began, ui::TouchPhase::Moved,
                                                       ui::TouchPhase::Cancelled}));

  area->phases.clear();
  // The same finger path played faster: only 0.2 s pass before the long move, too short for the
  // press, so this time the pan on the outer view takes the sequence.
  play({{{100, 200}}, {{100, 203}}, {{100, 240}}}, 0.1);
  EXPECT_EQ(outerLog.states, (std::vector<State>{State::Began, State::Ended}));
  EXPECT_EQ(area->phases, (std::vector<ui::TouchPhase>{ui::TouchPhase::Began, ui::TouchPhase::Moved,
                                                       ui::TouchPhase::Cancelled}));

  // A recogniser that leaves the view's touches alone.
  outer->setCancelsTouchesInView(false);
  area->phases.clear();
  play({{{100, 200}}, {{100, 240}}}, 0.1);
  // The pan still has its 40 points to begin with, but the view now hears the sequence to its
  // natural end.
  EXPECT_EQ(area->phases, (std::vector<ui::TouchPhase>{ui::TouchPhase::Began, ui::TouchPhase::Moved,
                                                       ui::TouchPhase::Ended}));
}

TEST_F(GestureRecognizerTest, AScrollViewPansOnlyTheWayItScrollsAndLeavesTheOtherWayToItsParent) {
  auto list = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 300});
  list->setContentSize({320, 900});
  auto pager = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 100});
  pager->setContentSize({960, 100});
  pager->setPagingEnabled(true);
  pager->setBounces(false);
  list->addSubview(pager);
  area->addSubview(list);

  // The point lies on the pager, which covers window y 100 to 200 inside the list, so both scroll
  // views could take the drag and its main direction decides.
  ASSERT_TRUE(driver.drag({160, 150}, {-200, 10}));
  // The finger moved 200 points, more than half of a 320 point page, so the pager settles on the
  // second page rather than at 200.
  EXPECT_EQ(pager->contentOffset(), (Point{320, 0})) << "onto the nearest page";
  EXPECT_EQ(list->contentOffset(), (Point{0, 0}));

  ASSERT_TRUE(driver.drag({160, 150}, {10, -200}));
  EXPECT_EQ(list->contentOffset(), (Point{0, 200}));
  EXPECT_EQ(pager->contentOffset(), (Point{320, 0}));

  list->setScrollEnabled(false);
  // The pager is still enabled, but its content is no taller than itself, so it doesn't take a
  // vertical drag in the list's place.
  EXPECT_FALSE(driver.drag({160, 150}, {0, 100}));
  EXPECT_NE(driver.lastError().find("drag"), std::string::npos);
}

TEST_F(GestureRecognizerTest, AButtonKeepsItsTapFromATapAboveItButLosesItToADrag) {
  auto list = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 300});
  list->setContentSize({320, 900});
  area->addSubview(list);
  auto button = std::make_shared<ui::Button>(Rect{20, 20, 100, 44});
  int taps = 0;
  button->addAction([&](ui::Control&) { ++taps; });
  list->addSubview(button);
  auto pageTap = std::make_shared<ui::TapGestureRecognizer>();
  StateLog pageTaps;
  pageTaps.attach(*pageTap);
  page->addGestureRecognizer(pageTap);

  // In the window the button covers x 20 to 120 and y 120 to 164, so this point is on it and also
  // on the page with its tap recogniser.
  EXPECT_TRUE(driver.tapAt({50, 140}));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(pageTaps.states.empty());
  EXPECT_TRUE(driver.tapAt({300, 500})) << "outside the button the page's tap recogniser takes it";
  EXPECT_EQ(pageTaps.states, std::vector<State>{State::Ended});

  ui::TouchDispatcher touches(window);
  ASSERT_TRUE(touches.begin({{50, 140}}));
  EXPECT_TRUE(button->isHighlighted());
  touches.move({{50, 100}});
  EXPECT_FALSE(button->isHighlighted()) << "a drag is no tap";
  // The finger comes back onto the button before it lifts, which must not revive the tap: the
  // list's pan keeps the sequence once it has begun.
  touches.move({{50, 140}});
  touches.end();
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(touches.wasHandled());
  EXPECT_EQ(touches.recognizer(), list->panGestureRecognizer());
}

TEST_F(GestureRecognizerTest, NothingCallsIntoAGoneTargetOrAGoneView) {
  struct Page {
    int pans = 0;
    void panned() { ++pans; }
  };
  auto owner = std::make_shared<Page>();
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  pan->addTarget(owner, &Page::panned);
  area->addGestureRecognizer(pan);
  play({{{100, 200}}, {{100, 240}}});
  EXPECT_EQ(owner->pans, 2);  // began and ended
  std::weak_ptr<Page> gone = owner;
  owner.reset();
  EXPECT_TRUE(gone.expired()) << "the recogniser does not keep its target";
  // There is nothing left to count here; the check is that the pan can begin and end again without
  // calling into the destroyed page.
  play({{{100, 200}}, {{100, 240}}});

  // The view goes away in the middle of a sequence.
  ui::TouchDispatcher touches(window);
  ASSERT_TRUE(touches.begin({{100, 200}}));
  std::weak_ptr<ui::View> view = area;
  // The superview and the fixture hold the area, and both let go while the finger is still down.
  // That the view then expires shows that the dispatcher doesn't keep it alive during a sequence.
  // The pan survives through the test's own pointer and reports no view.
  area->removeFromSuperview();
  area.reset();
  EXPECT_TRUE(view.expired());
  EXPECT_EQ(pan->view(), nullptr);
  // A move of 60 points would begin the pan if its view were still there, so wasHandled() staying
  // false shows that the sequence died with the view.
  touches.move({{100, 260}});
  touches.end();
  EXPECT_FALSE(touches.wasHandled());
}

}  // namespace
