#include "BusSimProcess.h"
#include "PlistFile.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Where the demo configuration points both services.
constexpr const char* kDemoRoot = "http://127.0.0.1:18080/";

std::string binaryDirectory() {
  const char* fromEnvironment = std::getenv("BUSRIDER_BINARY_DIR");
  return fromEnvironment && *fromEnvironment ? fromEnvironment : BUSRIDER_BINARY_DIR;
}

std::string quotedForShell(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') quoted += "'\\''";
    else quoted.push_back(c);
  }
  return quoted + "'";
}

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The build's application headless against a bus-sim of its own: the build's
// resources with the service roots moved to the simulator, a fresh data folder.
class HeadlessRunIntegrationTest : public ::testing::Test {
 protected:
  HeadlessRunIntegrationTest() {
    const fs::path builtResources = fs::path(binaryDirectory()) / "Resources";
    const Value config = platform::PlistFile::read((builtResources / "Config.plist").string());
    if (!config || !config->is_object()) throw std::runtime_error("no Config.plist in " + builtResources.string());
    appTitle = config->value("AppTitle", "");
    Json moved = *config;
    for (auto& [key, value] : moved.items()) {
      if (!value.is_string()) continue;
      std::string text = value.get<std::string>();
      if (text.rfind(kDemoRoot, 0) == 0) value = sim.baseUrl() + text.substr(std::string(kDemoRoot).size());
    }
    for (const auto& entry : fs::directory_iterator(builtResources)) {
      if (entry.path().filename() != "Config.plist") fs::create_symlink(entry.path(), resources.path() / entry.path().filename());
    }
    writeConfigPlist(resources.file("Config.plist"), moved);
  }

  RunResult runScript(const std::string& script) {
    const fs::path scriptFile = work.path() / "run.script";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const fs::path out = work.path() / "out.txt";
    const fs::path err = work.path() / "err.txt";
    const std::string command = "timeout 120 " + quotedForShell(binaryDirectory() + "/busrider") +
                                " --headless --script " + quotedForShell(scriptFile.string()) + " --resources " +
                                quotedForShell(resources.path().string()) + " --data " +
                                quotedForShell(data.path().string()) + " --shots " + quotedForShell(shots().string()) +
                                " >" + quotedForShell(out.string()) + " 2>" + quotedForShell(err.string());
    const int status = std::system(command.c_str());
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = contentsOf(out);
    result.err = contentsOf(err);
    return result;
  }
  fs::path shots() const { return work.path() / "shots"; }

  BusSimProcess sim;
  TemporaryFolder resources;
  TemporaryFolder data;
  TemporaryFolder work;
  std::string appTitle;
};

TEST_F(HeadlessRunIntegrationTest, ShowsTheHomePageWithItsConfiguredTitleAndWritesItsScreenshot) {
  ASSERT_FALSE(appTitle.empty());
  const RunResult run = runScript(
      "# past the splash page\n"
      "wait 3\n"
      "expect title=\"" + appTitle + "\"\n"
      "shot home.png\n"
      "dump home.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("all 4 commands passed"), std::string::npos) << run.out;

  const fs::path shot = shots() / "home.png";
  ASSERT_TRUE(fs::exists(shot));
  cairo_surface_t* image = cairo_image_surface_create_from_png(shot.string().c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 640);
  EXPECT_EQ(cairo_image_surface_get_height(image), 1136);
  cairo_surface_destroy(image);

  const Json tree = Json::parse(contentsOf(shots() / "home.json"), nullptr, false);
  ASSERT_TRUE(tree.is_object());
  EXPECT_EQ(tree.value("class", ""), "Window");
  EXPECT_NE(tree.dump().find(appTitle), std::string::npos);
}

TEST_F(HeadlessRunIntegrationTest, AFailedExpectationExitsNonZeroNamingTheLineAndTheReason) {
  const RunResult run = runScript(
      "wait 3\n"
      "expect title=\"没有这一页\"\n"
      "shot never.png\n");
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("line 2: expect title=\"没有这一页\": the top page's title is \"" + appTitle + "\""),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(shots() / "never.png"));
}

TEST_F(HeadlessRunIntegrationTest, AScriptThatCannotBeReadRunsNothing) {
  const RunResult run = runScript("wait 1\ntap\n");
  EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
  EXPECT_NE(run.err.find("line 2: tap: give either tag=N or text=\"...\""), std::string::npos) << run.err;
}

}  // namespace
