/*
 * Tests the SQLite-backed key-value store, from exact round trips of values to recovery from
 * damaged files, and the choice of the data folder. Values go in through set() and are compared by
 * sameValue(), which is stricter than JSON equality. RawConnection opens the same file beside the
 * store, to see what was really committed and to plant rows the store did not write. File tests
 * work in a temporary folder and often open the store again, so that a result can't come from
 * memory alone. The shared store and the current data folder are process-wide and are put back
 * after use.
 */
#include "ConsoleRecorder.h"
#include "DataFolder.h"
#include "KeyValueStore.h"
#include "TestEnvironment.h"
#include "ValueArchive.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using store::KeyValueStore;

namespace {

// Texts may hold invalid UTF-8, which the strict dump refuses.
std::string describe(const Value& value) {
  return value ? value->dump(-1, ' ', false, Json::error_handler_t::replace) : "nothing";
}

// Copying the bytes gives the exact bit pattern; a conversion would change the number, and a
// pointer cast would break the aliasing rules.
std::uint64_t bitsOf(double number) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  return bits;
}

// The reverse of bitsOf(), needed to build a NaN with a chosen payload, which no ordinary literal
// gives.
double doubleWithBits(std::uint64_t bits) {
  double number = 0;
  std::memcpy(&number, &bits, sizeof number);
  return number;
}

// Stricter than ==: the number kind must match (signed, unsigned, float) and
// floats must match bit for bit, so NaN payloads and -0.0 count.
bool sameTree(const Json& left, const Json& right) {
  // The JSON library's own == calls a signed 5 and an unsigned 5 equal, so the kinds are compared
  // before the values.
  if (left.type() != right.type()) return false;
  switch (left.type()) {
    // With == a NaN would differ from itself, and -0.0 would equal 0.0.
    case Json::value_t::number_float: return bitsOf(left.get<double>()) == bitsOf(right.get<double>());
    case Json::value_t::array:
      if (left.size() != right.size()) return false;
      for (std::size_t index = 0; index < left.size(); ++index) {
        if (!sameTree(left[index], right[index])) return false;
      }
      return true;
    case Json::value_t::object:
      // With equal sizes, finding each key of the left in the right is enough; the right can't
      // hold an extra one.
      if (left.size() != right.size()) return false;
      for (const auto& [key, value] : left.items()) {
        if (!right.contains(key) || !sameTree(value, right.at(key))) return false;
      }
      return true;
    default: return left == right;
  }
}

// Two absent values are equal, and an absent value differs from a JSON null. The trees are looked
// at only when both sides have one.
bool sameValue(const Value& left, const Value& right) {
  return left.has_value() == right.has_value() && (!left || sameTree(*left, *right));
}

// The name serves as the key in the store and as the label in failure messages, so names must
// differ within the list.
struct StoredCase {
  const char* name;
  Value value;
};

// The values that a careless encoding would lose or merge: absent against null, signed against
// unsigned 5, the ends of the number ranges, a NaN payload, and empty containers. The nested
// record must stay last, since the damaged-archive test takes it with back().
std::vector<StoredCase> valueTrees() {
  // The length is given because construction from a plain literal would stop at the NUL and keep
  // only "a".
  const std::string withNul("a\0b", 3);
  return {
      {"nothing", std::nullopt},
      {"null", Json(nullptr)},
      {"true", Json(true)},
      {"false", Json(false)},
      {"zero", Json(0)},
      {"signed small", Json(std::int64_t{5})},
      {"unsigned small", Json(std::uint64_t{5})},
      {"most negative", Json(std::numeric_limits<std::int64_t>::min())},
      {"largest unsigned", Json(std::numeric_limits<std::uint64_t>::max())},
      {"fraction", Json(0.1)},
      {"negative zero", Json(-0.0)},
      {"smallest subnormal", Json(std::numeric_limits<double>::denorm_min())},
      {"largest double", Json(std::numeric_limits<double>::max())},
      {"infinity", Json(-std::numeric_limits<double>::infinity())},
      {"NaN with payload", Json(doubleWithBits(0x7ff80000000abcdeULL))},
      {"empty text", Json("")},
      {"chinese text", Json("掌上公交 南京市")},
      {"text with NUL", Json(withNul)},
      {"invalid UTF-8", Json(std::string("\xff\xfe\xc3(\xed\xa0\x80"))},
      {"text shaped like an archive", Json(std::string("\0KVT", 4))},
      {"empty list", Json::array()},
      {"empty record", Json::object()},
      {"binary", Json::binary({1, 0, 255}, 7)},
      {"nested record",
       Json{{"StationPostion", {{"lat", 32.04}, {"lon", Json::array({1, -2, Json{{"x", nullptr}}})}}},
            {"lists", Json::array({Json::array(), Json::object(), "", false})},
            {"", "empty key"},
            {withNul, withNul}}},
  };
}

