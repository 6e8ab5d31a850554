/*
 * Builds the replies, pairing each kind of body with its content type. Only notFound() sets a
 * status other than 200, and the factories leave `bytesPerSecond` at 0.
 */
#include "protocol/Reply.h"

namespace bussim {

Reply Reply::json(const Json &value) {
    return Reply{200, kJsonContentType, value.dump()};
}

Reply Reply::jsonText(std::string text) {
    return Reply{200, kJsonContentType, std::move(text)};
}

Reply Reply::jsonStringLiteral(const std::string &text) {
    const std::string literal = Json(text).dump();
    std::string escaped;
    escaped.reserve(literal.size() + 8);
    // Works on the finished literal, where quotes and other escapes are already in place: a/b
    // becomes "a\/b", which a JSON reader takes as the same text.
    for (char c : literal) {
        if (c == '/') {
            escaped += "\\/";
        } else {
            escaped += c;
        }
    }
    return Reply{200, kJsonContentType, escaped};
}

Reply Reply::plainText(std::string text) {
    return Reply{200, kTextContentType, std::move(text)};
}

Reply Reply::html(std::string text) {
    return Reply{200, kHtmlContentType, std::move(text)};
}

Reply Reply::bytes(std::string contentType, std::string body) {
    return Reply{200, std::move(contentType), std::move(body)};
}

Reply Reply::notFound(const std::string &what) {
    return Reply{404, kTextContentType, "not found: " + what + "\n"};
}

} // namespace bussim
