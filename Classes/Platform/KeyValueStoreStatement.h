#pragma once

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// One SQL statement of the store, prepared once and run many times. A run
// binds its values, steps, and ends with `finishRun`, which resets the
// statement: a statement left mid-run would keep its read or write
// transaction open, and the connection would not see other connections'
// later writes.
class KeyValueStoreStatement {
 public:
  // Not ready when the connection is missing or the text does not compile.
  KeyValueStoreStatement(sqlite3* db, const char* sql);
  ~KeyValueStoreStatement();
  KeyValueStoreStatement(const KeyValueStoreStatement&) = delete;
  KeyValueStoreStatement& operator=(const KeyValueStoreStatement&) = delete;

  bool ready() const { return statement_ != nullptr; }
  // The bytes are not copied: they must stay alive until the run finishes.
  void bindText(int index, std::string_view text);
  void bindBlob(int index, std::string_view bytes);
  // SQLITE_ROW (the row is read through `row()`), SQLITE_DONE or an error;
  // SQLITE_TOOBIG without running when a value could not be bound, so that
  // the statement never runs with NULL in the value's place.
  int step();
  sqlite3_stmt* row() const { return statement_; }
  // Resets the statement and drops its bindings.
  void finishRun();

 private:
  sqlite3_stmt* statement_ = nullptr;
  bool bindFailed_ = false;
};

}  // namespace store
