#pragma once

#include "FileKind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mapkit {

// An offline map data file ("base.pvf", "jiangsu.pvf") as the file server
// writes it, all numbers little-endian:
//   "PVF1"                          the kind
//   size (u64)                      the whole file's bytes
//   count (u32)                     its sections, 1 to kMaxSections
//   count x (length, checksum)      each section's bytes (u64, at least 1)
//                                   and their FNV-1a 64 (u64)
//   the sections' bytes, one after the other, to the end of the file
// A file is whole when its own header agrees with its bytes throughout; a
// partial file, a reply cut short or a body that only begins like one is
// not.
class MapDataFile {
 public:
  static constexpr std::string_view kMagic = "PVF1";
  static constexpr std::uint32_t kMaxSections = 4096;

  static bool isWhole(std::string_view bytes);
  // The same for the file at the path; false when it cannot be read.
  static bool isWholeFile(const std::string& path);
  // What the file downloader takes as a whole map data file.
  static net::FileKind kind();
  // FNV-1a 64 of the bytes, as the sections' checksums and the offline
  // packages' list give it.
  static std::uint64_t checksumOf(std::string_view bytes);
};

}  // namespace mapkit
