#pragma once

#include <optional>
#include <string>

// The station a scanned QR text names: the part before the first ";"
// (the whole text when it has none), without surrounding blanks and line
// ends. Any other text is taken as it stands (it travels escaped, and the
// station page says when the service knows no such station); only a blank
// part, or one longer than any station code, names no station.
class ScannedStationCode {
 public:
  static constexpr std::size_t kMaxLength = 32;

  static std::optional<std::string> stationID(const std::string& scanned);
};
