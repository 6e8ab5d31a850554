#pragma once

#include "scanner/QrDecodeResult.h"
#include "scanner/ScannerSettings.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace scanner {

// Reads QR codes (and, in one-dimensional mode, bar codes) from a picture:
// PNG or JPEG bytes (a file or in memory) or a cairo image surface, read by
// PictureReader. The decoding is zxing-cpp's.
class QrDecoder {
 public:
  static QrDecodeResult decodeFile(const std::string& path, const ScannerSettings& settings = {});
  static QrDecodeResult decodeBytes(const std::string& bytes, const ScannerSettings& settings = {});
  static QrDecodeResult decodeSurface(cairo_surface_t* surface, const ScannerSettings& settings = {});
};

}  // namespace scanner
