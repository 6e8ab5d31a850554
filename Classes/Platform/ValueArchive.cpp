#include "ValueArchive.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace store {
namespace {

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

}  // namespace

std::string ValueArchive::encode(const Value& value) {
  if (!value) return std::string(kArchiveMagic) + kNothingKind;
  return encodeTree(*value);
}

// A blob that is not one of the archives is somebody else's plain text and
// reads as that text; an archive that cannot be read back reads as nothing.
Value ValueArchive::decode(std::string_view bytes) {
  if (bytes.size() < kArchiveMagic.size() + 1 || bytes.substr(0, kArchiveMagic.size()) != kArchiveMagic) {
    return Json(std::string(bytes));
  }
  const char kind = bytes[kArchiveMagic.size()];
  const std::string_view body = bytes.substr(kArchiveMagic.size() + 1);
  if (kind == kTreeKind) return TreeReader(body).read();
  return std::nullopt;  // kNothingKind, or an archive kind this build does not know
}

}  // namespace store
