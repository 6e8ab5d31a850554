/*
 * Decides whether an offline map data file is complete by holding its header and checksums against
 * its bytes. isWholeFile() turns a file away on its first 16 bytes where it can, then reads the
 * rest and leaves the verdict to isWhole(). kind() hands the magic and that check to the
 * downloader.
 */
#include "mapkit/MapDataFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace mapkit {

namespace {

constexpr std::size_t kSizeAt = 4;
constexpr std::size_t kCountAt = 12;
constexpr std::size_t kTableAt = 16;
constexpr std::size_t kEntryBytes = 16;

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  // Goes from the highest byte down: the bytes 2C 01 give 1, then 1 * 256 + 44 = 300. The cast
  // keeps bytes above 127 from being sign-extended.
  for (std::size_t i = width; i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
  return value;
}

}  // namespace

std::uint64_t MapDataFile::checksumOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  // The product wraps modulo 2^64, as the hash is defined.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
  return hash;
}

bool MapDataFile::isWhole(std::string_view bytes) {
  if (bytes.size() < kTableAt || !bytes.starts_with(kMagic)) return false;
  if (littleEndian(bytes, kSizeAt, 8) != bytes.size()) return false;
  const std::uint64_t count = littleEndian(bytes, kCountAt, 4);
  // This makes the table reads and the subtraction in the loop stay in range. With two sections,
  // the first one's bytes start at 16 + 2 * 16 = 48.
  if (count == 0 || count > kMaxSections || bytes.size() < kTableAt + count * kEntryBytes) return false;
  std::uint64_t at = kTableAt + count * kEntryBytes;
  for (std::uint64_t section = 0; section < count; ++section) {
    const std::size_t entry = kTableAt + section * kEntryBytes;
    const std::uint64_t length = littleEndian(bytes, entry, 8);
    // Compared as what is left, so that no stated length can overflow.
    if (length == 0 || length > bytes.size() - at) return false;
    if (checksumOf(bytes.substr(at, length)) != littleEndian(bytes, entry + 8, 8)) return false;
    at += length;
  }
  // Bytes left over after the last section also make the file not whole.
  return at == bytes.size();
}

net::FileKind MapDataFile::kind() { return {std::string(kMagic), &MapDataFile::isWholeFile}; }

bool MapDataFile::isWholeFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size < kTableAt) return false;
  std::ifstream in(path, std::ios::binary);
  std::string head(kTableAt, '\0');
  // The header's size is checked before the whole file is read.
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size())) || !head.starts_with(kMagic) ||
      littleEndian(head, kSizeAt, 8) != size) {
    return false;
  }
  std::string bytes = std::move(head);
  bytes.append(std::istreambuf_iterator<char>(in), {});
  return isWhole(bytes);
}

}  // namespace mapkit
