#pragma once

#include "protocol/SimJson.h"

#include <string>

namespace bussim {

// What the simulator answers to one request: status, content type and body bytes.
struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
    // Above 0: the body leaves at about this many bytes a second.
    int bytesPerSecond = 0;

    static Reply json(const Json &value);
    // JSON text already written (`JsonWriter`).
    static Reply jsonText(std::string text);
    // A JSON string literal written as the service writes it: slashes escaped as "\/".
    static Reply jsonStringLiteral(const std::string &text);
    static Reply plainText(std::string text);
    static Reply html(std::string text);
    static Reply bytes(std::string contentType, std::string body);
    static Reply notFound(const std::string &what);
};

inline constexpr const char *kJsonContentType = "application/json; charset=utf-8";
inline constexpr const char *kTextContentType = "text/plain; charset=utf-8";
inline constexpr const char *kHtmlContentType = "text/html; charset=utf-8";

} // namespace bussim