// A second connection to a store file, the way other code might write it.
class RawConnection {
 public:
  // Turning synchronous off spares this connection the wait for the disk on every insert, which
  // matters where a test makes a thousand of them. It weakens only survival of a power cut, not
  // what other connections see.
  explicit RawConnection(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // The flag picks the SQLite type of the stored value, text or blob, so that a test can imitate
  // either kind of writer. The key is bound up to its first NUL, the value by its full length. The
  // table must already exist, so a store has to have opened the file before.
  void insert(const std::string& key, const std::string& bytes, bool asText) {
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO key_values(key, value) VALUES(?1, ?2)", -1, &insert,
                                 nullptr),
              SQLITE_OK);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the bound bytes need not outlive the
    // call.
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (asText) {
      sqlite3_bind_text(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_blob(insert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
  }

  // Returns an empty string both when there is no row and when the value is empty; callers read it
  // as "no entry".
  std::string blob(const std::string& key) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM key_values WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string bytes;
    if (sqlite3_step(select) == SQLITE_ROW) {
      bytes.assign(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                   static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    }
    sqlite3_finalize(select);
    return bytes;
  }

  void execute(const char* sql) { EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

  // Changes exactly when some other connection has committed a change to the file.
  std::int64_t dataVersion() {
    sqlite3_stmt* pragma = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &pragma, nullptr);
    // Only differences between two readings mean anything, not the number itself; -1 stands for a
    // failed query.
    const std::int64_t version = sqlite3_step(pragma) == SQLITE_ROW ? sqlite3_column_int64(pragma, 0) : -1;
    sqlite3_finalize(pragma);
    return version;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Binary mode and stream-buffer iterators keep each byte, including NULs and line ends.
std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(KeyValueStoreTest, EveryValueTreeComesBackExactlyAfterReopening) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  const auto cases = valueTrees();
  {
    KeyValueStore store(path);
    for (const auto& entry : cases) {
      store.set(entry.name, entry.value);
      EXPECT_TRUE(sameValue(store.get(entry.name), entry.value))
          << entry.name << ": " << describe(store.get(entry.name));
    }
  }
  KeyValueStore reopened(path);
  for (const auto& entry : cases) {
    // This matters most for the "nothing" case: get() gives an empty value for it, just as for an
    // absent key, and only contains() shows that the entry was stored.
    EXPECT_TRUE(reopened.contains(entry.name)) << entry.name;
    EXPECT_TRUE(sameValue(reopened.get(entry.name), entry.value))
        << entry.name << ": " << describe(reopened.get(entry.name));
  }
}

TEST(KeyValueStoreTest, TextsOfAnyBytesRoundTrip) {
  // Real-world parser test files: many hold invalid UTF-8, stray NULs and
  // unpaired surrogates.
  KeyValueStore store(":memory:");
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(BUSRIDER_TESTDATA_DIR "/JSONTestSuite/test_parsing")) {
    const std::string bytes = fileContents(file.path().string());
    store.set("text", Json(bytes));
    const Value back = store.get("text");
    ASSERT_TRUE(back && back->is_string()) << file.path();
    EXPECT_EQ(back->get<std::string>(), bytes) << file.path();
    ++checked;
  }
  // An empty folder would otherwise let the test pass without having tried a single text.
  EXPECT_GT(checked, 0);
}

TEST(KeyValueStoreTest, DeeplyNestedTreeRoundTripsWithoutExhaustingTheStack) {
  constexpr int kDepth = 200000;
  // Built in place and passed as a Value: copying a tree this deep would
  // itself exhaust the stack.
  Value root = Json::array();
  // Follows the deepest list while the tree grows. Each list gets just one element, added before
  // the pointer moves into it, so no later growth can move what it points to.
  Json* innermost = &*root;
  for (int level = 1; level < kDepth; ++level) {
    innermost->push_back(Json::array());
    innermost = &innermost->back();
  }
  // The root and the 199,999 lists added by the loop make 200,000 levels, and this text ends the
  // chain.
  innermost->push_back("bottom");

  KeyValueStore store(":memory:");
  store.set("deep", root);
  const Value back = store.get("deep");
  ASSERT_TRUE(back);
  const Json* node = &*back;
  int depth = 0;
  // The walk is a loop because recursion this deep could exhaust the stack. The list check is what
  // ends it: a JSON string also reports a size of 1.
  while (node->is_array() && node->size() == 1) {
    node = &(*node)[0];
    ++depth;
  }
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(*node, "bottom");
}

TEST(KeyValueStoreTest, OverwriteRemoveAndAbsentKeys) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  {
    KeyValueStore store(path);
    EXPECT_FALSE(store.contains("absent"));
    EXPECT_FALSE(store.get("absent"));
    store.remove("absent");  // removing what is not there does nothing
    EXPECT_FALSE(store.contains("absent"));

    store.set("kept", Json("kept"));
    store.set("key", Json::array({1, 2}));
    store.set("key", Json("replaced"));
    EXPECT_EQ(store.get("key"), Json("replaced"));

    store.set("gone", Json(1));
    store.remove("gone");
    EXPECT_FALSE(store.contains("gone"));
  }
  // A second store on the same file shows that the replacement and the removal were saved, not
  // just remembered by the object that made them.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.get("key"), Json("replaced"));
  EXPECT_EQ(reopened.get("kept"), Json("kept"));
  EXPECT_FALSE(reopened.contains("gone"));
}

TEST(KeyValueStoreTest, AValueWrittenAgainUnchangedCommitsNothing) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  KeyValueStore store(path);
  // SQLite's data_version tells a connection about commits made by others, so the observer has to
  // be a connection other than the store's own.
  RawConnection other(path);
  auto cases = valueTrees();
  cases.push_back({"reply text of 12 KB", Json(std::string(12 * 1024, 'r'))});
  for (const auto& entry : cases) {
    store.set(entry.name, entry.value);
    // Read after the first write, so that its commit is already counted and only the second write
    // could change the number.
    const std::int64_t written = other.dataVersion();
    store.set(entry.name, entry.value);
    EXPECT_EQ(other.dataVersion(), written) << entry.name << " was written again";
  }
  // Equal as JSON but not the same tree: the number's kind is part of the value.
  store.set("count", Json(std::int64_t{1}));
  const std::int64_t signedOne = other.dataVersion();
  store.set("count", Json(std::uint64_t{1}));
  EXPECT_NE(other.dataVersion(), signedOne);
  EXPECT_TRUE(sameValue(store.get("count"), Json(std::uint64_t{1})));
}

