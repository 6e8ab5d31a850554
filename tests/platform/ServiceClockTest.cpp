#include "FakeTransport.h"
#include "HttpRequest.h"
#include "ServiceClock.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;
using net::ServiceClock;

// 2026-05-07 02:00:00 GMT, a Thursday, and that moment's Date header.
const system_clock::time_point kServiceMoment = sys_days{year{2026} / May / 7} + hours{2};
constexpr const char* kServiceDate = "Thu, 07 May 2026 02:00:00 GMT";

class ServiceClockTest : public HeadlessTest {
 protected:
  ServiceClockTest() {
    clock.setDeviceClock([this] { return device; });
  }

  // The device's clock, twelve and a half hours ahead of the service's.
  system_clock::time_point device = kServiceMoment + hours{12} + minutes{30};
  ServiceClock& clock = ServiceClock::shared();
};

TEST_F(ServiceClockTest, IsTheDevicesClockUntilAReplyCarriesADate) {
  EXPECT_EQ(clock.now(), device);
  clock.noteReplyDate("");
  EXPECT_EQ(clock.now(), device);
}

TEST_F(ServiceClockTest, RunsOnFromTheLatestReadableDate) {
  clock.noteReplyDate(kServiceDate);
  EXPECT_EQ(clock.now(), kServiceMoment);
  device += seconds{90};
  EXPECT_EQ(clock.now(), kServiceMoment + seconds{90});

  // Neither a missing nor a malformed Date moves it.
  for (const char* date : {"", "Thu, 07 May 2026 09:00:00", "garbage"}) {
    clock.noteReplyDate(date);
    EXPECT_EQ(clock.now(), kServiceMoment + seconds{90}) << date;
  }
  // A later reply's Date wins, even one that sets the clock back.
  clock.noteReplyDate("Thu, 07 May 2026 01:00:00 GMT");
  device += seconds{10};
  EXPECT_EQ(clock.now(), kServiceMoment - hours{1} + seconds{10});
}

// Every reply the HTTP layer hands on sets the clock before its callbacks
// run, background and blocking alike; a failure or a cancelled request
// sets nothing.
TEST_F(ServiceClockTest, RepliesSetItBeforeTheyAreApplied) {
  transport().setReplyDate(kServiceDate);
  transport().reply("http://bus.test/a", "[]", 500);
  for (const bool blocking : {false, true}) {
    ServiceClock::resetShared();
    clock.setDeviceClock([this] { return device; });
    std::optional<system_clock::time_point> seenInCallback;
    auto request = net::HttpRequest::requestWithURL("http://bus.test/a");
    request->setDidFinish([&](net::HttpRequest&) { seenInCallback = clock.now(); });
    blocking ? request->startSynchronous() : request->startAsynchronous();
    advance(0);
    EXPECT_EQ(seenInCallback, kServiceMoment) << blocking;
  }

  ServiceClock::resetShared();
  clock.setDeviceClock([this] { return device; });
  transport().fail("http://bus.test/b");
  net::HttpRequest::requestWithURL("http://bus.test/b")->startSynchronous();
  auto cancelled = net::HttpRequest::requestWithURL("http://bus.test/a");
  cancelled->startAsynchronous();
  cancelled->cancel();
  advance(0);
  EXPECT_EQ(clock.now(), device);
}

}  // namespace
