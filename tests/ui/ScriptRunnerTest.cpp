/*
 * Runs whole scripts against a small home page and checks what they do, how they fail and how much
 * time they take. The text is parsed into commands, and the runner carries them out one by one
 * until one fails, giving back that line and its reason, or nothing when all went well. Time is
 * the loop's virtual clock, so waits of several seconds can be checked to a tiny fraction. The
 * page's buttons and fields, together with timers set by the tests, play the part of requests,
 * toasts and notifications.
 */
#include "BlockingWait.h"
#include "PageOpener.h"
#include "PngPixels.h"
#include "RunLoop.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "UiFixture.h"
#include "VirtualClock.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/LocalNotificationCenter.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

class QuietDelegate : public ui::ApplicationDelegate {
 public:
  bool didFinishLaunching(ui::Application&) override { return true; }
};

// Opens plain pages titled by their class, and remembers what it was asked.
class TitledPageOpener : public script::PageOpener {
 public:
  explicit TitledPageOpener(std::shared_ptr<ui::NavigationController> navigation)
      : navigation_(std::move(navigation)) {}
  bool open(const std::string& className, const Inputs& inputs, std::string& reason) override {
    // The inputs are kept before the class is checked, so a refused page leaves its inputs here as
    // well.
    lastInputs = inputs;
    if (className != "StationPage") {
      reason = "unknown page " + className;
      return false;
    }
    auto page = std::make_shared<ui::ViewController>();
    // The title is the station name when one is given and the class name otherwise, so a later
    // title check proves that the input arrived.
    page->setTitle(inputs.count("StationName") ? inputs.at("StationName").get<std::string>() : className);
    // Without animation the new page is on top at once, and the script's next line can look at it.
    navigation_->pushViewController(page, false);
    return true;
  }
  Inputs lastInputs;

 private:
  std::shared_ptr<ui::NavigationController> navigation_;
};

// A home page with a search button that reports a failure as a toast after
// a second, a field whose text is echoed into a label, and an alert button.
class ScriptRunnerTest : public UiFixture {
 protected:
  ScriptRunnerTest() {
    // The application is launched before any page is shown, since the scripts move its state and
    // read its toasts.
    ui::Application::shared().launch(std::make_shared<QuietDelegate>());
    home = std::make_shared<ui::ViewController>();
    home->setTitle("掌上公交");
    navigation = std::make_shared<ui::NavigationController>(home);
    show(navigation);
    buildHome(*home->view());
  }

  void buildHome(ui::View& view) {
    auto search = std::make_shared<ui::Button>(ui::Rect{10, 10, 100, 40});
    search->setTitle("查询");
    search->setTag(10);
    search->addAction([](ui::Control&) {
      // The toast is recorded a second after the tap, not during it, as the answer of a failed
      // request would be. A test has to let the clock run to see it.
      platform::RunLoop::main().after(1, [] { ui::Application::shared().recordToast("网络连接不畅"); });
    });
    view.addSubview(search);

    auto echo = std::make_shared<ui::Label>(ui::Rect{10, 100, 200, 30});
    auto field = std::make_shared<ui::TextField>(ui::Rect{10, 60, 200, 30});
    field->setTag(3);
    // The field's action holds the label weakly, so it does not keep the label alive and does
    // nothing once the label is gone.
    std::weak_ptr<ui::Label> weakEcho = echo;
    field->addAction(
        [weakEcho](ui::Control& sender) {
          if (auto label = weakEcho.lock()) label->setText("查询：" + static_cast<ui::TextField&>(sender).text());
        },
        ui::ControlEvent::EditingChanged);
    view.addSubview(field);
    view.addSubview(echo);

    auto ask = std::make_shared<ui::Button>(ui::Rect{10, 140, 100, 40});
    ask->setTitle("提醒");
    ask->addAction([](ui::Control&) { ui::AlertView::make("到站提醒", "13路即将到站", {}, "确定")->show(); });
    view.addSubview(ask);
  }

  std::optional<script::ScriptFailure> run(const std::string& text) {
    return runner.run(script::ScriptParser::parse(text));
  }

  std::shared_ptr<ui::ViewController> home;
  std::shared_ptr<ui::NavigationController> navigation;
  // The runner is shared by all the runs in a test, so a page opener, busy probe or output folder
  // set once stays in force for the later scripts.
  script::ScriptRunner runner;
};

