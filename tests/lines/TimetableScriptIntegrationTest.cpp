#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// The built application, headless, opening the timetables of the demo
// city's line 1001 (two directions) and of its circular line 1006 against
// bus-sim, and of a line the simulator does not know.
TEST(TimetableScriptIntegrationTest, TheRunnerShowsTimetablesOfTwoAndOfOneDirection) {
  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open RouteSchedulePage title=\"13路\" RouteID=\"1001\"\n"
      "expect title=\"13路\"\n"
      "expect text=\" 05:45\"\n"
      "expect text=\" 05:40\"\n"
      "shot two-directions.png\n"
      "back\n"
      "open RouteSchedulePage title=\"40路\" RouteID=\"1006\"\n"
      "expect text=\" 05:55\"\n"
      "expect text=\" 06:00\"\n"
      "shot one-direction.png\n"
      "back\n"
      "open RouteSchedulePage title=\"无此线路\" RouteID=\"nope\"\n"
      "expect toast=\"暂无数据\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app.shots() / "two-directions.png"));
  EXPECT_TRUE(fs::exists(app.shots() / "one-direction.png"));

  const auto requests = app.sim().requestLogLines();
  for (const char* asked :
       {"Query_LinemomentNP/?RouteID=1001", "Query_LinemomentNP/?RouteID=1006", "Query_LinemomentNP/?RouteID=nope"}) {
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [&](const std::string& target) { return target.find(asked) != std::string::npos; }),
              1)
        << asked;
  }
}

}  // namespace
