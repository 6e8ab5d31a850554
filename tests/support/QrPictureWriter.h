#pragma once

#include <string>

// How a QR picture of the tests is drawn.
struct QrPictureStyle {
  // Pixels a module.
  int moduleSize = 4;
  // Modules of margin on each side.
  int quietZone = 4;
  // Black modules on a see-through background instead of white.
  bool transparentBackground = false;
};

// Draws QR codes as PNG or JPEG pictures for the scanner's tests:
// libqrencode makes the code, cairo draws its modules black on white (or on
// nothing) with the usual quiet zone around them.
class QrPictureWriter {
 public:
  using Style = QrPictureStyle;

  // The PNG bytes of the code; empty when the text cannot be encoded.
  static std::string pngBytes(const std::string& text, const Style& style);
  static std::string pngBytes(const std::string& text) { return pngBytes(text, Style{}); }
  // The code as a JPEG of the quality (1 to 100), always on white.
  static std::string jpegBytes(const std::string& text, int quality, const Style& style = Style{});
  // Writes the PNG to the path; false when it cannot.
  static bool writeFile(const std::string& text, const std::string& path, const Style& style = Style{});
};
