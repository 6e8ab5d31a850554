/*
 * Checks how the shared configuration is loaded from a property list and read through one accessor
 * per key. Tests write a file into a temporary folder, point Config at it and read values, which
 * triggers the load; a successful load is then kept until resetForTesting, while a failed one is
 * tried again on the next read. Helpers produce binary files with libplist or byte by byte, the
 * latter for deep or shared structures. Unusable input of whatever kind must give no value rather
 * than a crash or a partial result.
 */
#include "Config.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

namespace {

using Accessor = Value (Config::*)();

struct KeyAccessor {
  const char* key;
  Accessor read;
};

// Tests loop over this table, so a new accessor is covered once it has a row here. The shipped
// demo configuration must then contain its key too.
const std::vector<KeyAccessor> kEveryKey = {
    {"SERVERURL", &Config::SERVERURL},
    {"ADServiceURL", &Config::ADServiceURL},
    {"ZuVoSERVERURL", &Config::ZuVoSERVERURL},
    {"ZuVoPOIServerURL", &Config::ZuVoPOIServerURL},
    {"TAXISERVERURL", &Config::TAXISERVERURL},
    {"FirstPageAd", &Config::FirstPageAd},
    {"AppTitle", &Config::AppTitle},
    {"AppName", &Config::AppName},
    {"AppWebsite", &Config::AppWebsite},
    {"ChooseCity", &Config::ChooseCity},
    {"CityCode", &Config::CityCode},
    {"DowBaiduMapCityId", &Config::DowBaiduMapCityId},
    {"lon", &Config::lon},
    {"lat", &Config::lat},
    {"ShowQRCode", &Config::ShowQRCode},
    {"HomeADCount", &Config::HomeADCount},
    {"AboutUs", &Config::AboutUs},
    {"Tel", &Config::Tel},
    {"BaiduMapKey", &Config::BaiduMapKey},
    {"ShareKeyWX", &Config::ShareKeyWX},
    {"ShareSecretWX", &Config::ShareSecretWX},
};

// Takes ownership of root and frees it, so the caller must not use it afterwards. The bytes are
// copied with their explicit length, since binary data may contain zeros, and before the library's
// buffer is released.
std::string binaryOf(plist_t root) {
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  std::string out(bytes, length);
  plist_to_bin_free(bytes);
  plist_free(root);
  return out;
}

// Writes the highest byte first: 258 with width 4 uses shifts 24, 16, 8 and 0 and gives 00 00 01
// 02.
void appendBigEndian(std::string& out, std::uint64_t number, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out += static_cast<char>((number >> shift) & 0xff);
}

// A hand-made binary property list {"SERVERURL": object 2}, where object k
// (k >= 2) is a list of the objects children[k - 2] names, or the integer 1
// when it names none. Lets a test build graphs the writer never would.
std::string binaryGraph(const std::vector<std::vector<std::uint32_t>>& children) {
  constexpr int kRefSize = 4;
  std::vector<std::string> objects;
  // Object 0 is a dictionary with one entry, followed by the reference to its key, object 1, and
  // to its value, object 2. That is why the caller's lists start at number 2.
  std::string root("\xD1", 1);
  appendBigEndian(root, 1, kRefSize);
  appendBigEndian(root, 2, kRefSize);
  objects.push_back(root);
  // The low half of the marker byte is the text length, 9 for SERVERURL. The escape ends after 59
  // because S is not a hexadecimal digit.
  objects.push_back("\x59SERVERURL");
  for (const auto& list : children) {
    if (list.empty()) {
      objects.push_back(std::string("\x10\x01", 2));
      continue;
    }
    // The count shares the marker byte and has only its low four bits, where 15 announces a
    // separate length, so a list here may name at most 14 children.
    std::string object(1, static_cast<char>(0xA0 | list.size()));
    for (const std::uint32_t child : list) appendBigEndian(object, child, kRefSize);
    objects.push_back(object);
  }
  std::string out = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (const auto& object : objects) {
    // Offsets count from the start of the file, so each is taken before its object is appended.
    // The root lies at 8, right after the header, the key at 17 and object 2 at 27.
    offsets.push_back(out.size());
    out += object;
  }
  const std::uint64_t tableOffset = out.size();
  for (const std::uint64_t offset : offsets) appendBigEndian(out, offset, 4);
  // The fixed 32-byte trailer starts here: 6 zero bytes, two one-byte sizes and three 8-byte
  // numbers. The sizes must match the widths used above for offsets and references, or a reader
  // would misread both tables.
  out += std::string(6, '\0');
  out += static_cast<char>(4);  // offset size
  out += static_cast<char>(kRefSize);
  appendBigEndian(out, objects.size(), 8);
  appendBigEndian(out, 0, 8);  // root
  appendBigEndian(out, tableOffset, 8);
  return out;
}

// Object k holds object k + 1, `depth` times.
std::string binaryChain(std::uint32_t depth) {
  std::vector<std::vector<std::uint32_t>> children;
  // children[level] describes object level + 2, so its successor is level + 3. With depth 1,
  // object 2 is a list holding object 3, which is the integer 1.
  for (std::uint32_t level = 0; level < depth; ++level) children.push_back({level + 3});
  children.push_back({});
  return binaryGraph(children);
}

// Object k holds object k + 1 twice: a few hundred bytes that a naive parser
// expands into 2^levels copies.
std::string binarySharedObjectBomb(std::uint32_t levels) {
  std::vector<std::vector<std::uint32_t>> children;
  // With 2 levels, object 2 is [3, 3] and object 3 is [4, 4], so three objects already expand to
  // four leaves.
  for (std::uint32_t level = 0; level < levels; ++level) children.push_back({level + 3, level + 3});
  children.push_back({});
  return binaryGraph(children);
}

std::string randomBytes(std::size_t size, unsigned seed) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int count = 0; count < times; ++count) out += piece;
  return out;
}

