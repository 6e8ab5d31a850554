#include "KeyValueStore.h"
#include "TestEnvironment.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// What a process leaves behind when it is ended at the rider's request:
// a store write and a line still in a file's buffer.
void writeThenEndAtOnce(const std::string& storePath, const std::string& notePath) {
  store::KeyValueStore::setShared(std::make_shared<store::KeyValueStore>(storePath));
  store::KeyValueStore::shared().set("RefreshInterval", Value(Json(15)));
  std::FILE* note = std::fopen(notePath.c_str(), "w");
  std::fputs("still buffered", note);
  ui::Application::defaultExit(3);
}

TEST(ApplicationExitTest, TheProcessEndsWithTheStatusAndLosesNeitherStoreWritesNorBufferedBytes) {
  TemporaryFolder folder;
  const std::string storePath = folder.file(store::KeyValueStore::kFileName);
  const std::string notePath = folder.file("note.txt");
  // The child is forked from here, so that it writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(writeThenEndAtOnce(storePath, notePath), ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(readFile(notePath), "still buffered");
  const std::filesystem::path log(storePath + "-wal");
  EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0)
      << "the write-ahead log was folded into the database file";
  const store::KeyValueStore reopened(storePath);
  EXPECT_EQ(reopened.get("RefreshInterval"), Value(Json(15)));
}

}  // namespace
