#include "KeyValueStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace store {
namespace {

// ---------------------------------------------------------------------------
// Archives
//
// An archive is a blob that starts with the magic "\0KV" and a kind byte:
// 'N' for nothing written as a value, 'T' for a value tree. A tree is written
// depth first, one tag byte per node:
//   'z' null, 't' true, 'f' false,
//   'i' signed and 'u' unsigned 64-bit integers, 'd' a double's 64 bits
//       (all three as 8 bytes, little endian, so every bit pattern survives),
//   's' text (length, bytes: any bytes at all, NUL and invalid UTF-8 included),
//   'b' binary (subtype flag, subtype, length, bytes),
//   'a' list (count, then the items), 'o' keyed record (count, then key text
//       and value for each entry).
// Lengths and counts are LEB128 numbers. Both directions work with an explicit
// stack, so a tree nested a million levels deep neither overflows the call
// stack when written nor when a damaged or hostile blob is read.

constexpr std::string_view kArchiveMagic{"\0KV", 3};
constexpr char kNothingKind = 'N';
constexpr char kTreeKind = 'T';

void writeNumber(std::string& out, std::uint64_t number) {
  do {
    unsigned char byte = number & 0x7f;
    number >>= 7;
    if (number != 0) byte |= 0x80;
    out += static_cast<char>(byte);
  } while (number != 0);
}

void writeFixed64(std::string& out, std::uint64_t bits) {
  for (int shift = 0; shift < 64; shift += 8) out += static_cast<char>((bits >> shift) & 0xff);
}

void writeText(std::string& out, const std::string& text) {
  writeNumber(out, text.size());
  out += text;
}

void writeBinary(std::string& out, const Json::binary_t& binary) {
  out += 'b';
  out += binary.has_subtype() ? '\1' : '\0';
  writeNumber(out, binary.has_subtype() ? static_cast<std::uint64_t>(binary.subtype()) : 0);
  writeNumber(out, binary.size());
  out.append(reinterpret_cast<const char*>(binary.data()), binary.size());
}

std::string encodeTree(const Json& root) {
  std::string out(kArchiveMagic);
  out += kTreeKind;
  // A pending item is either a node to write or the key text of the record
  // entry whose value follows it.
  struct Pending {
    const Json* node;
    const std::string* key;
  };
  std::vector<Pending> pending{{&root, nullptr}};
  while (!pending.empty()) {
    const Pending item = pending.back();
    pending.pop_back();
    if (item.key != nullptr) {
      writeText(out, *item.key);
      continue;
    }
    const Json& node = *item.node;
    switch (node.type()) {
      case Json::value_t::boolean:
        out += node.get<bool>() ? 't' : 'f';
        break;
      case Json::value_t::number_integer:
        out += 'i';
        writeFixed64(out, static_cast<std::uint64_t>(node.get<std::int64_t>()));
        break;
      case Json::value_t::number_unsigned:
        out += 'u';
        writeFixed64(out, node.get<std::uint64_t>());
        break;
      case Json::value_t::number_float: {
        const double number = node.get<double>();
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        out += 'd';
        writeFixed64(out, bits);
        break;
      }
      case Json::value_t::string:
        out += 's';
        writeText(out, node.get_ref<const std::string&>());
        break;
      case Json::value_t::binary:
        writeBinary(out, node.get_binary());
        break;
      case Json::value_t::array:
        out += 'a';
        writeNumber(out, node.size());
        for (auto child = node.rbegin(); child != node.rend(); ++child) pending.push_back({&*child, nullptr});
        break;
      case Json::value_t::object:
        out += 'o';
        writeNumber(out, node.size());
        // Reversed, value before key, so that each key is written before its value.
        for (auto entry = node.rbegin(); entry != node.rend(); ++entry) {
          pending.push_back({&entry.value(), nullptr});
          pending.push_back({nullptr, &entry.key()});
        }
        break;
      case Json::value_t::null:
      case Json::value_t::discarded:
        out += 'z';
        break;
    }
  }
  return out;
}

// Reads a tree archive's body. Every length and count is checked against the
// bytes that remain, so a damaged blob can neither read past its end nor make
// the reader allocate more than a small multiple of its own size.
class TreeReader {
 public:
  explicit TreeReader(std::string_view bytes) : bytes_(bytes) {}

