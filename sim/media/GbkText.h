#pragma once

#include <string>

namespace bussim {

// Converts UTF-8 text to GBK, the character set of the charter documents.
class GbkText {
public:
    // The GBK bytes; a character GBK cannot hold becomes "?".
    static std::string fromUtf8(const std::string &text);
};

} // namespace bussim
