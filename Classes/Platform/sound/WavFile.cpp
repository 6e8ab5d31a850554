/*
 * Works out a WAVE file's length from its headers alone, reading no samples. It checks the 12-byte
 * RIFF header, then hops from chunk to chunk, keeping the byte rate from the format chunk until
 * the data chunk gives a size to divide by it.
 */
#include "sound/WavFile.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace sound {

namespace {

// Built byte by byte, so the result does not depend on the host's byte order.
std::uint32_t littleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

}  // namespace

std::optional<double> WavFile::duration(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 12> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::string(header.begin(), header.begin() + 4) != "RIFF" ||
      std::string(header.begin() + 8, header.end()) != "WAVE") {
    return std::nullopt;
  }
  std::uint32_t byteRate = 0;
  // Walk the chunks; the format chunk comes before the data in every file
  // the tools write, but any order is accepted.
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::string id(chunk.begin(), chunk.begin() + 4);
    const std::uint32_t size = littleEndian32(chunk.data() + 4);
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
        return std::nullopt;
      }
      byteRate = littleEndian32(format.data() + 8);
      // RIFF chunks are padded to an even length, so an odd size skips one byte more. A format
      // chunk of 18 bytes skips the 2 left after the 16 read.
      in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(size) / byteRate;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace sound
