#pragma once

#include "FakeTransport.h"
#include "KeyValueStore.h"
#include "RunLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A fresh temporary folder, removed again with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Writes an XML property list holding the given keys (texts or numbers).
void writeConfigPlist(const std::string& path, const Json& keys);

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// The build folder with the built programs: BUSRIDER_BINARY_DIR from the
// environment first (ctest sets it), then the one the tests were built in.
std::string buildFolder();

// The headless world of a test: the main run loop on a virtual clock, the
// scripted fake transport, an in-memory store and a configuration whose
// services live at kServer and kAdServer.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr const char* kServer = "http://bus.test/";
  static constexpr const char* kAdServer = "http://ad.test/";

  HeadlessTest();
  ~HeadlessTest() override;

  // Rewrites the configuration with these keys (the defaults are replaced).
  void useConfig(const Json& keys);

  platform::RunLoop& loop() { return *loop_; }
  net::FakeTransport& transport() { return *transport_; }
  store::KeyValueStore& store() { return *store_; }
  void advance(double seconds) { loop_->advance(seconds); }

 private:
  TemporaryFolder resources_;
  std::shared_ptr<platform::RunLoop> loop_;
  std::shared_ptr<net::FakeTransport> transport_;
  std::shared_ptr<store::KeyValueStore> store_;
};