std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Config is shared by the whole process, so each test first points it at its own folder and
    // then drops what an earlier test loaded.
    Config::setResourcesDirectory(folder_.path().string());
    Config::resetForTesting();
  }
  void TearDown() override { Config::resetForTesting(); }

  std::string configPath() const { return folder_.file(Config::kFileName); }
  void writeBytes(const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Config reads it. Earlier content is replaced.
    std::ofstream(configPath(), std::ios::binary | std::ios::trunc) << bytes;
  }
  static Config& config() { return Config::sharedConfig(); }

  TemporaryFolder folder_;
};

}  // namespace

TEST_F(ConfigTest, EachKeyReadsItsOwnEntry) {
  Json keys = Json::object();
  // Every key gets a different value, so an accessor that reads another key's entry is caught.
  for (const auto& entry : kEveryKey) keys[entry.key] = std::string("value of ") + entry.key;
  writeConfigPlist(configPath(), keys);
  for (const auto& entry : kEveryKey) {
    EXPECT_EQ((config().*entry.read)(), Json(std::string("value of ") + entry.key)) << entry.key;
  }
  EXPECT_EQ(config().dictionary(), keys);
}

TEST_F(ConfigTest, ShippedDemoConfigurationHasEveryKey) {
  // Replaces the folder chosen in SetUp; this has to come before the first read, since loaded
  // values stay.
  Config::setResourcesDirectory(BUSRIDER_SOURCE_DIR "/Resources");
  for (const auto& entry : kEveryKey) EXPECT_TRUE((config().*entry.read)()) << entry.key;
  EXPECT_EQ(config().AppTitle(), Json("掌上公交"));
  EXPECT_EQ(config().AppName(), Json("Zuvivudo"));
  EXPECT_EQ(config().ChooseCity(), Json("南京市"));
  EXPECT_EQ(config().SERVERURL(), Json("http://127.0.0.1:18080/"));
  EXPECT_EQ(config().FirstPageAd(), Json(""));
  EXPECT_EQ(integerValueOf(config().DowBaiduMapCityId()), 315);
  // The type is checked separately because get<double> would also convert an integer.
  ASSERT_TRUE(config().lon()->is_number_float());
  EXPECT_DOUBLE_EQ(config().lon()->get<double>(), 118.78);
  EXPECT_DOUBLE_EQ(config().lat()->get<double>(), 32.04);
  EXPECT_EQ(config().ShowQRCode(), Json(1));
  EXPECT_EQ(config().HomeADCount(), Json(3));
}

