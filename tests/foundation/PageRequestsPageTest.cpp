/*
 * Tests how requests and a timer behave when they belong to a page on screen. The page sends a
 * request with one callback for an answer and one for a failure; the transport replies by URL, and
 * running or advancing the loop delivers the reply, except for a blocking request, which finishes
 * inside send. The tests check which replies count as answers, when a failure shows a toast, how
 * long the overlay stays, and that leaving the page silences requests and timer. A transport rule
 * has to be set before the request it is meant for.
 */
#include <gtest/gtest.h>

#include "PageRequests.h"
#include "PageTimer.h"
#include "ProgressHud.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

namespace {

constexpr const char* kUrl = "http://bus.test/BusService/Query_ByStationID/?StationID=1";

// A page with one request group and one timer, counting what reaches it.
class CountingPage : public ui::ViewController {
 public:
  explicit CountingPage(PageRequests::OnFailure policy) : requests(*this, policy) {}
  // A finished request moves just one of the two, answers or failures, so together they tell how
  // it ended.
  void send(PageRequests::Request request) {
    requests.send(std::move(request), [this](const Json& reply) { answers.push_back(reply); },
                  [this] { ++failures; });
  }
  PageRequests requests;
  PageTimer timer{*this};
  std::vector<Json> answers;
  int failures = 0;
};

class PageRequestsPageTest : public UiFixture {
 protected:
  // The navigation controller is kept in the fixture so that tests can push over the page or pop
  // back to it.
  std::shared_ptr<CountingPage> page(PageRequests::OnFailure policy = PageRequests::OnFailure::Toast) {
    auto made = std::make_shared<CountingPage>(policy);
    navigation = std::make_shared<ui::NavigationController>(made);
    show(navigation);
    return made;
  }
  std::size_t toasts() const { return ui::Application::shared().toasts().size(); }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(PageRequestsPageTest, OnlyARealReplyOfTheRightShapeIsAnAnswer) {
  using Expects = PageRequests::Expects;
  struct Case {
    const char* body;
    int status;
    bool fails;
    Expects expects;
    bool answered;
  };
  // Status and shape must both fit. A list with status 204 is an answer just as with 200, but []
  // with 500 fails although it parses. A truncated list or a body of the wrong type counts as a
  // failure in the same way as a broken connection.
  const Case cases[] = {
      {"[]", 200, false, Expects::Array, true},           {"[1,{}]", 204, false, Expects::Array, true},
      {"{}", 200, false, Expects::Array, false},          {"[]", 500, false, Expects::Array, false},
      {"[{\"a\":1", 200, false, Expects::Array, false},   {"", 200, false, Expects::Array, false},
      {"<html>", 200, false, Expects::Object, false},     {"{}", 200, false, Expects::Object, true},
      {"[]", 200, false, Expects::Object, false},         {"\"name\"", 200, false, Expects::Text, true},
      {"true", 404, false, Expects::Text, false},         {"", 0, true, Expects::Array, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + std::to_string(c.status));
    auto counting = page();
    if (c.fails)
      transport().fail(kUrl);
    else
      transport().reply(kUrl, c.body, c.status);
    // Toasts pile up over the cases, so only the growth since this point is compared.
    const std::size_t toastsBefore = toasts();
    counting->send(PageRequests::Request(kUrl).expects(c.expects));
    loop().runDue();
    EXPECT_EQ(counting->answers.size(), c.answered ? 1u : 0u);
    EXPECT_EQ(counting->failures, c.answered ? 0 : 1);
    EXPECT_EQ(toasts(), toastsBefore + (c.answered ? 0 : 1));
    if (!c.answered) {
      EXPECT_EQ(ui::Application::shared().toasts().back().text, "网络连接不畅");
    }
  }
}

TEST_F(PageRequestsPageTest, ABlockingRequestHasAnsweredWhenSendReturns) {
  auto counting = page(PageRequests::OnFailure::Silence);
  transport().reply(kUrl, "[1]");
  // The loop is not run in this test, so the answer must be there as soon as send returns.
  counting->send(PageRequests::Request(kUrl).blocking());
  ASSERT_EQ(counting->answers.size(), 1u);
  EXPECT_EQ(counting->answers[0], Json::array({1}));

  transport().fail(kUrl);
  const std::size_t toastsBefore = toasts();
  counting->send(PageRequests::Request(kUrl).blocking());
  EXPECT_EQ(counting->failures, 1);
  EXPECT_EQ(toasts(), toastsBefore);  // a silent page
}

TEST_F(PageRequestsPageTest, EachReplyTakesAwayTheOverlayItsRequestShowed) {
  auto counting = page();
  // The first request is answered after one second, the second fails at once. That failure may
  // take away only its own hold on the overlay, which stays until the slower reply is in.
  transport().replyAfter(kUrl, 1, "[]");
  counting->send(PageRequests::Request(kUrl).showsOverlay());
  transport().fail(kUrl);
  counting->send(PageRequests::Request(kUrl).showsOverlay());
  EXPECT_TRUE(counting->view()->viewWithTag(ProgressHud::kTag));
  loop().runDue();
  EXPECT_TRUE(counting->view()->viewWithTag(ProgressHud::kTag));
  advance(1);
  EXPECT_FALSE(counting->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_FALSE(counting->requests.isBusy());
}

TEST_F(PageRequestsPageTest, NothingReachesAPageThatIsLetGo) {
  page();
  // Still held here after the pop, so the object lives on: the silence has to come from leaving
  // the navigation stack, not from destruction.
  auto next = std::make_shared<CountingPage>(PageRequests::OnFailure::Toast);
  navigation->pushViewController(next, false);
  int ticks = 0;
  next->timer.start(5, [&ticks] { ++ticks; });
  transport().replyAfter(kUrl, 1, "[]");
  next->send(PageRequests::Request(kUrl).showsOverlay());
  navigation->popViewController(false);
  // Covers the reply due after 1 second and six timer periods of 5 seconds.
  advance(30);
  EXPECT_TRUE(next->answers.empty());
  EXPECT_EQ(next->failures, 0);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(next->requests.isBusy());
  EXPECT_FALSE(next->timer.isRunning());
}

TEST_F(PageRequestsPageTest, ThePageTimerPausesWhileThePageIsAwayAndTicksAtOnceOnReturn) {
  auto counting = page();
  int ticks = 0;
  counting->timer.start(5, [&ticks] { ++ticks; });
  advance(5);
  EXPECT_EQ(ticks, 1);
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  // Six periods pass without a tick, and the return makes up for them with a single one; the next
  // follows a full period later.
  advance(30);
  EXPECT_EQ(ticks, 1);
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(ticks, 2);
  advance(5);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
