#include "protocol/JsonWriter.h"

#include <charconv>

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

void JsonWriter::quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    text_ += '"';
    for (const char c : text) {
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
            if (static_cast<unsigned char>(c) < 0x20) {
                const auto code = static_cast<unsigned char>(c);
                text_ += "\\u00";
                text_ += kHex[code >> 4];
                text_ += kHex[code & 0xf];
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
}

} // namespace bussim
