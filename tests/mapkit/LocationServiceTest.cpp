/*
 * Checks when the location service tells its delegate about starts, stops, positions and failures.
 * Tests move the shared device location by hand and run the loop; the listener turns each call
 * into a line of text, so that one comparison covers both content and order. Moves reach the
 * delegate through the loop, so runDue() has to follow a move before its fix can be expected.
 */
#include "TestEnvironment.h"
#include "mapkit/DeviceLocation.h"
#include "mapkit/LocationService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using mapkit::DeviceLocation;
using mapkit::LocationService;

// Writes down what the service tells it, one line per call.
class Listener : public mapkit::LocationServiceDelegate {
 public:
  void willStartLocatingUser(LocationService&) override { heard.push_back("start"); }
  void didStopLocatingUser(LocationService&) override { heard.push_back("stop"); }
  void didUpdateUserLocation(LocationService&, const mapkit::UserLocation& fix) override {
    // to_string() writes six decimals and substr() cuts them without rounding: 32.040000 becomes
    // "32.04" and 118.780000 becomes "118.78". The lengths suit a latitude of two digits and a
    // longitude of three.
    heard.push_back("fix " + std::to_string(fix.location.latitude).substr(0, 5) + "," +
                    std::to_string(fix.location.longitude).substr(0, 6));
  }
  void didFailToLocateUserWithError(LocationService&, int error) override {
    heard.push_back("error " + std::to_string(error));
  }
  std::vector<std::string> heard;
};

class LocationServiceTest : public HeadlessTest {
 protected:
  LocationServiceTest() { service->setDelegate(listener); }

  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  std::shared_ptr<LocationService> service = std::make_shared<LocationService>();
};

using Heard = std::vector<std::string>;

TEST_F(LocationServiceTest, ReportsThePositionOnALaterTurnThenEveryMoveUntilStopped) {
  DeviceLocation::shared().moveTo({32.04, 118.78});
  service->startUserLocationService();
  EXPECT_TRUE(listener->heard.empty()) << "nothing inside the start call";
  loop().runDue();
  EXPECT_EQ(listener->heard, (Heard{"start", "fix 32.04,118.78"}));

  DeviceLocation::shared().moveTo({32.05, 118.79});
  // Run before the stop, so that the second fix is delivered; a stop would drop one still on its
  // way.
  loop().runDue();
  service->stopUserLocationService();
  DeviceLocation::shared().moveTo({32.06, 118.80});
  loop().runDue();
  EXPECT_EQ(listener->heard, (Heard{"start", "fix 32.04,118.78", "fix 32.05,118.79", "stop"}));
  EXPECT_FALSE(service->isRunning());
}

// Counts on the device having no position when the test begins. The failure does not end the
// service: it goes on listening, and the first move brings a fix without another start.
TEST_F(LocationServiceTest, WithoutAPositionTheStartFailsAndTheFirstPositionGivenArrivesLater) {
  service->startUserLocationService();
  loop().runDue();
  EXPECT_EQ(listener->heard, (Heard{"start", "error 1"}));
  DeviceLocation::shared().moveTo({31.5, 120.3});
  loop().runDue();
  EXPECT_EQ(listener->heard.back(), "fix 31.50,120.30");
}

TEST_F(LocationServiceTest, NothingReachesADelegateAfterTheStopOrOnceClearedOrGone) {
  DeviceLocation::shared().moveTo({32.04, 118.78});
  service->startUserLocationService();
  // The fix on its way is dropped by the stop that overtakes it.
  service->stopUserLocationService();
  loop().runDue();
  // Not even "start" is heard, since the stop came before the loop could deliver it.
  EXPECT_EQ(listener->heard, (Heard{"stop"}));

  listener->heard.clear();
  service->startUserLocationService();
  // Cleared after the start but before the loop runs, so the calls already on their way must find
  // no delegate.
  service->setDelegate({});
  loop().runDue();
  EXPECT_TRUE(listener->heard.empty());

  // A service that goes while running leaves the device's observers.
  service.reset();
  DeviceLocation::shared().moveTo({32.05, 118.79});
  loop().runDue();
  EXPECT_TRUE(listener->heard.empty());
}

// The limits themselves, 90 and 180 either way, are valid. NaN needs care in such a check, as
// every ordered comparison with it is false.
TEST(DeviceLocationTest, KeepsOnlyPositionsOnTheEarth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    Coordinate2D position;
    bool valid;
  } cases[] = {
      {{32.04, 118.78}, true}, {{-90, -180}, true},   {{90, 180}, true},       {{90.01, 0}, false},
      {{0, -180.5}, false},    {{nan, 118}, false},   {{32, infinity}, false},
  };
  for (const auto& c : cases) {
    // A fresh device for each case, so that a position accepted earlier cannot pass for this one.
    // The device is fetched again through shared() after the reset.
    DeviceLocation::resetShared();
    DeviceLocation::shared().moveTo(c.position);
    EXPECT_EQ(DeviceLocation::shared().position().has_value(), c.valid)
        << c.position.latitude << "," << c.position.longitude;
  }
}

}  // namespace
