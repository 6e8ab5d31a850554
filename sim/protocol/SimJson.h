#pragma once

#include <nlohmann/json.hpp>

namespace bussim {

// Replies keep their keys in the order they are written, as the service sends them.
using Json = nlohmann::ordered_json;

} // namespace bussim
