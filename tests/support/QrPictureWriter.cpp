/*
 * Turns text into a QR picture in two stages: drawCode() paints the modules onto a cairo surface,
 * and the public methods compress that surface as PNG or JPEG. Text that cannot be encoded travels
 * through as a null surface, then as empty bytes, and finally as false from writeFile(). The small
 * deleter types let unique_ptr release the C libraries' objects on every return path.
 */
#include "QrPictureWriter.h"

#include "ui/PngCodec.h"

#include <cairo.h>
#include <qrencode.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <jpeglib.h>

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
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// The code's modules drawn black, with the quiet zone around them; null
// when the text cannot be encoded.
Surface drawCode(const std::string& text, const QrPictureStyle& style) {
  // Version 0 lets the library choose a size that fits the text. The text is passed as a C string,
  // so it ends at its first zero byte.
  std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M));
  if (!code) return nullptr;
  const int modules = code->width;
  // The quiet zone counts on both sides: 21 modules in the default style give (21 + 2 * 4) * 4 =
  // 116 pixels.
  const int side = (modules + 2 * style.quietZone) * style.moduleSize;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  // A new ARGB surface starts out fully transparent, so leaving out the paint is enough for a
  // see-through background.
  if (!style.transparentBackground) {
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
  }
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      // The lowest bit of each byte says whether the module is dark.
      if ((code->data[y * modules + x] & 1) == 0) continue;
      // This only adds to the current path; the single fill after the loops paints all the dark
      // modules at once.
      cairo_rectangle(cr.get(), (x + style.quietZone) * style.moduleSize, (y + style.quietZone) * style.moduleSize,
                      style.moduleSize, style.moduleSize);
    }
  }
  cairo_fill(cr.get());
  // Cairo must finish its drawing before the pixel memory is read directly.
  cairo_surface_flush(surface.get());
  return surface;
}

bool writeBytes(const std::string& bytes, const std::string& path) {
  // Returning before the file is opened leaves a picture already at the path untouched when there
  // is nothing to write.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

std::string QrPictureWriter::pngBytes(const std::string& text, const Style& style) {
  Surface surface = drawCode(text, style);
  return surface ? ui::PngCodec::encode(surface.get()) : std::string();
}

std::string QrPictureWriter::jpegBytes(const std::string& text, int quality, const Style& style) {
  Surface surface = drawCode(text, style);
  if (!surface) return {};
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());

  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error manager has to be in place before the compressor is created, as creating it can
  // already report errors. The standard one ends the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library allocates the buffer and may replace it while it grows, so pointer and size are
  // final only after jpeg_finish_compress. The caller then owns the memory and frees it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are derived from the input colour space, so that must be set before, and the
  // quality after, or it would be overwritten.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    const unsigned char* pixels = data + static_cast<std::ptrdiff_t>(info.next_scanline) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, pixels + 4 * x, 4);
      // Premultiplied colour over white.
      const unsigned char blank = static_cast<unsigned char>(255 - ((pixel >> 24) & 0xff));
      row[3 * x] = static_cast<unsigned char>(((pixel >> 16) & 0xff) + blank);
      row[3 * x + 1] = static_cast<unsigned char>(((pixel >> 8) & 0xff) + blank);
      row[3 * x + 2] = static_cast<unsigned char>((pixel & 0xff) + blank);
    }
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

bool QrPictureWriter::writeFile(const std::string& text, const std::string& path, const Style& style) {
  return writeBytes(pngBytes(text, style), path);
}
