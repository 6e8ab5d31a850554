#pragma once

#include <optional>
#include <string>

// The station a scanned QR text names: the part before the first ";"
// (the whole text when it has none), without surrounding blanks and line
// ends. A station code is a short run of ASCII letters, digits, "-" and
// "_"; any other text (a web address, prose, control characters, nothing)
// names no station.
class ScannedStationCode {
 public:
  static constexpr std::size_t kMaxLength = 32;

  static std::optional<std::string> stationID(const std::string& scanned);
};
