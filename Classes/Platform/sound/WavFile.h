#pragma once

#include <optional>
#include <string>

namespace sound {

// Reads what the sound layer needs of a RIFF/WAVE file without decoding it.
class WavFile {
 public:
  // Seconds of sound in the file, from its byte rate and data size; nothing
  // when the file is missing or not a well-formed WAVE file.
  static std::optional<double> duration(const std::string& path);
};

}  // namespace sound
