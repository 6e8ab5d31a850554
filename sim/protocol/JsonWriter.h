#pragma once

#include "protocol/SimJson.h"

#include <string>
#include <string_view>

namespace bussim {

// Writes JSON text straight into one string, byte for byte as `Json::dump()` writes
// the same values (compact, keys in the order written, UTF-8 text as it is), so that
// a reply that is asked for many times a second is written once instead of built as
// a tree and then written. The caller keeps the nesting right:
//
//     JsonWriter out;
//     out.beginObject().field("RouteID", "12").key("Stations").beginArray();
//     ...
//     out.endArray().endObject();
//     Reply reply = Reply::jsonText(out.take());
//
// Texts must be UTF-8, as every text of the city is.
class JsonWriter {
public:
    // Room for a typical polled reply, so that writing one seldom moves the text.
    static constexpr std::size_t kStartCapacity = 4096;

    JsonWriter() { text_.reserve(kStartCapacity); }

    JsonWriter &beginObject() { return open('{'); }
    JsonWriter &endObject() { return close('}'); }
    JsonWriter &beginArray() { return open('['); }
    JsonWriter &endArray() { return close(']'); }
    JsonWriter &key(std::string_view name);

    JsonWriter &value(std::string_view text);
    JsonWriter &value(const char *text) { return value(std::string_view(text)); }
    JsonWriter &value(const std::string &text) { return value(std::string_view(text)); }
    JsonWriter &value(long long number);
    JsonWriter &value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter &value(double number);
    JsonWriter &value(std::nullptr_t);
    // A part still built as a tree, written where the writer stands.
    JsonWriter &value(const Json &tree);

    template <typename T>
    JsonWriter &field(std::string_view name, const T &fieldValue) {
        key(name);
        return value(fieldValue);
    }

    std::string take() { return std::move(text_); }

private:
    JsonWriter &open(char bracket);
    JsonWriter &close(char bracket);
    void beforeValue();
    void quoted(std::string_view text);
    void escaped(unsigned char c);

    std::string text_;
    // A value was written at this level, so the next one needs a comma first.
    bool afterValue_ = false;
};

} // namespace bussim
