/*
 * Builds the complete file in memory, a 44-byte header followed by the samples, and writes it in
 * one call. Multi-byte numbers go through putLittleEndian, so the output does not depend on the
 * byte order of the host.
 */
#include "WavWriter.h"

#include <fstream>
#include <string>

namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

bool WavWriter::write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // Counts what follows this field: the remaining 36 header bytes plus the samples.
  putLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittleEndian(out, 16, 4);                                      // format chunk size
  putLittleEndian(out, 1, 2);                                       // PCM
  putLittleEndian(out, 1, 2);                                       // mono
  putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  putLittleEndian(out, 2, 2);                                       // block align
  putLittleEndian(out, 16, 2);                                      // bits per sample
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : samples) putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Also false when the file could not be opened, since writing to an unopened stream sets its
  // error state.
  return static_cast<bool>(file);
}