TEST_F(ScriptRunnerTest, AScriptWhoseExpectationsAllHoldPasses) {
  TitledPageOpener opener(navigation);
  // The runner is given the address of a local object, so scripts that open pages must run before
  // this test returns.
  runner.setPageOpener(&opener);
  const auto failure =
      run("expect title=\"掌上公交\"\n"
          "type tag=3 \"13路\"\n"
          "expect text=\"查询：13路\"\n"
          "tap text=\"提醒\"\n"
          "expect alert=\"到站提醒\"\n"
          "alert \"确定\"\n"
          "open StationPage StationName=\"新街口\"\n"
          "expect title=\"新街口\"\n"
          "back\n"
          "expect title=\"掌上公交\"\n");
  // The message is built only when the check fails, which is when there is a failure to read it
  // from.
  EXPECT_FALSE(failure) << failure->message();
  // The quotes belong to the script's syntax: the value reaches the opener without them, as a JSON
  // string.
  EXPECT_EQ(opener.lastInputs.at("StationName"), Json("新街口"));
}

TEST_F(ScriptRunnerTest, TheFirstFailureStopsTheScriptWithItsLineAndReason) {
  const auto failure =
      run("# looking for a page that is not there\n"
          "expect title=\"掌上公交\"\n"
          "expect text=\"暂无数据\"\n"
          "tap tag=10\n");
  ASSERT_TRUE(failure);
  // The comment line counts too, so the number matches the line in the script's text.
  EXPECT_EQ(failure->line, 3);
  EXPECT_EQ(failure->source, "expect text=\"暂无数据\"");
  EXPECT_EQ(failure->message(),
            "line 3: expect text=\"暂无数据\": no visible view shows exactly \"暂无数据\" (top page: \"掌上公交\")");
  // The search button's toast would come one second after a tap, so two seconds are enough to show
  // that the fourth line was not run.
  advance(2);
  EXPECT_TRUE(ui::Application::shared().toasts().empty());  // the tap never ran
}

TEST_F(ScriptRunnerTest, ActionsThatCannotBeDoneFailWithTheDriversReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  // None of these commands changes anything when it fails, so the cases can share one page and one
  // runner.
  const Case cases[] = {
      {"tap tag=99", "no visible view with tag 99"},
      {"tap text=\"换乘\"", "no visible view that can be tapped shows \"换乘\""},
      {"back", "there is no page to go back to"},
      {"alert \"取消\"", "no alert or sheet has a button \"取消\""},
      {"return tag=10", "no visible text field with tag 10"},
      {"open StationPage", "unknown page StationPage"},
      {"foreground", "the application is not in the background"},
      {"expect title=\"线路\"", "the top page's title is \"掌上公交\""},
  };
  for (const auto& c : cases) {
    const auto failure = run(c.script);
    ASSERT_TRUE(failure) << c.script;
    EXPECT_EQ(failure->reason, c.reason) << c.script;
  }
}

TEST_F(ScriptRunnerTest, AToastCountsWhenItCameSinceThePreviousCommand) {
  // The toast comes one second after the tap, during the wait.
  EXPECT_FALSE(run("tap tag=10\nwait 1.5\nexpect toast=\"网络连接不畅\""));
  // Two commands later it no longer counts (nothing shows it on screen).
  const auto failure = run("tap tag=10\nwait 1.5\nhome\nexpect toast=\"网络连接不畅\"");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 4);
  EXPECT_EQ(failure->reason, "no toast \"网络连接不畅\" since the previous command");
}

TEST_F(ScriptRunnerTest, AToastStillOnScreenCountsLater) {
  ui::Application::shared().recordToast("收藏成功");
  auto toast = std::make_shared<ui::Label>(ui::Rect{100, 200, 120, 30});
  toast->setText("收藏成功");
  window->addSubview(toast);
  // Two commands pass after the toast was recorded, so it counts here because its text is still
  // shown in the window.
  EXPECT_FALSE(run("home\nhome\nexpect toast=\"收藏成功\""));
  toast->removeFromSuperview();
  // With the label gone the recorded toast alone is too old to count, and the same script fails.
  EXPECT_TRUE(run("home\nhome\nexpect toast=\"收藏成功\""));
}

// After an action the runner waits while a request is in flight; with
// `nowait` it lets posted work run and goes on while the reply is on its way.
TEST_F(ScriptRunnerTest, AnActionWithNoWaitGoesOnWhileItsRequestIsInFlight) {
  bool inFlight = false;
  // The probe tells the runner whether a request is in flight. It reads the local flag that the
  // button's action sets and a timer clears three seconds later.
  runner.setBusyProbe([&] { return inFlight; });
  auto search = home->view()->viewWithTag(10);
  // This action is added to the button's first one, so a tap also still sets off the toast a
  // second later.
  static_cast<ui::Button&>(*search).addAction([&](ui::Control&) {
    inFlight = true;
    loop().after(3, [&] { inFlight = false; });
  });

  double start = loop().now();
  EXPECT_FALSE(run("tap tag=10 nowait"));
  // With nowait the command takes just the short settling time, and the request is still open
  // afterwards.
  EXPECT_NEAR(loop().now() - start, script::ScriptRunner::kSettleSeconds, 1e-9);
  EXPECT_TRUE(inFlight);

  // Lets the first request end before the next measurement. Its timer has less than three seconds
  // left, so the flag is clear again by then.
  EXPECT_FALSE(run("wait 3"));
  start = loop().now();
  EXPECT_FALSE(run("tap tag=10"));
  // Without nowait the same tap lasts until the probe reports that nothing is in flight, which is
  // the request's full three seconds.
  EXPECT_NEAR(loop().now() - start, 3, 1e-9);
  EXPECT_FALSE(inFlight);
}

