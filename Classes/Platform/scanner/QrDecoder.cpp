#define ZX_USE_UTF8
#include "scanner/QrDecoder.h"

#include "ui/PngCodec.h"

#include <ZXing/ReadBarcode.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace scanner {

namespace {

// Far beyond any camera frame: a larger file or picture is refused before
// it is read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
constexpr int kMaxSide = 10000;

using Status = QrDecodeResult::Status;

QrDecodeResult withStatus(Status status) {
  QrDecodeResult result;
  result.status = status;
  return result;
}

// cairo's PNG reader takes its bytes from a stream; this one is a string.
struct ByteReader {
  const std::string& bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<ByteReader*>(closure);
  if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The picture's brightness, one byte a pixel, as if drawn on white paper:
// a transparent background reads as white, not as black.
std::vector<std::uint8_t> luminanceOf(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> lum(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 255);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint8_t value = 255;
      if (format == CAIRO_FORMAT_A8) {
        value = static_cast<std::uint8_t>(255 - row[x]);
      } else {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + 4 * x, 4);
        const std::uint32_t alpha = format == CAIRO_FORMAT_ARGB32 ? (pixel >> 24) & 0xff : 255;
        const std::uint32_t red = (pixel >> 16) & 0xff;
        const std::uint32_t green = (pixel >> 8) & 0xff;
        const std::uint32_t blue = pixel & 0xff;
        // Premultiplied colour over white: c + (255 - alpha).
        const std::uint32_t grey = (299 * red + 587 * green + 114 * blue) / 1000;
        value = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, grey + (255 - alpha)));
      }
      lum[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = value;
    }
  }
  return lum;
}

bool isReadableFormat(cairo_format_t format) {
  return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_A8;
}

}  // namespace

QrDecodeResult QrDecoder::decodeFile(const std::string& path, const ScannerSettings& settings) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return withStatus(Status::Unreadable);
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return withStatus(Status::Unreadable);
  const std::streamoff size = in.tellg();
  if (size < 0) return withStatus(Status::Unreadable);
  if (static_cast<std::uintmax_t>(size) > kMaxFileBytes) return withStatus(Status::NotPicture);
  in.seekg(0);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), size)) return withStatus(Status::Unreadable);
  return decodeBytes(bytes, settings);
}

QrDecodeResult QrDecoder::decodeBytes(const std::string& bytes, const ScannerSettings& settings) {
  if (!ui::PngCodec::looksLikePng(bytes)) return withStatus(Status::NotPicture);
  const auto [width, height] = ui::PngCodec::pixelSize(bytes);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return withStatus(Status::NotPicture);
  ByteReader reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  QrDecodeResult result = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? decodeSurface(surface, settings)
                                                                               : withStatus(Status::NotPicture);
  cairo_surface_destroy(surface);
  return result;
}

QrDecodeResult QrDecoder::decodeSurface(cairo_surface_t* surface, const ScannerSettings& settings) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
    return withStatus(Status::NotPicture);
  }
  cairo_surface_flush(surface);
  if (!isReadableFormat(cairo_image_surface_get_format(surface))) return withStatus(Status::NotPicture);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (width <= 0 || height <= 0) return withStatus(Status::NotPicture);

  ZXing::BarcodeFormats formats;
  if (settings.qrReader) formats |= ZXing::BarcodeFormat::QRCode;
  if (settings.oneDimensionalMode) formats |= ZXing::BarcodeFormat::LinearCodes;
  if (formats.empty()) return withStatus(Status::NoCode);
  const auto hints = ZXing::DecodeHints().setFormats(formats).setTryHarder(true).setTryRotate(true);

  const std::vector<std::uint8_t> lum = luminanceOf(surface);
  const ZXing::ImageView image(lum.data(), width, height, ZXing::ImageFormat::Lum);
  QrDecodeResult result = withStatus(Status::NoCode);
  for (const auto& code : ZXing::ReadBarcodes(image, hints)) {
    if (code.isValid()) result.texts.push_back(code.text());
  }
  if (!result.texts.empty()) result.status = Status::Found;
  return result;
}

}  // namespace scanner
