/*
 * Finds the codes in a picture and gives back their texts with a status. The three entry points
 * end in decodePicture, the file one by way of decodeBytes, so PictureReader settles what counts
 * as a picture. ZX_USE_UTF8 must be defined before the ZXing header, so that text() gives a
 * std::string.
 */
#define ZX_USE_UTF8
#include "scanner/QrDecoder.h"

#include "scanner/PictureReader.h"

#include <ZXing/ReadBarcode.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace scanner {

namespace {

// Far beyond any camera frame: a larger file is refused before it is read
// into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

using Status = QrDecodeResult::Status;

QrDecodeResult withStatus(Status status) {
  QrDecodeResult result;
  result.status = status;
  return result;
}

QrDecodeResult decodePicture(const std::optional<LuminancePicture>& picture, const ScannerSettings& settings) {
  if (!picture) return withStatus(Status::NotPicture);
  ZXing::BarcodeFormats formats;
  if (settings.qrReader) formats |= ZXing::BarcodeFormat::QRCode;
  if (settings.oneDimensionalMode) formats |= ZXing::BarcodeFormat::LinearCodes;
  // To ZXing an empty format set means every format, so with both modes off the search must stop
  // here.
  if (formats.empty()) return withStatus(Status::NoCode);
  const auto hints = ZXing::DecodeHints().setFormats(formats).setTryHarder(true).setTryRotate(true);
  // The view only points at the pixels, so picture must outlive the search.
  const ZXing::ImageView image(picture->pixels.data(), picture->width, picture->height, ZXing::ImageFormat::Lum);
  QrDecodeResult result = withStatus(Status::NoCode);
  for (const auto& code : ZXing::ReadBarcodes(image, hints)) {
    if (code.isValid()) result.texts.push_back(code.text());
  }
  if (!result.texts.empty()) result.status = Status::Found;
  return result;
}

}  // namespace

QrDecodeResult QrDecoder::decodeFile(const std::string& path, const ScannerSettings& settings) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return withStatus(Status::Unreadable);
  // Opened at its end, so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return withStatus(Status::Unreadable);
  const std::streamoff size = in.tellg();
  if (size < 0) return withStatus(Status::Unreadable);
  if (static_cast<std::uintmax_t>(size) > kMaxFileBytes) return withStatus(Status::NotPicture);
  in.seekg(0);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // An empty file has nothing to read and goes on as empty bytes; a short read counts as
  // Unreadable.
  if (size > 0 && !in.read(bytes.data(), size)) return withStatus(Status::Unreadable);
  return decodeBytes(bytes, settings);
}

QrDecodeResult QrDecoder::decodeBytes(const std::string& bytes, const ScannerSettings& settings) {
  return decodePicture(PictureReader::read(bytes), settings);
}

QrDecodeResult QrDecoder::decodeSurface(cairo_surface_t* surface, const ScannerSettings& settings) {
  return decodePicture(PictureReader::fromSurface(surface), settings);
}

}  // namespace scanner
