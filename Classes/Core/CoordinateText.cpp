/*
 * Normalises coordinate texts and JSON values to decimal degrees by moving the decimal point
 * within the text. Whether a text holds a point decides its unit: with one it is degrees already,
 * without one it counts 1/100000 degree. pointOf runs both halves through this conversion, checks
 * the form and only then parses doubles.
 */
#include "CoordinateText.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace {

constexpr size_t kUnitDigits = 5;  // 1/100000 degree

bool isWholeNumber(const std::string& digits) {
  if (digits.empty()) return false;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string withoutLeadingZeros(std::string digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// Degrees from their decimal text; nothing for any other text.
std::optional<double> degreesOf(const std::string& text) {
  const std::string decimal = CoordinateText::formatLonLat(text);
  if (!CoordinateText::isDecimalNumber(decimal)) return std::nullopt;
  // from_chars takes no leading plus.
  const char* begin = decimal.data() + (decimal[0] == '+' ? 1 : 0);
  double degrees = 0;
  // A number too large or too small for a double also ends here, as from_chars reports it as an
  // error.
  if (std::from_chars(begin, decimal.data() + decimal.size(), degrees).ec != std::errc()) return std::nullopt;
  return degrees;
}

}  // namespace

// Convert a text only once: "3200000" gives "32", but "32" passed in again counts as units and
// gives "0.00032".
std::string CoordinateText::formatLonLat(const std::string& text) {
  if (text.find('.') != std::string::npos) return text;
  std::string digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.erase(0, 1);
  }
  // Not a number at all: nothing to convert, the text goes on as it came.
  if (!isWholeNumber(digits)) return text;
  // Padding to six digits leaves one for the whole part: "123" becomes "000123", splits into "0"
  // and "00123", and ends as "0.00123".
  if (digits.size() <= kUnitDigits) digits.insert(0, kUnitDigits + 1 - digits.size(), '0');
  std::string whole = withoutLeadingZeros(digits.substr(0, digits.size() - kUnitDigits));
  std::string fraction = digits.substr(digits.size() - kUnitDigits);
  // For "00000" the search returns npos, and npos + 1 wraps to 0, so the whole fraction goes and
  // no point is written.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string result = negative ? "-" : "";
  result += whole;
  if (!fraction.empty()) result.append(".").append(fraction);
  // An input of "-0" would otherwise keep its sign.
  return result == "-0" ? "0" : result;
}

std::string CoordinateText::formatLonLat(const Json& value) {
  if (value.is_string()) return formatLonLat(value.get<std::string>());
  if (value.is_number_integer() || value.is_number_unsigned()) return formatLonLat(value.dump());
  if (value.is_number_float()) {
    // A fraction written as text always holds a point: it is degrees already.
    std::string text = value.dump();
    if (text.find('.') == std::string::npos && text.find('e') == std::string::npos) text += ".0";
    return text;
  }
  return formatLonLat(textValueOf(value));
}

std::string CoordinateText::degrees(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

bool CoordinateText::isDecimalNumber(const std::string& text) {
  std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const std::size_t wholeStart = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == wholeStart) return false;
  if (at == text.size()) return true;
  if (text[at] != '.') return false;
  const std::size_t fractionStart = ++at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  // Digits are required after the point, so "12." fails here, while ".5" has already failed for
  // want of a whole part.
  return at == text.size() && at > fractionStart;
}

std::optional<Coordinate2D> CoordinateText::pointOf(const std::string& longitude, const std::string& latitude) {
  const auto lon = degreesOf(longitude);
  const auto lat = degreesOf(latitude);
  if (!lon || !lat) return std::nullopt;
  return Coordinate2D{.latitude = *lat, .longitude = *lon};
}
