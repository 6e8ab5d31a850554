/*
 * Runs one prepared SQLite statement repeatedly: values are bound without copying, `step`
 * executes, and `finishRun` readies it for the next run. A failed bind is remembered in a flag
 * that `step` checks, so a caller need only look at the result of `step`. When preparation fails
 * the handle stays null, and binding or finishing then does nothing.
 */
#include "KeyValueStoreStatement.h"

#include <sqlite3.h>

namespace store {
namespace {

// SQLite binds NULL for a null pointer; an empty view may carry one.
const char* bytesOf(std::string_view view) { return view.data() != nullptr ? view.data() : ""; }

}  // namespace

KeyValueStoreStatement::KeyValueStoreStatement(sqlite3* db, const char* sql) {
  if (db != nullptr) sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

KeyValueStoreStatement::~KeyValueStoreStatement() { sqlite3_finalize(statement_); }

void KeyValueStoreStatement::bindText(int index, std::string_view text) {
  if (!ready()) return;
  if (sqlite3_bind_text64(statement_, index, bytesOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    bindFailed_ = true;
  }
}

void KeyValueStoreStatement::bindBlob(int index, std::string_view bytes) {
  if (!ready()) return;
  if (sqlite3_bind_blob64(statement_, index, bytesOf(bytes), bytes.size(), SQLITE_STATIC) != SQLITE_OK) {
    bindFailed_ = true;
  }
}

int KeyValueStoreStatement::step() {
  if (!ready()) return SQLITE_ERROR;
  return bindFailed_ ? SQLITE_TOOBIG : sqlite3_step(statement_);
}

void KeyValueStoreStatement::finishRun() {
  if (!ready()) return;
  // The result of the reset can be ignored: it repeats an error `step` has already returned.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  bindFailed_ = false;
}

}  // namespace store
