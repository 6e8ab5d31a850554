/*
 * Checks that DemoPoiObject hands out one shared instance that returns the last position set, even
 * when many threads ask for it at once.
 */
#include "DemoPoiObject.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(DemoPoiObjectTest, SetPositionIsReturnedUnchanged) {
  DemoPoiObject& shared = DemoPoiObject::sharedDemoPoiObject();
  shared.setNowlocation({10.5, 20.25});
  EXPECT_EQ(DemoPoiObject::sharedDemoPoiObject().nowlocation().latitude, 10.5);
  EXPECT_EQ(DemoPoiObject::sharedDemoPoiObject().nowlocation().longitude, 20.25);

  shared.setNowlocation({-33.8568, 151.2153});
  EXPECT_EQ(shared.nowlocation().latitude, -33.8568);
  EXPECT_EQ(shared.nowlocation().longitude, 151.2153);
}

TEST(DemoPoiObjectTest, FirstCallsFromManyThreadsShareOneInstance) {
  // The vector has its full size before the threads start, so each thread writes its own slot
  // without a lock, and joining comes before the slots are read.
  std::vector<DemoPoiObject*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    threads.emplace_back([&seen, index] { seen[index] = &DemoPoiObject::sharedDemoPoiObject(); });
  }
  for (auto& thread : threads) thread.join();
  for (DemoPoiObject* instance : seen) EXPECT_EQ(instance, &DemoPoiObject::sharedDemoPoiObject());
}
