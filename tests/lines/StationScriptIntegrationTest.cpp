#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BusSimProcess.h"
#include "KeyValueStore.h"
#include "PlistFile.h"
#include "TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVehicleReply =
    R"({"BusID":300003,"BusName":"苏A83354","ExpInfo":"(苏A83354)距离文昌商城还有2站"})";

std::string binaryDirectory() {
  const char* fromEnvironment = std::getenv("BUSRIDER_BINARY_DIR");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : BUSRIDER_BINARY_DIR;
}

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built application, headless, walking the station page and the
// reminder against bus-sim. The simulator's poll reply is fixed (through its
// override folder) so that the script knows the notification's text; every
// other reply is the simulated city's.
class StationScriptIntegrationTest : public ::testing::Test {
 protected:
  StationScriptIntegrationTest() {
    std::ofstream(overrides_.file("Require_BusPosition.json")) << kVehicleReply;
    const fs::path built = fs::path(binaryDirectory()) / "Resources";
    for (const auto& entry : fs::directory_iterator(built)) {
      if (entry.path().filename() != "Config.plist")
        fs::create_symlink(entry.path(), resources_.path() / entry.path().filename());
    }
    Value config = platform::PlistFile::read((built / "Config.plist").string());
    Json keys = config && config->is_object() ? *config : Json::object();
    keys["SERVERURL"] = sim_.baseUrl();
    keys["ADServiceURL"] = sim_.baseUrl() + "ad/";
    writeConfigPlist(resources_.file("Config.plist"), keys);
  }

  int run(const std::string& script) {
    const std::string scriptFile = work_.file("station.script");
    std::ofstream(scriptFile, std::ios::binary) << script;
    // Run beside the build's Resources: the application finds its tones there.
    const std::string command = "cd '" + binaryDirectory() + "' && timeout 120 ./busrider --headless --script '" +
                                scriptFile + "' --resources '" + resources_.path().string() + "' --data '" +
                                data_.path().string() + "' --shots '" + work_.path().string() + "' >'" +
                                work_.file("out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output() const { return contentsOf(work_.file("out.txt")); }

  TemporaryFolder overrides_;
  BusSimProcess sim_{{"--override", overrides_.path().string()}};
  TemporaryFolder resources_;
  TemporaryFolder data_;
  TemporaryFolder work_;
};

TEST_F(StationScriptIntegrationTest, TheRunnerOpensAStationRefreshesALineAndIsRemindedFiveStationsAhead) {
  const int exitCode =
      run("wait 3\n"
          "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
          "wait 1\n"
          "expect title=\"文昌商城\"\n"
          "header section=0\n"
          "expect text=\"到站提醒\"\n"
          "wait 11\n"
          "expect text=\"到站提醒\"\n"
          "tap text=\"到站提醒\"\n"
          "tap tag=128\n"
          "alert \"声音＋震动\"\n"
          "tap tag=127\n"
          "alert \"提前五站提醒\"\n"
          "tap text=\"打开\"\n"
          "expect toast=\"到站提醒设置成功\"\n"
          "wait 6\n"
          "expect notification=\"13路(苏A83354)距离文昌商城还有2站，请提前做好准备！\"\n"
          "expect sound=\"shengyin\"\n"
          "shot reminded.png\n"
          "# the four plays of the tone end before the run does\n"
          "wait 4\n");
  ASSERT_EQ(exitCode, 0) << output();
  EXPECT_TRUE(fs::exists(work_.path() / "reminded.png"));

  // Ten seconds of refreshing: the station's lines were asked for again.
  const auto requests = sim_.requestLogLines();
  const auto lineRequests = std::count_if(requests.begin(), requests.end(), [](const std::string& target) {
    return target.find("Query_ByStationID/?StationID=10004") != std::string::npos;
  });
  EXPECT_GE(lineRequests, 4) << "the first list, the opened row, and at least one refresh with its row";
  const auto polls = std::count_if(requests.begin(), requests.end(), [](const std::string& target) {
    return target.find("Require_BusPosition/?RouteID=1001&StationID=10004&PreStaNum=5&Busselfid=") != std::string::npos;
  });
  EXPECT_EQ(polls, 1);

  store::KeyValueStore store(data_.file(store::KeyValueStore::kFileName));
  EXPECT_FALSE(store.get("Alert"));
}

}  // namespace
