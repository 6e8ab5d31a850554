/*
 * Drives the built application with two text scripts and judges each run from outside: by its exit
 * code, by the view trees it dumped and by the requests that reached the simulated router.
 * Expectations inside a script show up as the exit code, so that is checked before the dumps are
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "HeadlessAppRun.h"

namespace {

// The built application, headless against bus-sim's transit router.
class PlanListScriptIntegrationTest : public ::testing::Test {
 protected:
  std::size_t requestsFor(const std::string& part) { return app_.sim().requestsContaining(part); }
  HeadlessAppRun app_;
};

TEST_F(PlanListScriptIntegrationTest, EveryPolicyListsTheRoutersPlansAndARowOpensTheDetail) {
  // Points are written longitude first. BeginPoint has no space after its comma and OverPoint has
  // one, so the run covers both spellings.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"118.780000,32.040000\" BeginPointName=\"我的位置\" "
      "OverPoint=\"118.800000, 32.060000\" OverPointName=\"新街口\"\n"
      "wait 2\n"
      "expect title=\"我的位置 -> 新街口\"\n"
      "expect text=\"请注意线路运营时刻\"\n"
      "dump quick.json\n"
      "shot quick.png\n"
      "tap text=\"少换乘\"\n"
      "wait 2\n"
      "dump transfer.json\n"
      "tap text=\"少步行\"\n"
      "wait 2\n"
      "dump walk.json\n"
      "row section=0 row=0\n"
      "wait 2\n"
      "shot detail.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* dump : {"quick.json", "transfer.json", "walk.json"})
    EXPECT_GT(app_.viewsOfClassIn(dump, "BusroutesPageCell"), 0) << dump;
  // Opening the page asks with policy 3 and the two taps with the others; a count of one apiece
  // also rules out a repeated request.
  for (const char* policy : {"policy=3", "policy=4", "policy=5"}) EXPECT_EQ(requestsFor(policy), 1u) << policy;
}

TEST_F(PlanListScriptIntegrationTest, EndsAtOnePlaceAreTooCloseToRide) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"118.78,32.04\" BeginPointName=\"我的位置\" "
      "OverPoint=\"118.78,32.04\" OverPointName=\"这里\"\n"
      "expect toast=\"距离太近！\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // The router is asked even though both ends are the same point, so the toast does not stand in
  // for the request.
  EXPECT_EQ(requestsFor("policy=3"), 1u);
}

}  // namespace
