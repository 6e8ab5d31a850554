#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes mono 16-bit PCM samples as a RIFF/WAVE file.
class WavWriter {
 public:
  static bool write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);
};