TEST_F(ConfigTest, BinaryFileGivesValuesAsStored) {
  // The containers take over the items added to them, so freeing the root in binaryOf releases the
  // whole tree.
  plist_t root = plist_new_dict();
  plist_dict_set_item(root, "AppTitle", plist_new_string("掌上公交"));
  plist_dict_set_item(root, "HomeADCount", plist_new_uint(3));
  plist_dict_set_item(root, "lon", plist_new_real(-118.78));
  // The cast stores 2^64 - 5, and the value must still read back as -5.
  plist_dict_set_item(root, "lat", plist_new_uint(static_cast<std::uint64_t>(-5)));
  plist_dict_set_item(root, "ShowQRCode", plist_new_bool(1));
  plist_dict_set_item(root, "Tel", plist_new_data("\x01\x02", 2));  // no text or number: left out
  plist_t list = plist_new_array();
  plist_array_append_item(list, plist_new_string("a"));
  // A date inside a list is dropped and the list closes up, so the dictionary after it becomes the
  // second element.
  plist_array_append_item(list, plist_new_date(0, 0));
  plist_t nested = plist_new_dict();
  plist_dict_set_item(nested, "n", plist_new_uint(7));
  plist_array_append_item(list, nested);
  plist_dict_set_item(root, "AboutUs", list);
  writeBytes(binaryOf(root));

  EXPECT_EQ(config().AppTitle(), Json("掌上公交"));
  EXPECT_EQ(config().HomeADCount(), Json(3));
  EXPECT_EQ(config().lon(), Json(-118.78));
  EXPECT_EQ(config().lat(), Json(-5));
  EXPECT_EQ(config().ShowQRCode(), Json(true));
  EXPECT_FALSE(config().Tel());
  EXPECT_EQ(config().AboutUs(), Json::parse(R"(["a", {"n": 7}])"));
}

TEST_F(ConfigTest, MissingFileGivesNoValueAndIsLookedForAgain) {
  for (const auto& entry : kEveryKey) EXPECT_FALSE((config().*entry.read)()) << entry.key;
  EXPECT_FALSE(config().dictionary());

  // No reset comes before this write: the failed reads above must not have been remembered.
  writeConfigPlist(configPath(), Json{{"SERVERURL", "http://later.test/"}});
  EXPECT_EQ(config().SERVERURL(), Json("http://later.test/"));
  EXPECT_FALSE(config().AppTitle());
}

TEST_F(ConfigTest, LoadedValuesNeverChange) {
  writeConfigPlist(configPath(), Json{{"SERVERURL", "http://first.test/"}});
  EXPECT_EQ(config().SERVERURL(), Json("http://first.test/"));

  // The second file also adds a key, to show that an entry absent at load time stays absent.
  writeConfigPlist(configPath(), Json{{"SERVERURL", "http://second.test/"}, {"AppTitle", "new"}});
  EXPECT_EQ(config().SERVERURL(), Json("http://first.test/"));
  EXPECT_FALSE(config().AppTitle());
}

TEST_F(ConfigTest, ReadersOfNumbersAcceptDigitsInText) {
  writeConfigPlist(configPath(), Json{{"ShowQRCode", "1"}, {"HomeADCount", 0}});
  EXPECT_EQ(integerValueOf(config().ShowQRCode()), 1);
  EXPECT_EQ(integerValueOf(config().HomeADCount()), 0);
  // A missing value reads as 0, so this reader cannot tell it from a stored 0.
  EXPECT_EQ(integerValueOf(config().DowBaiduMapCityId()), 0);  // absent
}

