/*
 * Checks that property lists survive being written and read back, that binary lists are read as
 * well as XML ones, and that broken or oversized files give nothing. Each test works on one path
 * in its own temporary folder. PlistFile accepts any of the roots tried here, while
 * PlistReader::readDictionaryFile refuses a list.
 */
#include "PlistFile.h"
#include "PlistReader.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <fstream>

namespace {

class PlistFileTest : public ::testing::Test {
 protected:
  std::string path() const { return folder_.file("list.plist"); }
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before a test reads it. Truncation lets one test write several cases to the same path.
  void write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary | std::ios::trunc) << bytes; }

 private:
  TemporaryFolder folder_;
};

TEST_F(PlistFileTest, WrittenTreesReadBackWhateverTheirRoot) {
  const Json list = Json::array({Json{{"type", 1}, {"title", "微博"}, {"username", "骑手"}}, Json{{"type", 27}}});
  ASSERT_TRUE(platform::PlistFile::writeAtomically(path(), list));
  EXPECT_EQ(platform::PlistFile::read(path()), list);
  EXPECT_FALSE(PlistReader::readDictionaryFile(path())) << "a list is no dictionary";

  const Json record = {{"CFBundleShortVersionString", "2.1"}, {"flag", true}, {"ratio", 0.5}};
  ASSERT_TRUE(platform::PlistFile::writeAtomically(path(), record));
  EXPECT_EQ(platform::PlistFile::read(path()), record);
  EXPECT_EQ(PlistReader::readDictionaryFile(path()), record);
}

// The binary form of a tree made by the property list library; takes the tree.
std::string binaryPlistOf(plist_t root) {
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  // The length is passed because binary lists contain zero bytes, at which a plain C string would
  // end.
  std::string binary(bytes, length);
  plist_to_bin_free(bytes);
  plist_free(root);
  return binary;
}

// A binary dictionary whose one key is `key` with the bytes `marker` turned
// into zeros. A UTF-16 key holding U+0000 cannot be handed out by the library.
std::string binaryDictionaryWithNulInKey(const std::string& key, const std::string& marker) {
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, key.c_str(), plist_new_string("value"));
  std::string binary = binaryPlistOf(root);
  // The replacement has the same length as the marker, so the offsets stored in the binary list
  // still hold. A marker that is not found leaves the list unchanged.
  const std::size_t at = binary.find(marker);
  if (at != std::string::npos) binary.replace(at, marker.size(), std::string(marker.size(), '\0'));
  return binary;
}

TEST_F(PlistFileTest, BinaryListsReadLikeXmlOnes) {
  plist_t root = plist_new_array();
  plist_array_append_item(root, plist_new_string("index01"));
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  write(std::string(bytes, length));
  plist_to_bin_free(bytes);
  plist_free(root);
  EXPECT_EQ(platform::PlistFile::read(path()), Json::array({"index01"}));
}

TEST_F(PlistFileTest, HostileFilesReadAsNothing) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
  std::string deep = head;
  for (int level = 0; level < PlistReader::kMaxDepth + 10; ++level) deep += "<array>";
  for (int level = 0; level < PlistReader::kMaxDepth + 10; ++level) deep += "</array>";
  // The deep case closes all its arrays, so its depth is what is wrong with it. In the size case
  // the text alone fills kMaxFileBytes and the tags around it go over. The key with 站 is stored as
  // big-endian UTF-16, where X is the bytes 00 58; zeroing that pair gives U+0000.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"truncated", head + "<array><string>a"},
      {"nested too deep", deep + "</plist>"},
      {"too many elements", head + "<array>" + std::string(PlistReader::kMaxXmlTags + 1, '<') + "</array></plist>"},
      {"larger than any list of ours", head + "<string>" + std::string(PlistReader::kMaxFileBytes, 'x') + "</string></plist>"},
      {"binary UTF-16 key with U+0000", binaryDictionaryWithNulInKey("站X名", std::string("\0X", 2))},
  };
  for (const auto& [name, bytes] : cases) {
    write(bytes);
    EXPECT_FALSE(platform::PlistFile::read(path())) << name;
  }
  EXPECT_FALSE(platform::PlistFile::read(path() + ".missing"));
}

}  // namespace