  Value read() {
    Json root;
    // A frame is a list or record still waiting for `remaining` items.
    struct Frame {
      Json* container;
      std::uint64_t remaining;
    };
    std::vector<Frame> frames;
    Json* slot = &root;
    for (;;) {
      std::uint64_t count = 0;
      if (!readNode(*slot, count)) return std::nullopt;
      if (count > 0) frames.push_back({slot, count});
      while (!frames.empty() && frames.back().remaining == 0) frames.pop_back();
      if (frames.empty()) break;
      Frame& frame = frames.back();
      --frame.remaining;
      // Only the innermost container grows while its frame is open, so the
      // pointers held by the outer frames stay valid.
      if (frame.container->is_array()) {
        frame.container->push_back(Json());
        slot = &frame.container->back();
      } else {
        std::string key;
        if (!readText(key)) return std::nullopt;
        slot = &(*frame.container)[key];
      }
    }
    if (position_ != bytes_.size()) return std::nullopt;
    return root;
  }

 private:
  // Reads one node into `node`; a list or record is made empty and `count`
  // tells how many items follow.
  bool readNode(Json& node, std::uint64_t& count) {
    char tag = 0;
    if (!readByte(tag)) return false;
    std::uint64_t bits = 0;
    switch (tag) {
      case 'z': node = nullptr; return true;
      case 't': node = true; return true;
      case 'f': node = false; return true;
      case 'i':
        if (!readFixed64(bits)) return false;
        node = static_cast<std::int64_t>(bits);
        return true;
      case 'u':
        if (!readFixed64(bits)) return false;
        node = bits;
        return true;
      case 'd': {
        if (!readFixed64(bits)) return false;
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        node = number;
        return true;
      }
      case 's': {
        std::string text;
        if (!readText(text)) return false;
        node = std::move(text);
        return true;
      }
      case 'b': return readBinary(node);
      case 'a':
        node = Json::array();
        // Every item takes at least its tag byte.
        return readNumber(count) && count <= remaining();
      case 'o':
        node = Json::object();
        // Every entry takes at least a key length and a tag byte.
        return readNumber(count) && count <= remaining() / 2;
      default: return false;
    }
  }

  bool readBinary(Json& node) {
    char hasSubtype = 0;
    std::uint64_t subtype = 0;
    std::string bytes;
    if (!readByte(hasSubtype) || !readNumber(subtype) || !readText(bytes)) return false;
    std::vector<std::uint8_t> content(bytes.begin(), bytes.end());
    node = hasSubtype != 0 ? Json::binary(std::move(content), static_cast<Json::binary_t::subtype_type>(subtype))
                           : Json::binary(std::move(content));
    return true;
  }

  std::size_t remaining() const { return bytes_.size() - position_; }

  bool readByte(char& byte) {
    if (remaining() < 1) return false;
    byte = bytes_[position_++];
    return true;
  }

  bool readNumber(std::uint64_t& number) {
    number = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      char byte = 0;
      if (!readByte(byte)) return false;
      number |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }

  bool readFixed64(std::uint64_t& bits) {
    if (remaining() < 8) return false;
    bits = 0;
    for (int index = 0; index < 8; ++index) {
      bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[position_ + index])) << (8 * index);
    }
    position_ += 8;
    return true;
  }

  bool readText(std::string& text) {
    std::uint64_t length = 0;
    if (!readNumber(length) || length > remaining()) return false;
    text.assign(bytes_.substr(position_, length));
    position_ += length;
    return true;
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
};

std::string encodeArchive(const Value& value) {
  if (!value) return std::string(kArchiveMagic) + kNothingKind;
  return encodeTree(*value);
}

// A blob that is not one of the archives is somebody else's plain text and
// reads as that text; an archive that cannot be read back reads as nothing.
Value decodeBlob(std::string_view bytes) {
  if (bytes.size() < kArchiveMagic.size() + 1 || bytes.substr(0, kArchiveMagic.size()) != kArchiveMagic) {
    return Json(std::string(bytes));
  }
  const char kind = bytes[kArchiveMagic.size()];
  const std::string_view body = bytes.substr(kArchiveMagic.size() + 1);
  if (kind == kTreeKind) return TreeReader(body).read();
  return std::nullopt;  // kNothingKind, or an archive kind this build does not know
}

