#pragma once

#include "KeyValueStoreWrites.h"
#include "Value.h"

#include <memory>
#include <string>

struct sqlite3;

namespace store {

class KeyValueStoreStatement;

// The persistent store of named values: one SQLite database file (WAL),
// each write committed and synced before `set` returns. Writing the bytes an
// entry holds already changes nothing and costs no disk write; when this
// connection wrote them and no other has committed since, it costs no SQL
// write at all. A value is kept as an archive that brings
// back exactly the tree that was written: texts, numbers, booleans, lists,
// keyed records, the JSON null, and "nothing" written as a value.
class KeyValueStore {
 public:
  // Opens (or creates) the database file; ":memory:" keeps it in memory.
  // A file that is corrupt or unreadable is reported on the console, moved
  // aside, and the store starts empty.
  explicit KeyValueStore(const std::string& path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The application's store; an in-memory one until another is installed.
  static KeyValueStore& shared();
  static void setShared(std::shared_ptr<KeyValueStore> store);
  // The database file's name inside a data folder.
  static constexpr const char* kFileName = "store.sqlite";

  void set(const std::string& key, const Value& value);
  // The value under the key; nothing when the key holds no entry or holds nothing.
  Value get(const std::string& key) const;
  bool contains(const std::string& key) const;
  void remove(const std::string& key);

  const std::string& path() const { return path_; }
  // Where a damaged file was moved; empty when none was.
  const std::string& movedAsidePath() const { return movedAside_; }

 private:
  bool openDatabase();
  bool prepareSchema();
  bool prepareStatements();
  bool openAndPrepare();
  void closeDatabase();
  void moveAsideAndStartEmpty(const std::string& reason);
  // Whether the entry holds these bytes already, as this connection wrote them.
  bool holdsAlready(const std::string& key, const std::string& archive);

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  // Prepared once per connection; finalized before it closes.
  std::unique_ptr<KeyValueStoreStatement> write_;
  std::unique_ptr<KeyValueStoreStatement> read_;
  std::unique_ptr<KeyValueStoreStatement> probe_;
  std::unique_ptr<KeyValueStoreStatement> erase_;
  std::unique_ptr<KeyValueStoreStatement> dataVersion_;
  KeyValueStoreWrites written_;
};

}  // namespace store
