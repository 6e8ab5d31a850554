#include "protocol/JsonWriter.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace bussim {

void JsonWriter::beforeValue() {
    if (afterValue_) {
        text_ += ',';
    }
    afterValue_ = true;
}

JsonWriter &JsonWriter::open(char bracket) {
    beforeValue();
    text_ += bracket;
    afterValue_ = false;
    return *this;
}

JsonWriter &JsonWriter::close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name) {
    beforeValue();
    quoted(name);
    text_ += ':';
    // The key's value follows without a comma.
    afterValue_ = false;
    return *this;
}

JsonWriter &JsonWriter::value(std::string_view text) {
    beforeValue();
    quoted(text);
    return *this;
}

JsonWriter &JsonWriter::value(long long number) {
    beforeValue();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text_.append(digits, end);
    return *this;
}

JsonWriter &JsonWriter::value(double number) {
    // The tree's own number format (shortest exact digits, "2.0" for whole numbers).
    return value(Json(number));
}

JsonWriter &JsonWriter::value(std::nullptr_t) {
    beforeValue();
    text_ += "null";
    return *this;
}

JsonWriter &JsonWriter::value(const Json &tree) {
    beforeValue();
    text_ += tree.dump();
    return *this;
}

namespace {

bool needsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// Whether any of the eight bytes is below `n` (at most 0x80): the bytes of UTF-8
// sequences (0x80 and up) never are.
constexpr bool anyByteBelow(std::uint64_t bytes, std::uint64_t n) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    return ((bytes - kOnes * n) & ~bytes & kHighBits) != 0;
}

// Where the first byte that JSON must escape is, from `from` on; the text's size when none.
// Eight bytes are looked at together, since almost all text has nothing to escape.
std::size_t firstToEscape(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + at, 8);
        if (anyByteBelow(bytes, 0x20) || anyByteBelow(bytes ^ (kOnes * '"'), 1) ||
            anyByteBelow(bytes ^ (kOnes * '\\'), 1)) {
            break;
        }
    }
    while (at < text.size() && !needsEscape(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

} // namespace

void JsonWriter::quoted(std::string_view text) {
    text_ += '"';
    // Most text needs no escape: copy it a run at a time, not a character at a time.
    for (std::size_t plainFrom = 0;;) {
        const std::size_t at = firstToEscape(text, plainFrom);
        text_.append(text.substr(plainFrom, at - plainFrom));
        if (at == text.size()) {
            break;
        }
        escaped(static_cast<unsigned char>(text[at]));
        plainFrom = at + 1;
    }
    text_ += '"';
}

void JsonWriter::escaped(unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        text_ += "\\\"";
        break;
    case '\\':
        text_ += "\\\\";
        break;
    case '\b':
        text_ += "\\b";
        break;
    case '\f':
        text_ += "\\f";
        break;
    case '\n':
        text_ += "\\n";
        break;
    case '\r':
        text_ += "\\r";
        break;
    case '\t':
        text_ += "\\t";
        break;
    default:
        text_ += "\\u00";
        text_ += kHex[c >> 4];
        text_ += kHex[c & 0xf];
    }
}

} // namespace bussim
