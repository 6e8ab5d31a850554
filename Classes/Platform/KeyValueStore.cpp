#include "KeyValueStore.h"

#include "Console.h"
#include "KeyValueStoreStatement.h"
#include "ValueArchive.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace store {
namespace {

// ---------------------------------------------------------------------------
// SQLite

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMilliseconds = 2000;

// Every run of a statement ends when the call that started it does.
class StatementRun {
 public:
  explicit StatementRun(KeyValueStoreStatement* statement) : statement_(statement) {}
  ~StatementRun() {
    if (statement_ != nullptr) statement_->finishRun();
  }
  StatementRun(const StatementRun&) = delete;
  StatementRun& operator=(const StatementRun&) = delete;

 private:
  KeyValueStoreStatement* statement_;
};

// An entry whose archive is byte for byte the one being written is left as
// it is: the statement then changes no page, and the commit writes nothing.
constexpr const char* kWriteSql =
    "INSERT INTO key_values(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value";
constexpr const char* kReadSql = "SELECT value FROM key_values WHERE key = ?1";
constexpr const char* kProbeSql = "SELECT 1 FROM key_values WHERE key = ?1";
constexpr const char* kEraseSql = "DELETE FROM key_values WHERE key = ?1";
// Changes whenever another connection (in this process or another) has
// committed a change to the file, and never for this connection's own.
constexpr const char* kDataVersionSql = "PRAGMA data_version";

std::string_view columnBytes(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (data == nullptr || size <= 0) return {};
  return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

// Rows written by other code may hold a plain SQL value instead of an archive.
Value valueOfColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_BLOB: return ValueArchive::decode(columnBytes(statement, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      return Json(text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size)));
    }
    case SQLITE_INTEGER: return Json(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return Json(sqlite3_column_double(statement, column));
    default: return Json(nullptr);
  }
}

bool execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's own structural check; it reads every page, which for a store of
// a few hundred small entries takes a moment only.
bool passesQuickCheck(sqlite3* db) {
  KeyValueStoreStatement check(db, "PRAGMA quick_check(1)");
  if (check.step() != SQLITE_ROW) return false;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.row(), 0));
  return verdict != nullptr && std::strcmp(verdict, "ok") == 0;
}

std::string failureReason(sqlite3* db) {
  if (db == nullptr) return "cannot allocate a connection";
  const int code = sqlite3_errcode(db);
  // The quick check reports damage as rows, not as an error code.
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return sqlite3_errstr(SQLITE_CORRUPT);
  return sqlite3_errmsg(db);
}

