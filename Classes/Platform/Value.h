#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// A value as the service and the store carry it: a JSON tree (object, array,
// text, number, bool or the JSON null), or nothing at all. "Nothing" (an
// absent key, an unparsable reply) and the JSON null are different things.
using Json = nlohmann::json;
using Value = std::optional<Json>;

// The integer that a reader sees in a stored value: numbers as they are
// (fractions cut), texts that start with digits by those digits, 0 otherwise.
long long integerValueOf(const Value& value);

// A value written as text, the way an id is compared: texts as they are,
// whole numbers in decimal, other numbers in their shortest form; nothing,
// null and containers give the empty text.
std::string textValueOf(const Value& value);