// Holds the loop for the time, as a blocking request does on the virtual
// clock: the clock moves in slices, each running the wait's hook.
void holdLoopFor(double seconds) {
  auto& loop = platform::RunLoop::main();
  // The end is fixed on entry, so whatever the hook does in between does not lengthen the hold.
  const double end = loop.now() + seconds;
  while (loop.now() < end) {
    // The last step is cut to the end time, so the clock never runs past it even when the hold is
    // not a whole number of slices.
    loop.virtualClock()->set(std::min(end, loop.now() + platform::BlockingWait::kSliceSeconds));
    // The hook runs after the clock has moved, so what looks at the time from within it sees the
    // new value.
    platform::BlockingWait::slice();
  }
}

// While a blocking request holds the application, the script goes on with
// what only looks and waits, seeing the window as it was last laid out; its
// next action waits for the request, as a finger's touch does.
TEST_F(ScriptRunnerTest, WhileABlockingRequestHoldsTheApplicationTheScriptLooksAndItsActionsWait) {
  TemporaryFolder out;
  runner.setOutputFolder(out.path().string());
  // Every slice of a blocking wait hands control to the runner, which is how the script can go on
  // while the loop itself is held.
  platform::BlockingWait::setHook([this] { runner.whileBlocked(); });
  auto status = std::make_shared<ui::Label>(ui::Rect{10, 200, 200, 30});
  home->view()->addSubview(status);
  double heldUntil = 0;
  auto search = home->view()->viewWithTag(10);
  static_cast<ui::Button&>(*search).addAction([&](ui::Control&) {
    // The hold starts a second after the tap, so it falls within the script's wait of two seconds
    // and lasts from about second 1 to second 4.
    loop().after(1, [&] {
      status->setText("请稍后...");
      // The text is set before the hold and replaced after it, so whichever of the two is seen
      // tells if the application was held at that moment.
      holdLoopFor(3);
      heldUntil = loop().now();
      status->setText("已到站");
    });
  });
  double tappedAt = 0;
  auto ask = std::make_shared<ui::Button>(ui::Rect{10, 240, 100, 40});
  ask->setTitle("再查");
  ask->addAction([&](ui::Control&) { tappedAt = loop().now(); });
  home->view()->addSubview(ask);

  // The expectation and the dump come at about second 2, in the middle of the hold. The wait-for
  // then lasts past its end at about second 4, and the last tap follows after that.
  EXPECT_FALSE(run("tap tag=10 nowait\n"
                   "wait 2\n"
                   "expect text=\"请稍后...\"\n"
                   "dump held.json\n"
                   "wait-for text=\"已到站\" within=5\n"
                   "tap text=\"再查\"\n"
                   "expect text=\"已到站\""));
  std::ifstream dumped(out.path() / "held.json");
  // The dump has to hold the waiting text, which is gone from the label as soon as the hold ends.
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(dumped), {}).find("请稍后..."), std::string::npos)
      << "the dump was made while the application was held";
  EXPECT_GT(heldUntil, 0);
  EXPECT_GE(tappedAt, heldUntil) << "the tap waited for the request";

  // The tap starts another hold from about second 1 to second 4. The wait of two seconds runs out
  // inside it, so this shows that a failure found during a hold is still reported with its own
  // line.
  const auto failure = run("tap tag=10 nowait\nwait-for text=\"从未\" within=2\nexpect text=\"已到站\"");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 2);
  EXPECT_EQ(failure->reason, "\"从未\" was not shown after 2 s (top page: \"掌上公交\")");
}

TEST_F(ScriptRunnerTest, WaitRunsTheClockForward) {
  const double start = loop().now();
  EXPECT_FALSE(run("wait 2.5"));
  // The clock is virtual, so the wait takes exactly the time asked for, with no real delay.
  EXPECT_NEAR(loop().now() - start, 2.5, 1e-9);
}