bool isBusy(sqlite3* db) {
  if (db == nullptr) return false;
  const int code = sqlite3_errcode(db) & 0xff;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool existsAt(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

// path.corrupt-<unix time>, with a counter when that name is taken already.
std::string asidePathFor(const std::string& path) {
  const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string candidate = base;
  for (int counter = 2; existsAt(candidate) || existsAt(candidate + "-wal"); ++counter) {
    candidate = base + "-" + std::to_string(counter);
  }
  return candidate;
}

bool moveIfPresent(const std::string& from, const std::string& to) {
  if (!existsAt(from)) return true;
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

std::shared_ptr<KeyValueStore>& sharedStoreSlot() {
  static std::shared_ptr<KeyValueStore> slot;
  return slot;
}

void reportFailure(const char* operation, const std::string& key, sqlite3* db, int result) {
  const char* reason = db == nullptr              ? "no database"
                       : result == SQLITE_TOOBIG ? sqlite3_errstr(result)
                                                 : sqlite3_errmsg(db);
  platform::Console::error("Store: could not " + std::string(operation) + " \"" + key + "\": " + reason);
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
  if (openAndPrepare()) return;
  const std::string reason = failureReason(db_);
  if (path_ == kMemoryPath || path_.empty()) {
    platform::Console::error("Store: cannot open an in-memory database (" + reason + ")");
    closeDatabase();
    return;
  }
  if (isBusy(db_)) {
    // Another process holds the file: it is not damaged, so leave it alone
    // and keep this session's values in memory.
    closeDatabase();
    path_ = kMemoryPath;
    openAndPrepare();
    platform::Console::error("Store: " + path + " is in use by another process (" + reason +
                             "); keeping values in memory for this session");
    return;
  }
  moveAsideAndStartEmpty(reason);
}

KeyValueStore::~KeyValueStore() { closeDatabase(); }

KeyValueStore& KeyValueStore::shared() {
  auto& slot = sharedStoreSlot();
  if (!slot) slot = std::make_shared<KeyValueStore>(kMemoryPath);
  return *slot;
}

void KeyValueStore::setShared(std::shared_ptr<KeyValueStore> store) { sharedStoreSlot() = std::move(store); }

void KeyValueStore::set(const std::string& key, const Value& value) {
  if (!write_) return reportFailure("write", key, db_, SQLITE_ERROR);
  std::string archive = ValueArchive::encode(value);
  if (holdsAlready(key, archive)) return;
  int result = SQLITE_DONE;
  {
    const StatementRun run(write_.get());
    write_->bindText(1, key);
    write_->bindBlob(2, archive);
    result = write_->step();
  }
  if (result != SQLITE_DONE) {
    written_.forget(key);
    return reportFailure("write", key, db_, result);
  }
  written_.remember(key, std::move(archive));
}

// The version is read before the write it may skip: a change another
// connection commits after it, before or after this write, makes the next
// version differ, and then this connection trusts nothing it wrote.
bool KeyValueStore::holdsAlready(const std::string& key, const std::string& archive) {
  std::int64_t version = -1;
  {
    const StatementRun run(dataVersion_.get());
    if (dataVersion_->step() == SQLITE_ROW) version = sqlite3_column_int64(dataVersion_->row(), 0);
  }
  if (version < 0) {
    written_.forgetAll();
    return false;
  }
  written_.sync(version);
  return written_.holds(key, archive);
}

Value KeyValueStore::get(const std::string& key) const {
  if (!read_) {
    reportFailure("read", key, db_, SQLITE_ERROR);
    return std::nullopt;
  }
  const StatementRun run(read_.get());
  read_->bindText(1, key);
  const int result = read_->step();
  if (result == SQLITE_ROW) return valueOfColumn(read_->row(), 0);
  if (result != SQLITE_DONE) reportFailure("read", key, db_, result);
  return std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const {
  if (!probe_) {
    reportFailure("look up", key, db_, SQLITE_ERROR);
    return false;
  }
  const StatementRun run(probe_.get());
  probe_->bindText(1, key);
  const int result = probe_->step();
  if (result != SQLITE_ROW && result != SQLITE_DONE) reportFailure("look up", key, db_, result);
  return result == SQLITE_ROW;
}

void KeyValueStore::remove(const std::string& key) {
  if (!erase_) return reportFailure("remove", key, db_, SQLITE_ERROR);
  written_.forget(key);
  const StatementRun run(erase_.get());
  erase_->bindText(1, key);
  const int result = erase_->step();
  if (result != SQLITE_DONE) reportFailure("remove", key, db_, result);
}

bool KeyValueStore::openDatabase() {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
  if (path_ == kMemoryPath || path_.empty()) return true;
  // The journal mode is the first statement that reads the file's header, so
  // a file that is no database at all fails here. FULL syncs the log at every
  // commit: a write that `set` reported done survives a crash of the machine.
  return execute(db_, "PRAGMA journal_mode=WAL") && execute(db_, "PRAGMA synchronous=FULL");
}

bool KeyValueStore::prepareSchema() {
  return execute(db_, "CREATE TABLE IF NOT EXISTS key_values (key TEXT PRIMARY KEY NOT NULL, value BLOB)") &&
         passesQuickCheck(db_);
}

bool KeyValueStore::prepareStatements() {
  write_ = std::make_unique<KeyValueStoreStatement>(db_, kWriteSql);
  read_ = std::make_unique<KeyValueStoreStatement>(db_, kReadSql);
  probe_ = std::make_unique<KeyValueStoreStatement>(db_, kProbeSql);
  erase_ = std::make_unique<KeyValueStoreStatement>(db_, kEraseSql);
  dataVersion_ = std::make_unique<KeyValueStoreStatement>(db_, kDataVersionSql);
  return write_->ready() && read_->ready() && probe_->ready() && erase_->ready() && dataVersion_->ready();
}

bool KeyValueStore::openAndPrepare() { return openDatabase() && prepareSchema() && prepareStatements(); }

void KeyValueStore::closeDatabase() {
  write_.reset();
  read_.reset();
  probe_.reset();
  erase_.reset();
  dataVersion_.reset();
  written_.forgetAll();
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void KeyValueStore::moveAsideAndStartEmpty(const std::string& reason) {
  closeDatabase();
  const std::string aside = asidePathFor(path_);
  const bool hadFile = existsAt(path_);
  const bool movedFile = moveIfPresent(path_, aside);
  const bool moved = movedFile && moveIfPresent(path_ + "-wal", aside + "-wal") &&
                     moveIfPresent(path_ + "-shm", aside + "-shm");
  if (movedFile && hadFile) movedAside_ = aside;
  if (moved && openAndPrepare()) {
    if (hadFile) {
      platform::Console::error("Store: " + path_ + " could not be read (" + reason + "); moved it to " + aside +
                               " and started an empty store");
    }
    return;
  }
  // Nothing usable can be made at the path: keep the session's values in
  // memory rather than stop the application.
  const std::string original = path_;
  closeDatabase();
  path_ = kMemoryPath;
  openAndPrepare();
  platform::Console::error("Store: " + original + " could not be read or created (" + reason +
                           (movedAside_.empty() ? "" : "; moved it to " + movedAside_) +
                           "); keeping values in memory for this session");
}

}  // namespace store
