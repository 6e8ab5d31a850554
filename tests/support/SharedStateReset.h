#pragma once

#include "ConsoleRecorder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

// Puts every shared instance of the application and its platform back to a
// fresh start before and after each test, so that tests run in one process,
// in any order: the application and its pages, the run loop, transport,
// store and configuration, the notification centres, the image loader and
// caches, sound, sharing, map and page registry, and the data folder: the
// default one, under an XDG_DATA_HOME that is new and empty for each test. It
// also takes the console lines of each test and
// prints them only when the test fails.
class SharedStateReset : public ::testing::EmptyTestEventListener {
 public:
  SharedStateReset();

  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

  // Resets every shared instance.
  void resetAll();

 private:
  std::string imageSearchPath_;
  std::string soundSearchPath_;
  std::string resourcesDirectory_;
  std::optional<std::string> dataHome_;
  std::unique_ptr<TemporaryFolder> dataFolder_;
  std::unique_ptr<ConsoleRecorder> console_;
};
