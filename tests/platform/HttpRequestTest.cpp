/*
 * Drives HttpRequest against a scripted transport and checks when its callbacks run and what they
 * report. The helper request() makes both callbacks append to the shared events list, so one
 * comparison covers the kind, number and order of outcomes. An asynchronous start reports once
 * advance() runs the loop, while a synchronous start reports before it returns. Blocking waits
 * move the loop's clock and may run a hook, but leave the loop's posted work and timers for later.
 * A reply therefore has to be registered with the transport before the request that wants it is
 * started.
 */
#include "BlockingWait.h"
#include "FakeTransport.h"
#include "HttpClient.h"
#include "HttpRequest.h"
#include "ReplyReader.h"
#include "TestEnvironment.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using net::HttpRequest;

class HttpRequestTest : public HeadlessTest {
 protected:
  std::vector<std::string> events;

  // Both callbacks capture the fixture, so a request made here must not report after the test
  // object is gone. The text of the reply goes into the event, which lets a test tell two finished
  // requests apart.
  std::shared_ptr<HttpRequest> request(const std::string& url, double timeout = 10) {
    auto made = HttpRequest::requestWithURL(url);
    made->setTimeOutSeconds(timeout);
    made->setDidFinish([this](HttpRequest& r) { events.push_back("finish:" + r.responseString()); });
    made->setDidFail([this](HttpRequest&) { events.push_back("fail"); });
    return made;
  }
};

TEST_F(HttpRequestTest, BackgroundReplyArrivesOnTheLoopNotInsideStart) {
  transport().reply("http://bus.test/a", "[1]");
  auto sent = request("http://bus.test/a");
  sent->setTag("7");
  sent->startAsynchronous();
  // Start must return before any callback runs, so that the caller can finish its own set-up
  // first. Even a reply with no delay waits for the loop.
  EXPECT_TRUE(events.empty());
  advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"finish:[1]"}));
  EXPECT_EQ(sent->tag(), "7");
  EXPECT_TRUE(sent->isFinished());
}

// Finish means that a reply came, not that it was useful. The server's 500 and its HTML page still
// go to the finish callback, so callers have to look at the status or let ReplyReader::json turn
// the text down, as it does here with an empty result.
TEST_F(HttpRequestTest, AnyReplyIsAFinishWhateverItsStatus) {
  transport().reply("http://bus.test/broken", "<html><body>Internal Server Error</body></html>", 500,
                    "text/html");
  auto sent = request("http://bus.test/broken");
  sent->startAsynchronous();
  advance(0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(sent->responseStatusCode(), 500);
  EXPECT_FALSE(net::ReplyReader::json(sent->responseString()).has_value());
}

TEST_F(HttpRequestTest, UrlThatCannotBeFormedFailsThroughTheFailCallback) {
  // The first three hold characters a URL may not carry unescaped: Chinese text, a space and
  // double quotes. The fourth has no scheme or host.
  for (const std::string url : {"http://bus.test/?StationName=新街口", "http://bus.test/?a=b c",
                                "http://bus.test/?q=\"x\"", "BusService/Query_ByRouteID/?RouteID=1"}) {
    // The list is shared by the rounds, so without this the second URL would be compared with two
    // failures.
    events.clear();
    auto sent = request(url);
    sent->startAsynchronous();
    EXPECT_TRUE(events.empty()) << "reported inside start: " << url;
    advance(0);
    EXPECT_EQ(events, (std::vector<std::string>{"fail"})) << url;
  }
  EXPECT_TRUE(transport().requestedUrls().empty()) << "raw bytes must never reach the wire";
}

TEST_F(HttpRequestTest, TimeOutFailsAtTheTimeOut) {
  transport().replyAfter("http://bus.test/slow", 30, "[]");
  auto sent = request("http://bus.test/slow", 5);
  sent->startAsynchronous();
  // The reply is due at 30 seconds and the limit is 5. At 4.9 nothing may have happened, and 0.2
  // later the clock is at 5.1, just past the limit.
  advance(4.9);
  EXPECT_TRUE(events.empty());
  advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
}

TEST_F(HttpRequestTest, CancelledRequestNeverCallsBack) {
  transport().replyAfter("http://bus.test/a", 1, "[]");
  auto sent = request("http://bus.test/a");
  sent->startAsynchronous();
  // Cancelled while the reply is still a second away; advancing by 5 goes well past the moment it
  // would have arrived.
  sent->cancel();
  advance(5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(sent->isCancelled());

  // The failure of a malformed URL is also delivered by the loop, so a cancel between start and
  // the next turn has to stop that as well.
  auto malformed = request("http://bus.test/?x=新");
  malformed->startAsynchronous();
  malformed->clearDelegatesAndCancel();
  advance(1);
  EXPECT_TRUE(events.empty());
}

// At exit the transport can go before the pages that still hold requests.
TEST_F(HttpRequestTest, RequestOutlivingItsTransportCancelsNothingWhenDestroyed) {
  auto replaced = std::make_shared<net::FakeTransport>(loop());
  replaced->replyAfter("http://bus.test/a", 1, "[]");
  net::HttpClient::setTransport(replaced);
  auto sent = request("http://bus.test/a");
  sent->startAsynchronous();
  // A weak pointer watches the transport without keeping it alive. Once the test's pointer and the
  // client's are both dropped, expired() proves that the started request does not own it either,
  // which is the state this test needs before it cancels.
  std::weak_ptr<net::FakeTransport> gone = replaced;
  replaced.reset();
  net::HttpClient::setTransport(nullptr);
  ASSERT_TRUE(gone.expired());
  sent->cancel();
  sent.reset();
  advance(2);
  EXPECT_TRUE(events.empty());
}

TEST_F(HttpRequestTest, BlockingRequestRunsItsCallbacksBeforeReturningAndNothingElseMeanwhile) {
  transport().replyAfter("http://bus.test/block", 3, "[2]");
  // Due after 1 second, within the 3 that the blocking request takes. The timer and the posted
  // call are thus both ready when the wait ends, yet must still be waiting.
  auto timer = platform::Timer::scheduled(loop(), 1, false, [this](platform::Timer&) { events.push_back("timer"); });
  loop().post([this] { events.push_back("posted"); });
  auto sent = request("http://bus.test/block");
  sent->startSynchronous();
  EXPECT_EQ(events, (std::vector<std::string>{"finish:[2]"}));
  // No time needs to pass: the timer is already overdue, so one turn delivers the posted call and
  // then the timer.
  advance(0);
  EXPECT_EQ(events, (std::vector<std::string>{"finish:[2]", "posted", "timer"}));
}

// The hook of a blocking wait, taken out again with the object.
class WaitHook {
 public:
  // The hook is one setting for the whole process, so the destructor must clear it even if an
  // assertion leaves the test early. Copying is barred because a destroyed copy would remove the
  // hook while the other object still counts on it.
  explicit WaitHook(platform::BlockingWait::Hook hook) { platform::BlockingWait::setHook(std::move(hook)); }
  ~WaitHook() { platform::BlockingWait::setHook(nullptr); }
  WaitHook(const WaitHook&) = delete;
  WaitHook& operator=(const WaitHook&) = delete;
};

TEST_F(HttpRequestTest, BlockingWaitRunsItsHookInSlicesAsTheClockMovesAndNothingOfTheLoop) {
  transport().replyAfter("http://bus.test/block", 0.5, "[3]");
  transport().replyAfter("http://bus.test/inner", 0.1, "[4]");
  auto timer = platform::Timer::scheduled(loop(), 0.1, false, [this](platform::Timer&) { events.push_back("timer"); });
  std::vector<double> slices;
  int innerSlices = 0;
  WaitHook hook([&] {
    slices.push_back(loop().now());
    // The size is 3 in just one run of the hook, so the inner request starts once.
    if (slices.size() != 3) return;
    // A wait begun inside the hook does not run the hook again.
    const std::size_t before = slices.size();
    request("http://bus.test/inner")->startSynchronous();
    innerSlices = static_cast<int>(slices.size() - before);
  });
  const double start = loop().now();
  request("http://bus.test/block")->startSynchronous();

  // The inner request starts and ends inside the outer one, so its reply is recorded first. The
  // timer was due at 0.1 seconds, long before the end, and shows up only after advance(0).
  EXPECT_EQ(events, (std::vector<std::string>{"finish:[4]", "finish:[3]"})) << "no timer ran during the wait";
  EXPECT_EQ(innerSlices, 0);
  ASSERT_GE(slices.size(), 20u);
  EXPECT_LE(slices.size(), 32u);
  // The hook runs after a slice has passed, not at the start of the wait.
  EXPECT_NEAR(slices.front() - start, platform::BlockingWait::kSliceSeconds, 1e-9);
  EXPECT_LT(slices.back(), start + 0.5);
  EXPECT_NEAR(loop().now() - start, 0.5, 1e-9) << "the inner wait passed within the outer one";
  advance(0);
  EXPECT_EQ(events.back(), "timer");
}

TEST_F(HttpRequestTest, AnAnswerAtOnceLeavesTheHookUnrun) {
  transport().reply("http://bus.test/fast", "[5]");
  int slices = 0;
  WaitHook hook([&] { ++slices; });
  request("http://bus.test/fast")->startSynchronous();
  EXPECT_EQ(slices, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"finish:[5]"}));
}