// This connection skips writing what it wrote last under a key: only while
// the entry still holds exactly those bytes.
TEST(KeyValueStoreTest, AWriteIsSkippedOnlyWhenTheEntryHoldsItsBytes) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  KeyValueStore store(path);
  RawConnection other(path);
  const Json reply = Json(std::string(12 * 1024, 'r'));
  // The expected bytes are computed once, so the row can be compared with the exact archive rather
  // than with a decoded value.
  const std::string archive = store::ValueArchive::encode(reply);
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
  };
  // Each action runs between two identical writes. Where it changed or removed the entry, a store
  // that trusted its memory of the last write would skip the second one and leave the wrong bytes
  // behind.
  const Case cases[] = {
      {"written again at once", [] {}},
      {"another connection wrote other bytes", [&] { other.insert("reply", "other bytes", false); }},
      {"another connection wrote another key", [&] { other.insert("other", "other bytes", false); }},
      {"another connection removed it", [&] { other.execute("DELETE FROM key_values WHERE key = 'reply'"); }},
      {"this connection removed it", [&] { store.remove("reply"); }},
      {"this connection wrote something else", [&] { store.set("reply", Json("changed")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Also undoes whatever the previous case left in the file, so each case begins with the same
    // entry.
    store.set("reply", reply);
    c.meanwhile();
    store.set("reply", reply);
    EXPECT_EQ(other.blob("reply"), archive);
    EXPECT_TRUE(sameValue(store.get("reply"), reply));
  }
  for (const auto& entry : valueTrees()) {
    store.set(entry.name, entry.value);
    store.set(entry.name, entry.value);
    EXPECT_TRUE(sameValue(store.get(entry.name), entry.value)) << entry.name;
  }
  // The number's kind is part of the bytes.
  store.set("count", Json(std::int64_t{1}));
  store.set("count", Json(std::uint64_t{1}));
  // A fresh store has no memory of earlier writes, so this reads what the file holds.
  EXPECT_TRUE(sameValue(KeyValueStore(path).get("count"), Json(std::uint64_t{1})));
}

// Mended: an unchanged write waited for the write lock, two seconds while
// another process held it, and then reported a failure.
TEST(KeyValueStoreTest, AnUnchangedWriteNeedsNoWriteLock) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  KeyValueStore store(path);
  store.set("reply", Json("kept"));
  RawConnection other(path);
  // IMMEDIATE takes the write lock at once instead of at the first write, while still letting the
  // store read. A set() that tried to write now would have to wait for it and then print a
  // failure, which the recorder would catch.
  other.execute("BEGIN IMMEDIATE");
  ConsoleRecorder recorder;
  store.set("reply", Json("kept"));
  EXPECT_EQ(recorder.text(), "");
  other.execute("COMMIT");
  EXPECT_EQ(store.get("reply"), Json("kept"));
}

TEST(KeyValueStoreTest, EveryChangedWriteIsInTheFileWhenSetReturns) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  KeyValueStore store(path);
  RawConnection other(path);
  store.set("reply", Json("first"));
  EXPECT_EQ(store.get("reply"), Json("first"));
  EXPECT_TRUE(store.contains("reply"));

  // Another connection changes the entry after this one has read it: reading
  // again sees the change, and writing the old value back is a change again.
  other.insert("reply", store::ValueArchive::encode(Json("second")), false);
  other.insert("other", store::ValueArchive::encode(Json(2)), false);
  EXPECT_EQ(store.get("reply"), Json("second"));
  EXPECT_TRUE(store.contains("other"));
  store.set("reply", Json("first"));
  // Decoded from the other connection's read, which proves that the change was committed by the
  // time set() returned.
  EXPECT_EQ(store::ValueArchive::decode(other.blob("reply")), Json("first"));
  store.remove("other");
  EXPECT_EQ(other.blob("other"), "");

  // A process that ends without closing the store, as in a crash, right after
  // its write has returned.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own store because an SQLite connection must not be carried across a
    // fork. The object is never deleted, and _exit runs no destructors or exit handlers, so
    // nothing gets a chance to save the value after set() has returned.
    auto* writer = new KeyValueStore(path);
    writer->set("reply", Json("from the process that crashed"));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Makes sure the child reached its _exit and was not ended by a signal before it could write.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(store.get("reply"), Json("from the process that crashed"));
  EXPECT_EQ(KeyValueStore(path).get("reply"), Json("from the process that crashed"));
}

