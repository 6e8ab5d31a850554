/*
 * Checks that the device identifier is made on first use, kept in a file in the data folder and
 * returned again afterwards, and that a file holding anything but a well-formed identifier is
 * replaced.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataFolder.h"
#include "DeviceIdentifier.h"

namespace {

namespace fs = std::filesystem;

fs::path keptFile() { return fs::path(DataFolder::current()) / platform::DeviceIdentifier::kFileName; }

TEST(DeviceIdentifierTest, IsMadeOnceAndKeptFromRunToRun) {
  ASSERT_FALSE(fs::exists(keptFile()));
  const std::string first = platform::DeviceIdentifier::current();
  EXPECT_TRUE(platform::DeviceIdentifier::isWellFormed(first)) << first;
  // Index 14 comes after two groups and their dashes, 8 + 1 + 4 + 1, and holds a UUID's version
  // digit, 4 for a random one.
  EXPECT_EQ(first[14], '4');
  EXPECT_TRUE(fs::exists(keptFile()));
  EXPECT_EQ(platform::DeviceIdentifier::current(), first);
}

TEST(DeviceIdentifierTest, AFileHoldingSomethingElseIsReplacedByANewIdentifier) {
  // Among these are a good identifier with a line end after it, one in lower case, and one of the
  // right length with a wrong last character.
  for (const std::string& kept : {std::string("not an identifier"), std::string("E621E1F8-C36C-495A-93FC-0C247A3E6E5F\n"),
                                 std::string("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"), std::string(5000, 'A'),
                                 std::string("E621E1F8-C36C-495A-93FC-0C247A3E6E5&")}) {
    fs::create_directories(keptFile().parent_path());
    std::ofstream(keptFile(), std::ios::binary) << kept;
    const std::string made = platform::DeviceIdentifier::current();
    EXPECT_TRUE(platform::DeviceIdentifier::isWellFormed(made)) << kept.substr(0, 40);
    EXPECT_NE(made, kept);
    EXPECT_EQ(platform::DeviceIdentifier::current(), made) << "the new one is kept";
  }
}

}  // namespace
