#pragma once

#include <string>
#include <string_view>

namespace bussim {

// Replaces every well-formed %XX escape by its byte. A malformed escape stays as it
// came; "+" stays "+" (the clients escape a literal plus as %2B and never send a
// plus for a space).
class PercentDecoding {
public:
    static std::string decode(std::string_view text);
};

} // namespace bussim
