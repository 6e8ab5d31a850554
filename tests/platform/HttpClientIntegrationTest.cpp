/*
 * Sends requests over real loopback sockets to an HTTP server on its own thread, both in the
 * background and blocking. Background replies are delivered while the test turns the network loop;
 * a blocking request returns with its own reply and leaves the others waiting. The callbacks add
 * lines to one shared list of events, whose content and order the tests compare. The last test
 * leaves the request class out and drives the transport and its run loop by hand.
 */
#include "BlockingWait.h"
#include "CurlTransport.h"
#include "HttpRequest.h"
#include "RealClock.h"
#include "RealNetworkLoop.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using net::HttpRequest;

// A small HTTP server on a free loopback port, answering from its own thread.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("{\"q\":\"" + request.get_param_value("q") + "\"}", "application/json; charset=utf-8");
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      // Longer than the 0.3 second time-outs below and shorter than the 5 second ones, so the
      // time-out alone decides whether a request to this path fails.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      response.set_content("late", "text/plain");
    });
    server_.Get("/error", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("<html>oops</html>", "text/html");
    });
    server_.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_param_value("PageIndex"), "text/plain");
    });
    // Binding first makes the port known before the thread listens, so url() can be used right
    // after construction.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpClientIntegrationTest : public ::testing::Test {
 protected:
  // The callbacks hold the fixture's this pointer and write to its events, so they must not run
  // once those are gone.
  std::shared_ptr<HttpRequest> request(const std::string& url, double timeout = 5) {
    auto made = HttpRequest::requestWithURL(url);
    made->setTimeOutSeconds(timeout);
    made->setDidFinish([this](HttpRequest& r) { events.push_back("finish:" + r.responseString()); });
    made->setDidFail([this](HttpRequest&) { events.push_back("fail"); });
    return made;
  }

  void runUntilEvents(size_t count, double seconds = 5) {
    // Returns quietly when the time is up, so each test still has to check what came.
    network.loop().runUntil([&] { return events.size() >= count; }, seconds);
  }

  // Declared first and so destroyed last: the server outlives the network loop and its open
  // requests.
  LoopbackServer server;
  std::vector<std::string> events;
  // Declared after the events so that it goes first: a request still under
  // way when the transport goes may call back into them.
  RealNetworkLoop network;
};

TEST_F(HttpClientIntegrationTest, BackgroundRequestsFinishOnTheLoop) {
  // The escaped bytes are the UTF-8 form of 站. The server decodes them and sends the character
  // back.
  auto first = request(server.url("/echo?q=%E7%AB%99"));
  auto second = request(server.url("/error"));
  first->startAsynchronous();
  second->startAsynchronous();
  // Starting delivers nothing by itself; callbacks wait for the loop to turn.
  EXPECT_TRUE(events.empty());
  runUntilEvents(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(first->responseString(), "{\"q\":\"站\"}");
  // An error status is still a reply: the request finishes, and its status tells the difference.
  EXPECT_EQ(second->responseStatusCode(), 500);
  EXPECT_TRUE(second->isFinished());
}

TEST_F(HttpClientIntegrationTest, BlockingRequestReturnsWithItsReplyAndKeepsBackgroundWorkWaiting) {
  auto background = request(server.url("/echo?q=bg"));
  background->startAsynchronous();
  auto blocking = request(server.url("/echo?q=fg"));
  blocking->startSynchronous();
  // The background request was started first, yet its reply is not delivered while the other one
  // blocks.
  EXPECT_EQ(events, (std::vector<std::string>{"finish:{\"q\":\"fg\"}"}));
  runUntilEvents(2);
  EXPECT_EQ(events.back(), "finish:{\"q\":\"bg\"}");
}

TEST_F(HttpClientIntegrationTest, BlockingRequestRunsTheWaitHookEverySliceUntilItsReply) {
  auto background = request(server.url("/echo?q=bg"));
  background->startAsynchronous();
  std::vector<std::chrono::steady_clock::time_point> slices;
  // The hook refers to local variables, so it must be taken out again before the test returns. At
  // 16 ms a slice, 1.5 s makes about 93 calls; the check below asks for 30.
  platform::BlockingWait::setHook([&] {
    slices.push_back(std::chrono::steady_clock::now());
    // The loop's work waits: a background reply is not delivered meanwhile.
    EXPECT_TRUE(events.empty());
  });
  const auto start = std::chrono::steady_clock::now();
  auto blocking = request(server.url("/slow"));
  blocking->startSynchronous();
  const auto end = std::chrono::steady_clock::now();
  platform::BlockingWait::setHook(nullptr);

  EXPECT_EQ(events, (std::vector<std::string>{"finish:late"}));
  // 1.5 s of waiting in slices of 16 ms, give or take a busy machine's lateness.
  EXPECT_GE(slices.size(), 30u);
  // front() and back() on an empty vector would be undefined, so the test stops here if the hook
  // never ran.
  ASSERT_FALSE(slices.empty());
  // The first and last slices must lie near the ends of the wait, so the hook runs throughout and
  // not just for a part of it.
  EXPECT_LT(slices.front() - start, std::chrono::milliseconds(500));
  EXPECT_LT(end - slices.back(), std::chrono::milliseconds(500));
  runUntilEvents(2);
  EXPECT_EQ(events.back(), "finish:{\"q\":\"bg\"}");
}

TEST_F(HttpClientIntegrationTest, TimeOutsFailInBothModes) {
  auto blocking = request(server.url("/slow"), 0.3);
  blocking->startSynchronous();
  EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
  auto background = request(server.url("/slow"), 0.3);
  background->startAsynchronous();
  runUntilEvents(2);
  EXPECT_EQ(events, (std::vector<std::string>{"fail", "fail"}));
}

TEST_F(HttpClientIntegrationTest, CancelledRequestNeverCallsBack) {
  auto cancelled = request(server.url("/echo?q=x"));
  cancelled->startAsynchronous();
  cancelled->cancel();
  // The marker gives the loop something to wait for. Once it has finished, the cancelled request
  // has had its chance to call back, and the extra 0.2 seconds catch a late one.
  auto marker = request(server.url("/echo?q=after"));
  marker->startAsynchronous();
  runUntilEvents(1);
  network.loop().runFor(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"finish:{\"q\":\"after\"}"}));
}

