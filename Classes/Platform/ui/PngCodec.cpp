/*
 * Writes a cairo surface to PNG bytes in a string, and reads a PNG's size from its fixed header
 * positions without decoding the picture.
 */
#include "ui/PngCodec.h"

#include <cairo.h>

#include <cstring>
#include <utility>

namespace ui {

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, the IHDR chunk's length and type, then width and height.
constexpr std::size_t kWidthOffset = 16;

// Cairo hands over the output in successive pieces, so each is appended to the string passed as
// the closure.
cairo_status_t appendChunk(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

int bigEndian32(const std::string& bytes, std::size_t at) {
  unsigned value = 0;
  // The unsigned cast stops bytes from 0x80 up being sign-extended over the earlier ones. Bytes 00
  // 00 01 2C give 300.
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  // Dropping the top bit keeps the result from going negative.
  return static_cast<int>(value & 0x7fffffffu);
}

}  // namespace

std::string PngCodec::encode(cairo_surface_t* surface) {
  std::string bytes;
  if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return bytes;
  if (cairo_surface_write_to_png_stream(surface, appendChunk, &bytes) != CAIRO_STATUS_SUCCESS) return {};
  return bytes;
}

bool PngCodec::looksLikePng(const std::string& bytes) {
  return bytes.size() > sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

std::pair<int, int> PngCodec::pixelSize(const std::string& bytes) {
  // Both numbers must be present: 16 bytes before them plus 4 each, so at least 24.
  if (!looksLikePng(bytes) || bytes.size() < kWidthOffset + 8) return {0, 0};
  return {bigEndian32(bytes, kWidthOffset), bigEndian32(bytes, kWidthOffset + 4)};
}

}  // namespace ui
