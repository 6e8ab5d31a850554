/*
 * Takes a station ID out of a scanned text by cutting, trimming and then checking the length, in
 * that order, so surrounding blanks do not count towards the limit.
 */
#include "ScannedStationCode.h"

std::optional<std::string> ScannedStationCode::stationID(const std::string& scanned) {
  std::string part = scanned.substr(0, scanned.find(';'));
  constexpr const char* kBlanks = " \t\r\n";
  const auto first = part.find_first_not_of(kBlanks);
  if (first == std::string::npos) return std::nullopt;
  part = part.substr(first, part.find_last_not_of(kBlanks) - first + 1);
  if (part.size() > kMaxLength) return std::nullopt;
  return part;
}
