#include "PlistReader.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The application's lists are a few kilobytes; these bounds keep a damaged or
// hostile file from costing more than a moment and a little memory. The
// property list library frees its trees recursively and expands shared objects
// of a binary list into copies, so nesting and node counts are checked before
// it parses.
constexpr std::size_t kMaxFileBytes = PlistReader::kMaxFileBytes;
constexpr std::size_t kMaxXmlTags = PlistReader::kMaxXmlTags;
constexpr std::size_t kMaxBinaryNodes = PlistReader::kMaxBinaryNodes;
constexpr int kMaxDepth = PlistReader::kMaxDepth;

// The file's bytes, or nothing when it is no regular file or is too large.
std::optional<std::string> readFileCapped(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // One byte more than expected tells a file that grew meanwhile.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad() || static_cast<std::uintmax_t>(file.gcount()) != size) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

// Every element of an XML list takes at least one '<', so their count bounds
// both the nesting depth and the number of nodes, whatever comments or
// malformed tags the file holds.
bool xmlPlistIsSafe(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<')) <= kMaxXmlTags;
}

std::uint64_t readBigEndian(const unsigned char* bytes, std::size_t width) {
  std::uint64_t number = 0;
  for (std::size_t index = 0; index < width; ++index) number = (number << 8) | bytes[index];
  return number;
}

// Walks a binary list's object graph the way the parser will expand it (a
// shared object counts once per reference) and refuses one that nests deeper
// than kMaxDepth or expands to more than kMaxBinaryNodes nodes, or that has a
// UTF-16 dictionary key holding U+0000: the library hands keys out as C
// strings and aborts the process when a converted key is longer than its C
// string (an ASCII key is cut at its first NUL as it is read).
class BinaryPlistCheck {
 public:
  explicit BinaryPlistCheck(std::string_view data)
      : bytes_(reinterpret_cast<const unsigned char*>(data.data())), size_(data.size()) {}

  bool isSafe() {
    if (!readTrailer()) return false;
    std::vector<Pending> pending{{root_, 1}};
    std::size_t visited = 0;
    while (!pending.empty()) {
      const Pending item = pending.back();
      pending.pop_back();
      if (++visited > kMaxBinaryNodes) return false;
      if (!pushChildren(item, kMaxBinaryNodes - visited, pending)) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kHeaderBytes = 8;
  static constexpr std::size_t kTrailerBytes = 32;

  struct Pending {
    std::uint64_t index;
    int depth;
  };

  bool readTrailer() {
    if (size_ < kHeaderBytes + kTrailerBytes) return false;
    const unsigned char* trailer = bytes_ + size_ - kTrailerBytes;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    objectCount_ = readBigEndian(trailer + 8, 8);
    root_ = readBigEndian(trailer + 16, 8);
    tableOffset_ = readBigEndian(trailer + 24, 8);
    const std::size_t objectsEnd = size_ - kTrailerBytes;
    return offsetSize_ >= 1 && offsetSize_ <= 8 && refSize_ >= 1 && refSize_ <= 8 && objectCount_ > 0 &&
           root_ < objectCount_ && tableOffset_ >= kHeaderBytes && tableOffset_ <= objectsEnd &&
           objectCount_ <= (objectsEnd - tableOffset_) / offsetSize_;
  }

  // Queues the references of a list, set or dictionary object; `budget` is
  // how many more nodes may still be visited.
  bool pushChildren(const Pending& item, std::size_t budget, std::vector<Pending>& pending) {
    const std::uint64_t offset = objectOffset(item.index);
    if (offset < kHeaderBytes || offset >= tableOffset_) return false;
    const unsigned kind = bytes_[offset] >> 4;
    const bool isDictionary = kind == 0xD;
    if (kind != 0xA && kind != 0xC && !isDictionary) return true;  // a scalar
    std::uint64_t count = bytes_[offset] & 0x0F;
    std::uint64_t position = offset + 1;
    if (count == 0x0F && !readLongCount(position, count)) return false;
    const std::uint64_t room = (tableOffset_ - position) / refSize_;
    if (count > room || (isDictionary && count > room / 2)) return false;
    const std::uint64_t references = isDictionary ? count * 2 : count;
    if (references == 0) return true;
    if (item.depth >= kMaxDepth || references > budget - std::min(budget, pending.size())) return false;
    for (std::uint64_t reference = 0; reference < references; ++reference) {
      const std::uint64_t index = readBigEndian(bytes_ + position + reference * refSize_, refSize_);
      if (index >= objectCount_) return false;
      // A dictionary lists its keys' references first, then its values'.
      if (isDictionary && reference < count && !isPlainKey(index)) return false;
      pending.push_back({index, item.depth + 1});
    }
    return true;
  }

  std::uint64_t objectOffset(std::uint64_t index) const {
    return readBigEndian(bytes_ + tableOffset_ + index * offsetSize_, offsetSize_);
  }

  // Each key object is read once however often it is referenced, so the
  // check costs at most one pass over the file.
  bool isPlainKey(std::uint64_t index) {
    if (plainKeys_.empty()) plainKeys_.assign(objectCount_, KeyState::Unchecked);
    if (plainKeys_[index] == KeyState::Unchecked) {
      plainKeys_[index] = holdsNoZeroUnit(objectOffset(index)) ? KeyState::Plain : KeyState::Refused;
    }
    return plainKeys_[index] == KeyState::Plain;
  }

  // False for a UTF-16 text with a zero unit; any other object passes (the
  // library itself refuses a key that is no text).
  bool holdsNoZeroUnit(std::uint64_t offset) const {
    if (offset < kHeaderBytes || offset >= tableOffset_) return false;
    if ((bytes_[offset] >> 4) != 0x6) return true;
    std::uint64_t units = bytes_[offset] & 0x0F;
    std::uint64_t position = offset + 1;
    if (units == 0x0F && !readLongCount(position, units)) return false;
    if (units > (tableOffset_ - position) / 2) return false;
    for (std::uint64_t unit = 0; unit < units; ++unit) {
      if (bytes_[position + 2 * unit] == 0 && bytes_[position + 2 * unit + 1] == 0) return false;
    }
    return true;
  }

  // A count of 15 or more follows the marker as an integer object.
  bool readLongCount(std::uint64_t& position, std::uint64_t& count) const {
    if (position >= tableOffset_) return false;
    const unsigned char marker = bytes_[position];
    if ((marker >> 4) != 0x1 || (marker & 0x0F) > 3) return false;
    const std::size_t width = std::size_t{1} << (marker & 0x0F);
    if (width > tableOffset_ - position - 1) return false;
    count = readBigEndian(bytes_ + position + 1, width);
    position += 1 + width;
    return true;
  }

  const unsigned char* bytes_;
  std::size_t size_;
  std::size_t offsetSize_ = 0;
  std::size_t refSize_ = 0;
  std::uint64_t objectCount_ = 0;
  std::uint64_t root_ = 0;
  std::uint64_t tableOffset_ = 0;
  enum class KeyState : std::uint8_t { Unchecked, Plain, Refused };
  std::vector<KeyState> plainKeys_;
};

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistTree = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

PlistTree parsePlist(std::string_view bytes) {
  const auto length = static_cast<std::uint32_t>(bytes.size());
  plist_t root = nullptr;
  if (plist_is_binary(bytes.data(), length)) {
    if (BinaryPlistCheck(bytes).isSafe()) plist_from_bin(bytes.data(), length, &root);
  } else if (xmlPlistIsSafe(bytes)) {
    plist_from_xml(bytes.data(), length, &root);
  }
  return PlistTree(root);
}

// Texts, numbers and booleans as stored; dates, data and the like carry
// nothing a reader uses and are left out.
std::optional<Json> scalarFromPlist(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return Json(text == nullptr ? std::string() : std::string(text, length));
    }
    case PLIST_UINT: {
      std::uint64_t number = 0;
      plist_get_uint_val(node, &number);
      // The library keeps negative integers in two's complement.
      return Json(static_cast<std::int64_t>(number));
    }
    case PLIST_REAL: {
      double number = 0;
      plist_get_real_val(node, &number);
      return Json(number);
    }
    case PLIST_BOOLEAN: {
      std::uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return Json(flag != 0);
    }
    default: return std::nullopt;
  }
}

// False when the tree nests deeper than kMaxDepth; `out` stays empty for a
// node that is left out.
bool jsonFromPlist(plist_t node, int depth, std::optional<Json>& out);

bool listFromPlist(plist_t node, int depth, std::optional<Json>& out) {
  Json list = Json::array();
  const std::uint32_t size = plist_array_get_size(node);
  for (std::uint32_t index = 0; index < size; ++index) {
    std::optional<Json> item;
    if (!jsonFromPlist(plist_array_get_item(node, index), depth + 1, item)) return false;
    if (item) list.push_back(std::move(*item));
  }
  out = std::move(list);
  return true;
}

bool recordFromPlist(plist_t node, int depth, std::optional<Json>& out) {
  Json record = Json::object();
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(node, &iterator);
  bool withinDepth = true;
  for (;;) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iterator, &key, &item);
    if (item == nullptr) {
      std::free(key);
      break;
    }
    std::optional<Json> value;
    withinDepth = jsonFromPlist(item, depth + 1, value);
    if (withinDepth && value && key != nullptr) record[key] = std::move(*value);
    std::free(key);
    if (!withinDepth) break;
  }
  std::free(iterator);
  if (withinDepth) out = std::move(record);
  return withinDepth;
}

bool jsonFromPlist(plist_t node, int depth, std::optional<Json>& out) {
  const plist_type type = plist_get_node_type(node);
  if (type != PLIST_ARRAY && type != PLIST_DICT) {
    out = scalarFromPlist(node);
    return true;
  }
  if (depth > kMaxDepth) return false;
  return type == PLIST_ARRAY ? listFromPlist(node, depth, out) : recordFromPlist(node, depth, out);
}

}  // namespace

Value PlistReader::readFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readFileCapped(path);
  if (!bytes) return std::nullopt;
  return readBytes(*bytes);
}

Value PlistReader::readBytes(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxFileBytes) return std::nullopt;
  const PlistTree root = parsePlist(bytes);
  if (!root) return std::nullopt;
  std::optional<Json> tree;
  if (!jsonFromPlist(root.get(), 1, tree)) return std::nullopt;
  return tree;
}

std::optional<Json> PlistReader::readDictionaryFile(const std::filesystem::path& path) {
  Value tree = readFile(path);
  if (!tree || !tree->is_object()) return std::nullopt;
  return tree;
}