TEST_F(HttpClientIntegrationTest, RefusedConnectionAndFormPost) {
  auto refused = request("http://127.0.0.1:1/nothing");
  refused->startAsynchronous();
  auto form = request(server.url("/form"));
  // The server offers /form for POST only, so the value must also turn the request into a POST.
  form->addPostValue("PageIndex", "3");
  form->startAsynchronous();
  runUntilEvents(2);
  // The two requests run side by side and may end in either order, so their states are checked and
  // not the list of events.
  EXPECT_TRUE(refused->didFail());
  EXPECT_EQ(form->responseString(), "3");
}

// Background transfers reuse the handles of finished ones: nothing of a
// form post or of a short time-out may carry over into the next request.
TEST_F(HttpClientIntegrationTest, EachRequestIsMadeAsItsOwnWhateverCameBefore) {
  auto form = request(server.url("/form"));
  form->addPostValue("PageIndex", "3");
  form->startAsynchronous();
  // Waiting for each request before starting the next leaves a finished handle to be reused.
  runUntilEvents(1);
  auto get = request(server.url("/echo?q=a"));  // served for a GET only
  get->startAsynchronous();
  runUntilEvents(2);
  auto hurried = request(server.url("/slow"), 0.3);
  hurried->startAsynchronous();
  runUntilEvents(3);
  // A time-out of 0.3 seconds left over from the request before would end this one as "fail"
  // before the 1.5 second reply.
  auto patient = request(server.url("/slow"), 5);
  patient->startAsynchronous();
  runUntilEvents(4);
  EXPECT_EQ(events, (std::vector<std::string>{"finish:3", "finish:{\"q\":\"a\"}", "fail", "finish:late"}));
}

// A pump that finds a reply already in hand hands it to the loop and returns,
// instead of then waiting out its whole allowance on an idle connection.
TEST(CurlTransportPump, ReturnsAtOnceWhenAReplyIsAlreadyInHand) {
  LoopbackServer server;
  platform::RunLoop loop(std::make_shared<platform::RealClock>());
  net::CurlTransport transport(loop);
  std::vector<std::string> bodies;
  net::TransportRequest echo;
  echo.url = server.url("/echo?q=1");
  transport.start(echo, [&](net::TransportOutcome outcome) { bodies.push_back(outcome.body); });
  transport.pump(0);  // sends the request
  // Time for the reply to reach the socket while nobody reads it, so that the next pump finds it
  // there.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  const auto before = std::chrono::steady_clock::now();
  // The allowance is 30 seconds and the limit below 10, which tells an early return from a full
  // wait even on a slow machine.
  transport.pump(30);
  const auto waited = std::chrono::steady_clock::now() - before;
  EXPECT_LT(waited, std::chrono::seconds(10));
  // The pump only queues the outcome; the callback runs when the loop does its due work.
  loop.runDue();
  EXPECT_EQ(bodies, (std::vector<std::string>{"{\"q\":\"1\"}"}));
}

}  // namespace