TEST(KeyValueStoreTest, EntriesWrittenByOtherCode) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  { KeyValueStore create(path); }
  const std::string plain = "南京 plain";
  const std::string plainBlob = "not an archive";
  // The lengths are spelled out in these three because each begins with a NUL, where a plain
  // literal would end at once and give an empty string.
  const std::string damagedTree("\0KVT\x07\xff", 6);
  const std::string unknownKind("\0KVZ", 4);
  const std::string trailingBytes("\0KVTzz", 6);
  {
    RawConnection other(path);
    other.insert("text row", plain, true);
    other.insert("blob row", plainBlob, false);
    other.insert("damaged", damagedTree, false);
    other.insert("unknown kind", unknownKind, false);
    other.insert("trailing bytes", trailingBytes, false);
  }

  KeyValueStore store(path);
  // Bytes without the archive marker come back whole as a JSON string, whether the row is text or
  // blob.
  EXPECT_EQ(store.get("text row"), Json(plain));
  EXPECT_EQ(store.get("blob row"), Json(plainBlob));
  for (const char* unreadable : {"damaged", "unknown kind", "trailing bytes"}) {
    // An entry that can't be decoded still counts as present but reads as nothing. A caller that
    // needs to tell it from an absent key has to ask contains().
    EXPECT_TRUE(store.contains(unreadable)) << unreadable;
    EXPECT_FALSE(store.get(unreadable)) << unreadable << ": " << describe(store.get(unreadable));
  }
}

