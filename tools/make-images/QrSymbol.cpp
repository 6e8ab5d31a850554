/*
 * Encodes a text with libqrencode in the constructor, copies the result into a plain grid of
 * booleans, and paints that grid with cairo. The library's object is gone once construction ends,
 * so drawing depends on width_ and modules_ alone.
 */
#include "QrSymbol.h"

#include <qrencode.h>

#include <cmath>
#include <memory>
#include <stdexcept>

QrSymbol::QrSymbol(const std::string& text) {
  // Version 0 lets the library pick the smallest symbol that fits, and the final 1 keeps letter
  // case. The deleter frees the code even when a later line throws.
  const std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_H, QR_MODE_8, 1),
                                                        QRcode_free);
  if (!code) throw std::runtime_error("cannot encode as QR: " + text);
  width_ = code->width;
  modules_.resize(static_cast<std::size_t>(width_ * width_));
  // Bit 0 of a library byte is the module's colour; the other bits are flags and are masked off.
  for (std::size_t index = 0; index < modules_.size(); ++index) modules_[index] = (code->data[index] & 1) != 0;
}

void QrSymbol::draw(cairo_t* cr, double x, double y, double size) const {
  // Whole device pixels a module, however the picture is scaled.
  double scale = 1, unused = 0;
  cairo_user_to_device_distance(cr, &scale, &unused);
  const int total = width_ + 2 * kQuietZone;
  // With size 100, scale 2 and 25 modules, total is 33: floor(200 / 33) is 6 device pixels, or 3
  // units.
  const double module = std::floor(size * scale / total) / scale;
  // The leftover is split evenly and rounded to device pixels too. In that example 1 unit is left
  // over, giving a margin of 0.5, and the quiet zone adds 12.
  const double left = x + std::round((size - module * total) / 2 * scale) / scale + kQuietZone * module;
  const double top = y + std::round((size - module * total) / 2 * scale) / scale + kQuietZone * module;

  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, size, size);
  cairo_fill(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int row = 0; row < width_; ++row) {
    for (int column = 0; column < width_; ++column) {
      if (dark(row, column)) cairo_rectangle(cr, left + column * module, top + row * module, module, module);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}
