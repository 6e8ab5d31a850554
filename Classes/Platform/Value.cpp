/*
 * Reads loosely typed values as an integer or a text, with a default of 0 or the empty text where
 * the type has no reading. Integers outside the range of long long are clamped to its nearest end
 * instead of wrapping.
 */
#include "Value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// strtoll skips leading white space and accepts a sign: " -12ab" gives -12, "ab" gives 0.
long long integerFromText(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(begin, &end, 10);
  if (end == begin) return 0;
  return parsed;  // strtoll saturates on overflow, which is the sane reading
}

long long integerFromDouble(double number) {
  if (std::isnan(number)) return 0;
  // The maximum, 2^63 - 1, rounds up to 2^63 as a double, so >= is needed: casting 2^63 itself
  // would be undefined.
  if (number >= static_cast<double>(std::numeric_limits<long long>::max())) {
    return std::numeric_limits<long long>::max();
  }
  if (number <= static_cast<double>(std::numeric_limits<long long>::min())) {
    return std::numeric_limits<long long>::min();
  }
  return static_cast<long long>(number);
}

}  // namespace

long long integerValueOf(const Value& value) {
  if (!value) return 0;
  const Json& json = *value;
  // Must come before is_number_integer, which is also true for unsigned numbers and would let
  // large ones skip the clamp.
  if (json.is_number_unsigned()) {
    const auto number = json.get<unsigned long long>();
    return number > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
               ? std::numeric_limits<long long>::max()
               : static_cast<long long>(number);
  }
  if (json.is_number_integer()) return json.get<long long>();
  if (json.is_number_float()) return integerFromDouble(json.get<double>());
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (json.is_string()) return integerFromText(json.get_ref<const std::string&>());
  return 0;
}

std::string textValueOf(const Value& value) {
  if (!value) return {};
  const Json& json = *value;
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number() || json.is_boolean()) return json.dump();
  return {};
}