TEST_F(HttpRequestTest, BlockingFailureReturnsWithNoReplyText) {
  transport().replyAfter("http://bus.test/slow", 60, "[]");
  const double before = loop().now();
  auto sent = request("http://bus.test/slow", 5);
  sent->startSynchronous();
  EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
  EXPECT_EQ(sent->responseString(), "");
  // The wait ends at the request's limit of 5 seconds rather than at the reply's 60, and moves the
  // clock by exactly that much.
  EXPECT_DOUBLE_EQ(loop().now() - before, 5);

  events.clear();
  auto malformed = request("http://bus.test/?x=站");
  malformed->startSynchronous();
  EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
}

// Counts calls made through the delegate interface, the route taken when a request has no
// callbacks of its own.
struct RecordingTarget : net::HttpRequestDelegate {
  int finished = 0;
  int failed = 0;
  void requestFinished(HttpRequest&) override { ++finished; }
  void requestFailed(HttpRequest&) override { ++failed; }
};

TEST_F(HttpRequestTest, TargetDefaultsServeWhenNoCallbackIsSetAndAGoneTargetGetsNothing) {
  transport().reply("http://bus.test/ok", "[]");
  auto target = std::make_shared<RecordingTarget>();
  auto ok = HttpRequest::requestWithURL("http://bus.test/ok");
  ok->setDelegate(target);
  ok->startAsynchronous();
  // No reply is registered for this address, so the request fails and exercises the other delegate
  // method.
  auto bad = HttpRequest::requestWithURL("http://bus.test/missing");
  bad->setDelegate(target);
  bad->startAsynchronous();
  advance(0);
  EXPECT_EQ(target->finished, 1);
  EXPECT_EQ(target->failed, 1);

  auto orphan = HttpRequest::requestWithURL("http://bus.test/ok");
  {
    // The block's end gives up the test's only pointer to the target before the request starts.
    auto shortLived = std::make_shared<RecordingTarget>();
    orphan->setDelegate(shortLived);
  }
  orphan->startAsynchronous();
  advance(0);  // no target left: no call, no crash
  EXPECT_TRUE(orphan->isFinished());
}

}  // namespace
