/*
 * Supplies the surroundings tests run in: throwaway folders, configuration files, file reading and
 * a fixture with no real network or clock. HeadlessTest puts a virtual-clock loop, a scripted
 * transport and an in-memory store into the shared slots, then writes a default configuration that
 * a test may replace through useConfig(). Its destructor empties the slots again.
 */
#include "TestEnvironment.h"

#include "Config.h"
#include "HttpClient.h"
#include "VirtualClock.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Each character is looked at once, so an ampersand that escaping adds is not escaped again: a<b&c
// becomes a&lt;b&amp;c.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the atomic counter does so
  // for folders within one process. What an earlier process with the same id left there is removed
  // first.
  path_ = std::filesystem::temp_directory_path() /
          ("busrider-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw when something cannot be deleted; an exception
  // leaving a destructor would end the program.
  std::filesystem::remove_all(path_, ignored);
}

void writeConfigPlist(const std::string& path, const Json& keys) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : keys.items()) {
    out << "  <key>" << xmlEscaped(key) << "</key>\n";
    if (value.is_string()) {
      out << "  <string>" << xmlEscaped(value.get<std::string>()) << "</string>\n";
    } else if (value.is_number_integer()) {
      out << "  <integer>" << value.dump() << "</integer>\n";
    } else if (value.is_number()) {
      // Integers count as numbers too, so they have to be caught by the branch before: 3 is
      // written as an integer, 3.5 as a real.
      out << "  <real>" << value.dump() << "</real>\n";
    } else if (value.is_boolean()) {
      out << (value.get<bool>() ? "  <true/>\n" : "  <false/>\n");
    }
  }
  out << "</dict>\n</plist>\n";
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened adds nothing, so the result is an empty string, the same as for
  // an empty file.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string buildFolder() {
  const char* fromEnvironment = std::getenv("BUSRIDER_BINARY_DIR");
  // The variable wins only when it is set and not empty; otherwise the folder compiled into the
  // tests is used.
  return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : BUSRIDER_BINARY_DIR;
}

HeadlessTest::HeadlessTest() {
  // The loop comes first because the transport is built with a reference to it.
  loop_ = std::make_shared<platform::RunLoop>(std::make_shared<platform::VirtualClock>());
  platform::RunLoop::setMain(loop_);
  transport_ = std::make_shared<net::FakeTransport>(*loop_);
  net::HttpClient::setTransport(transport_);
  store_ = std::make_shared<store::KeyValueStore>(":memory:");
  store::KeyValueStore::setShared(store_);
  useConfig(Json{{"SERVERURL", kServer}, {"ADServiceURL", kAdServer}, {"AppTitle", "测试公交"},
                 {"AppName", "Zuvivudo"}, {"ZuVoSERVERURL", "http://zuvo.test/"},
                 {"ZuVoPOIServerURL", "http://poi.test/"}, {"CityCode", "320100"}});
}

HeadlessTest::~HeadlessTest() {
  net::HttpClient::setTransport(nullptr);
  store::KeyValueStore::setShared(nullptr);
  Config::resetForTesting();
  platform::RunLoop::setMain(nullptr);
}

void HeadlessTest::useConfig(const Json& keys) {
  // The file is rewritten whole, so keys from an earlier call that are not passed again are gone.
  // It is written before the reset, so that a configuration read afterwards finds the new content.
  writeConfigPlist(resources_.file("Config.plist"), keys);
  Config::setResourcesDirectory(resources_.path().string());
  Config::resetForTesting();
}