// A rider waits for a list to come or an overlay to go, for as long as it
// takes and no longer, and gives up only after the time allowed.
TEST_F(ScriptRunnerTest, WaitForLastsUntilWhatIsWaitedForIsShownOrGone) {
  auto overlay = std::make_shared<ui::Label>(ui::Rect{0, 0, 320, 480});
  overlay->setTag(40);
  overlay->setText("请稍后...");
  home->view()->addSubview(overlay);
  auto arrived = std::make_shared<ui::Label>(ui::Rect{10, 200, 200, 30});
  arrived->setText("已到站");
  arrived->setHidden(true);
  home->view()->addSubview(arrived);
  // Measured from the start, the label appears at 1.5 seconds and the overlay goes at 4. The waits
  // below are checked against these two times.
  loop().after(1.5, [arrived] { arrived->setHidden(false); });
  loop().after(4, [overlay] { overlay->removeFromSuperview(); });

  const double start = loop().now();
  EXPECT_FALSE(run("wait-for text=\"已到站\""));
  // The wait ends at the moment the label is shown, not at some later polling step.
  EXPECT_NEAR(loop().now() - start, 1.5, 1e-9);

  const auto failure = run("wait-for-not tag=40 within=2");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "the view with tag 40 was still shown after 2 s (top page: \"掌上公交\")");
  // The second wait began at 1.5 and was allowed 2 seconds, so it gives up at 3.5, half a second
  // before the overlay goes.
  EXPECT_NEAR(loop().now() - start, 3.5, 1e-9);

  EXPECT_FALSE(run("wait-for-not text=\"请稍后...\""));
  // With no limit given, the wait goes on from 3.5 and ends as the overlay is removed at 4.
  EXPECT_NEAR(loop().now() - start, 4, 1e-9);
  // The overlay has been removed by now, so a wait for its text to be shown runs out after its one
  // second.
  EXPECT_TRUE(run("expect text=\"已到站\"\nwait-for text=\"请稍后...\" within=1"));
}

TEST_F(ScriptRunnerTest, WaitForANotificationLastsUntilItIsPosted) {
  // The notification is posted at second 7. The first wait gives up at 5, and the second picks up
  // from there and has to last two seconds more.
  loop().after(7, [] {
    ui::LocalNotification notification;
    notification.alertBody = "13路即将到站";
    ui::LocalNotificationCenter::shared().schedule(notification);
  });
  const double start = loop().now();
  const auto failure = run("wait-for notification=\"13路即将到站\" within=5");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "no local notification \"13路即将到站\" was posted after 5 s (top page: \"掌上公交\")");
  EXPECT_FALSE(run("wait-for notification=\"13路即将到站\""));
  // The failed wait's 5 seconds are part of this total, since the clock is not turned back between
  // scripts.
  EXPECT_NEAR(loop().now() - start, 7, 1e-9);
}

TEST_F(ScriptRunnerTest, BackgroundAndForegroundMoveTheApplicationsState) {
  using State = ui::Application::State;
  EXPECT_FALSE(run("background"));
  EXPECT_EQ(ui::Application::shared().state(), State::Background);
  // The first script left the application in the background, so it can't be sent there a second
  // time.
  EXPECT_EQ(run("background")->reason, "the application is not active");
  EXPECT_FALSE(run("foreground"));
  EXPECT_EQ(ui::Application::shared().state(), State::Active);
}

TEST_F(ScriptRunnerTest, DumpAndShotWriteIntoTheOutputFolder) {
  TemporaryFolder out;
  // The shots folder does not exist yet, so the runner has to make it before it writes either
  // file.
  runner.setOutputFolder((out.path() / "shots").string());
  EXPECT_FALSE(run("dump tree.json\nshot home.png"));

  std::ifstream dumped(out.path() / "shots" / "tree.json");
  // Parsing with exceptions turned off gives a discarded value for bad input, so the next check
  // fails in the usual way instead of the test throwing.
  const Json tree = Json::parse(dumped, nullptr, false);
  ASSERT_TRUE(tree.is_object());
  EXPECT_EQ(tree["class"], "Window");
  // The tree gives frames in points, 320 x 568, while the shot below has two pixels to a point:
  // 640 x 1136.
  EXPECT_EQ(tree["frame"], Json::array({0, 0, 320, 568}));
  EXPECT_TRUE(tree.contains("children"));
  EXPECT_NE(tree.dump().find("查询"), std::string::npos);

  const PngPixels shot((out.path() / "shots" / "home.png").string());
  ASSERT_TRUE(shot.loaded());
  EXPECT_EQ(shot.width(), 640);
  EXPECT_EQ(shot.height(), 1136);
}

TEST_F(ScriptRunnerTest, AFileThatCannotBeWrittenFailsTheCommand) {
  TemporaryFolder out;
  // A plain file takes the name that the script needs for a folder, so making the folder must
  // fail.
  std::ofstream(out.path() / "taken") << "a file, not a folder";
  runner.setOutputFolder(out.path().string());
  const auto failure = run("shot taken/home.png");
  ASSERT_TRUE(failure);
  // The reason carries the full path of the picture, not just the part written in the script.
  EXPECT_EQ(failure->reason, "cannot make the folder of " + (out.path() / "taken" / "home.png").string());
}

}  // namespace