TEST_F(ConfigTest, FirstReadsFromManyThreadsSeeOneValue) {
  writeConfigPlist(configPath(), Json{{"SERVERURL", "http://threads.test/"}, {"CityCode", "320100"}});
  std::vector<Value> seen(8);
  std::vector<Config*> instances(8);
  std::vector<std::thread> threads;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    // index is captured by value because the loop changes it while threads run. Each thread writes
    // only its own elements, so the vectors need no lock, and they are read after every join.
    threads.emplace_back([&, index] {
      instances[index] = &Config::sharedConfig();
      seen[index] = index % 2 == 0 ? instances[index]->SERVERURL() : instances[index]->CityCode();
    });
  }
  for (auto& thread : threads) thread.join();
  for (std::size_t index = 0; index < seen.size(); ++index) {
    EXPECT_EQ(instances[index], &Config::sharedConfig());
    EXPECT_EQ(seen[index], index % 2 == 0 ? Json("http://threads.test/") : Json("320100")) << index;
  }
}

struct UnusableFile {
  const char* name;
  std::string bytes;
};

TEST_F(ConfigTest, UnusableFilesGiveNoValue) {
  const std::string validXml = kXmlHead + "<dict><key>SERVERURL</key><string>http://x.test/</string></dict></plist>\n";
  plist_t valid = plist_new_dict();
  plist_dict_set_item(valid, "SERVERURL", plist_new_string("http://x.test/"));
  const std::string validBinary = binaryOf(valid);

  // The graph builder makes readable files when they are small and shallow.
  writeBytes(binaryGraph({{3, 4}, {}, {}}));
  // Object 2 lists objects 3 and 4, both the integer 1. Without this check, a mistake in the
  // builder would let the binary cases below pass merely because their files were malformed.
  ASSERT_EQ(config().SERVERURL(), Json::parse("[1, 1]"));

  // Some cases are well-formed but go beyond a limit, such as 100 nested lists or a text of 3 MiB;
  // others are cut short, unclosed or have the wrong kind of root.
  const std::vector<UnusableFile> cases = {
      {"empty file", ""},
      {"root is a list", kXmlHead + "<array><string>SERVERURL</string></array></plist>"},
      {"root is a text", kXmlHead + "<string>SERVERURL</string></plist>"},
      {"garbage bytes", randomBytes(4096, 1)},
      {"binary header then garbage", "bplist00" + randomBytes(4096, 2)},
      {"truncated XML", validXml.substr(0, validXml.size() / 2)},
      {"truncated binary", validBinary.substr(0, validBinary.size() - 5)},
      {"unclosed deep nesting",
       kXmlHead + "<dict><key>SERVERURL</key>" + repeated("<dict><key>a</key>", 100000)},
      {"nested deeper than allowed",
       kXmlHead + "<dict><key>SERVERURL</key>" + repeated("<array>", 100) + repeated("</array>", 100) +
           "</dict></plist>"},
      {"binary nested 100000 deep", binaryChain(100000)},
      {"binary shared-object bomb", binarySharedObjectBomb(60)},
      {"larger than a configuration can be",
       kXmlHead + "<dict><key>SERVERURL</key><string>" + std::string(3 * 1024 * 1024, 'x') +
           "</string></dict></plist>"},
  };
  for (const auto& unusable : cases) {
    // The readable graph above has been loaded and would otherwise keep answering, whatever the
    // file now holds.
    Config::resetForTesting();
    writeBytes(unusable.bytes);
    EXPECT_FALSE(config().SERVERURL()) << unusable.name;
    EXPECT_FALSE(config().dictionary()) << unusable.name;
  }

  Config::resetForTesting();
  // The file has to go first, because a folder cannot be created under a name that is taken by a
  // file.
  std::filesystem::remove(configPath());
  std::filesystem::create_directory(configPath());
  EXPECT_FALSE(config().SERVERURL()) << "a folder in the file's place";
}

TEST_F(ConfigTest, ForeignTextFilesGiveNoValue) {
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(BUSRIDER_TESTDATA_DIR "/JSONTestSuite/test_parsing")) {
    // Each file is judged from an unloaded state, so a value accepted from one cannot be blamed on
    // the next.
    Config::resetForTesting();
    writeBytes(fileContents(file.path().string()));
    EXPECT_FALSE(config().dictionary()) << file.path();
    ++checked;
  }
  // An empty folder would skip the loop and pass without testing anything.
  EXPECT_GT(checked, 0);
}
