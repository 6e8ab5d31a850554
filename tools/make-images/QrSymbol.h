#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// A real QR symbol of a text (libqrencode, error correction level H, so
// that a small mark over its centre leaves it readable).
class QrSymbol {
 public:
  static constexpr int kQuietZone = 4;

  // Throws std::runtime_error when the text cannot be encoded.
  explicit QrSymbol(const std::string& text);

  int modules() const { return width_; }
  bool dark(int row, int column) const { return modules_[static_cast<std::size_t>(row * width_ + column)]; }
  // Draws the symbol black on white, with its quiet zone, centred in a square
  // box; each module is a whole number of device pixels so that edges stay crisp.
  void draw(cairo_t* cr, double x, double y, double size) const;

 private:
  int width_ = 0;
  std::vector<bool> modules_;
};