TEST(KeyValueStoreTest, DamagedArchivesNeverCrashTheReader) {
  // Every prefix and many single-byte corruptions of a real archive.
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  { KeyValueStore(path).set("tree", valueTrees().back().value); }
  KeyValueStore store(path);
  RawConnection other(path);
  const std::string archive = other.blob("tree");
  // Guards the arithmetic below: with 4 bytes or fewer, the remainder would be taken by zero or by
  // a wrapped number.
  ASSERT_GT(archive.size(), 4u);
  // Starts at 4 to keep the marker whole. A shorter piece would be taken for plain bytes and come
  // back as a string, not as a damaged archive.
  for (std::size_t length = 4; length < archive.size(); ++length) {
    other.insert("prefix", archive.substr(0, length), false);
    EXPECT_FALSE(store.get("prefix")) << length;
  }
  // A fixed seed gives the same thousand corruptions in each run, so a failing round can be
  // repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 1000; ++round) {
    std::string mutated = archive;
    // Changes one byte after the marker: for an archive of 100 bytes, 4 + r % 96 lands between 4
    // and 99. The new byte may equal the old or give another valid tree, so no particular result
    // is expected.
    mutated[4 + random() % (mutated.size() - 4)] = static_cast<char>(random());
    other.insert("mutated", mutated, false);
    store.get("mutated");  // any outcome but a crash or a huge allocation
  }
}

// Runs one test body for each kind of damage; the parameter is the text that makeDamaged()
// compares to choose what to build.
class DamagedStoreFileTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Puts a damaged thing at the path; returns the bytes of the file, if it is one.
  std::string makeDamaged(const std::string& kind, const std::string& path) {
    if (kind == "random bytes") {
      std::mt19937 random(42);
      std::string bytes(8192, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random());
      std::ofstream(path, std::ios::binary) << bytes;
      return bytes;
    }
    if (kind == "truncated database" || kind == "scrambled pages") {
      {
        KeyValueStore store(path);
        // 200 entries of 1000 bytes give about 200 KB of values, enough to put the middle of the
        // file among the stored data, away from its header.
        for (int index = 0; index < 200; ++index) {
          store.set("key" + std::to_string(index), Json(std::string(1000, 'x')));
        }
      }
      // The block above has closed the store, so the size and the later damage apply to a finished
      // file.
      const auto size = std::filesystem::file_size(path);
      if (kind == "truncated database") {
        std::filesystem::resize_file(path, size / 2);
      } else {
        // The header and schema stay intact; only a full check finds this.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(size / 2));
        std::mt19937 random(3);
        // Overwrites from one half to three quarters of the file and leaves its length as it was:
        // in a file of 240,000 bytes, those from 120,000 to 180,000.
        for (std::uintmax_t index = 0; index < size / 4; ++index) file.put(static_cast<char>(random()));
      }
      return fileContents(path);
    }
    // The remaining kind. There are no bytes to compare, and the empty result tells the test so.
    std::filesystem::create_directory(path);
    return {};
  }
};