// ---------------------------------------------------------------------------
// SQLite

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMilliseconds = 2000;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db != nullptr) sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ready() const { return statement_ != nullptr; }
  // A value that cannot be bound (too big) must not run the statement with
  // NULL in its place.
  void bindText(int index, const std::string& text) {
    if (!ready()) return;
    const int result = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (result != SQLITE_OK) bindFailed_ = true;
  }
  void bindBlob(int index, const std::string& bytes) {
    if (!ready()) return;
    const int result = sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    if (result != SQLITE_OK) bindFailed_ = true;
  }
  int step() {
    if (!ready()) return SQLITE_ERROR;
    return bindFailed_ ? SQLITE_TOOBIG : sqlite3_step(statement_);
  }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
  bool bindFailed_ = false;
};

std::string_view columnBytes(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (data == nullptr || size <= 0) return {};
  return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

// Rows written by other code may hold a plain SQL value instead of an archive.
Value valueOfColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_BLOB: return decodeBlob(columnBytes(statement, column));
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
  Statement check(db, "PRAGMA quick_check(1)");
  if (check.step() != SQLITE_ROW) return false;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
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
  std::cerr << "Store: could not " << operation << " \"" << key << "\": " << reason << std::endl;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
  if (openDatabase() && prepareSchema()) return;
  const std::string reason = failureReason(db_);
  if (path_ == kMemoryPath || path_.empty()) {
    std::cerr << "Store: cannot open an in-memory database (" << reason << ")" << std::endl;
    closeDatabase();
    return;
  }
  if (isBusy(db_)) {
    // Another process holds the file: it is not damaged, so leave it alone
    // and keep this session's values in memory.
    closeDatabase();
    path_ = kMemoryPath;
    if (openDatabase()) prepareSchema();
    std::cerr << "Store: " << path << " is in use by another process (" << reason
              << "); keeping values in memory for this session" << std::endl;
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
  Statement insert(db_, "INSERT OR REPLACE INTO key_values(key, value) VALUES(?1, ?2)");
  insert.bindText(1, key);
  insert.bindBlob(2, encodeArchive(value));
  const int result = insert.step();
  if (result != SQLITE_DONE) reportFailure("write", key, db_, result);
}

Value KeyValueStore::get(const std::string& key) const {
  Statement select(db_, "SELECT value FROM key_values WHERE key = ?1");
  select.bindText(1, key);
  const int result = select.step();
  if (result == SQLITE_ROW) return valueOfColumn(select.get(), 0);
  if (result != SQLITE_DONE) reportFailure("read", key, db_, result);
  return std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const {
  Statement select(db_, "SELECT 1 FROM key_values WHERE key = ?1");
  select.bindText(1, key);
  const int result = select.step();
  if (result != SQLITE_ROW && result != SQLITE_DONE) reportFailure("look up", key, db_, result);
  return result == SQLITE_ROW;
}

void KeyValueStore::remove(const std::string& key) {
  Statement erase(db_, "DELETE FROM key_values WHERE key = ?1");
  erase.bindText(1, key);
  const int result = erase.step();
  if (result != SQLITE_DONE) reportFailure("remove", key, db_, result);
}

bool KeyValueStore::openDatabase() {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
  if (path_ == kMemoryPath || path_.empty()) return true;
  // The journal mode is the first statement that reads the file's header, so
  // a file that is no database at all fails here.
  return execute(db_, "PRAGMA journal_mode=WAL");
}

bool KeyValueStore::prepareSchema() {
  return execute(db_, "CREATE TABLE IF NOT EXISTS key_values (key TEXT PRIMARY KEY NOT NULL, value BLOB)") &&
         passesQuickCheck(db_);
}

void KeyValueStore::closeDatabase() {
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
  if (moved && openDatabase() && prepareSchema()) {
    if (hadFile) {
      std::cerr << "Store: " << path_ << " could not be read (" << reason << "); moved it to " << aside
                << " and started an empty store" << std::endl;
    }
    return;
  }
  // Nothing usable can be made at the path: keep the session's values in
  // memory rather than stop the application.
  const std::string original = path_;
  closeDatabase();
  path_ = kMemoryPath;
  if (openDatabase()) prepareSchema();
  std::cerr << "Store: " << original << " could not be read or created (" << reason
            << (movedAside_.empty() ? "" : "; moved it to " + movedAside_)
            << "); keeping values in memory for this session" << std::endl;
}

}  // namespace store
