/*
 * Fills a Cairo image surface with one colour and writes it as a PNG, releasing the drawing
 * context before the surface is saved.
 */
#include "PngFiles.h"

void PngFiles::writeSolid(const std::string& path, int width, int height, double red, double green, double blue) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, red, green, blue);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}