TEST_P(DamagedStoreFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  TemporaryFolder folder;
  const std::string path = folder.file(KeyValueStore::kFileName);
  const std::string damagedBytes = makeDamaged(GetParam(), path);

  // Starts after the damage is made, so lines printed while building the file are not counted with
  // those of the repair.
  ConsoleRecorder recorder;
  std::string aside;
  {
    KeyValueStore store(path);
    aside = store.movedAsidePath();
    EXPECT_EQ(store.path(), path);
    // The truncated and scrambled files once held this key, so finding it would mean that the old
    // data was still in use.
    EXPECT_FALSE(store.contains("key0"));
    store.set("fresh", Json("written after the repair"));
  }
  const std::string console = recorder.text(platform::Console::Channel::Error);
  // One line break means one message: the repair is reported once, and the check below wants the
  // path named in it.
  EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
  EXPECT_NE(console.find(path), std::string::npos) << console;

  ASSERT_FALSE(aside.empty());
  // A search backwards from position 0 can match only at the start, so this tests for a prefix;
  // the rest of the name is left open.
  EXPECT_EQ(aside.rfind(path + ".corrupt-", 0), 0u) << aside;
  ASSERT_TRUE(std::filesystem::exists(aside));
  if (!damagedBytes.empty()) {
    // The old file has to be moved as it was, so that its contents can still be studied or
    // rescued.
    EXPECT_EQ(fileContents(aside), damagedBytes);
  }

  KeyValueStore reopened(path);
  // An empty path here means that this opening had nothing to move: the replacement is a sound
  // store, and the entry written to it is still there.
  EXPECT_TRUE(reopened.movedAsidePath().empty());
  EXPECT_EQ(reopened.get("fresh"), Json("written after the repair"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreFileTest,
                         ::testing::Values("random bytes", "truncated database", "scrambled pages",
                                           "directory at the path"),
                         [](const auto& info) {
                           // GoogleTest allows no spaces in a test name, so "random bytes" becomes
                           // random_bytes.
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(KeyValueStoreTest, SharedStoreIsInMemoryUntilOneIsInstalled) {
  KeyValueStore::shared().set("key", Json(1));
  EXPECT_EQ(KeyValueStore::shared().get("key"), Json(1));
  EXPECT_EQ(KeyValueStore::shared().path(), ":memory:");

  auto installed = std::make_shared<KeyValueStore>(":memory:");
  KeyValueStore::setShared(installed);
  EXPECT_EQ(&KeyValueStore::shared(), installed.get());
  EXPECT_FALSE(KeyValueStore::shared().contains("key"));

  KeyValueStore::setShared(nullptr);
  // The test still holds the installed store, so its address can't have been used again and the
  // comparison is reliable.
  EXPECT_NE(&KeyValueStore::shared(), installed.get());
}

// These tests change the environment and the current folder, which belong to the whole process, so
// the fixture saves and restores them around each one.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The optional keeps "not set" apart from "set to nothing", so TearDown can bring back either.
    if (const char* value = std::getenv("XDG_DATA_HOME")) savedDataHome_ = value;
  }
  void TearDown() override {
    if (savedDataHome_) {
      setenv("XDG_DATA_HOME", savedDataHome_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    // Has to come after the variable is restored, because defaultPath() reads it; the other way
    // round, the test's value would stay in the current folder.
    DataFolder::setCurrent(DataFolder::defaultPath());
  }

 private:
  std::optional<std::string> savedDataHome_;
};

TEST_F(DataFolderTest, DefaultFollowsTheDataHomeConvention) {
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DataFolder::defaultPath(), "/srv/data/busrider");
  // The XDG rules accept only absolute paths, so an empty or relative value counts as unset and
  // the folder under HOME is used.
  for (const char* ignored : {"", "relative/data"}) {
    setenv("XDG_DATA_HOME", ignored, 1);
    if (!home.empty()) {
      EXPECT_EQ(DataFolder::defaultPath(), home + "/.local/share/busrider") << ignored;
    }
  }
  unsetenv("XDG_DATA_HOME");
  if (!home.empty()) {
    EXPECT_EQ(DataFolder::defaultPath(), home + "/.local/share/busrider");
  }

  EXPECT_EQ(DataFolder::current(), DataFolder::defaultPath());
  DataFolder::setCurrent("/chosen/folder");
  EXPECT_EQ(DataFolder::current(), "/chosen/folder");
}

TEST_F(DataFolderTest, EnsureExistsCreatesParentsAndReportsFailure) {
  TemporaryFolder folder;
  const std::string nested = folder.file("a/b/c");
  EXPECT_TRUE(DataFolder::ensureExists(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(DataFolder::ensureExists(nested));  // already there

  std::ofstream(folder.file("plain-file")) << "x";
  // A folder can't be made below a plain file, so this fails whoever runs the test, where one
  // based on permissions would pass for root.
  EXPECT_FALSE(DataFolder::ensureExists(folder.file("plain-file/below")));
  EXPECT_FALSE(DataFolder::ensureExists(""));
}
