#include "QrPictureWriter.h"

#include "ui/PngCodec.h"

#include <cairo.h>
#include <qrencode.h>

#include <fstream>
#include <memory>

namespace {

struct QrCodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

std::string QrPictureWriter::pngBytes(const std::string& text, const Style& style) {
  std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
  if (!code) return {};
  const int modules = code->width;
  const int side = (modules + 2 * style.quietZone) * style.moduleSize;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  if (!style.transparentBackground) {
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
  }
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      // The lowest bit of each byte says whether the module is dark.
      if ((code->data[y * modules + x] & 1) == 0) continue;
      cairo_rectangle(cr.get(), (x + style.quietZone) * style.moduleSize, (y + style.quietZone) * style.moduleSize,
                      style.moduleSize, style.moduleSize);
    }
  }
  cairo_fill(cr.get());
  cairo_surface_flush(surface.get());
  return ui::PngCodec::encode(surface.get());
}

bool QrPictureWriter::writeFile(const std::string& text, const std::string& path, const Style& style) {
  const std::string bytes = pngBytes(text, style);
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
