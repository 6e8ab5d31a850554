/*
 * Lays out a text with pango, measures the ink it will leave, and shows it through cairo at a
 * position worked out from that ink. Both public methods go through show and differ in horizontal
 * placement alone. The layout has no width set, so long text neither wraps nor shrinks and can run
 * past its box.
 */
#include "TextPainter.h"

#include <pango/pangocairo.h>

void TextPainter::centred(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                          Colour colour, bool bold) {
  show(cr, text, x, y, w, h, size, colour, bold, true);
}

void TextPainter::leftAligned(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                              double size, Colour colour, bool bold) {
  show(cr, text, x, y, w, h, size, colour, bold, false);
}

void TextPainter::show(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                       Colour colour, bool bold, bool centreHorizontally) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units, not points, so font resolution does not alter it.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);

  // Centre on the ink, not the logical box: CJK fonts carry tall line gaps
  // that would push a badge text visibly down.
  PangoRectangle inkExact;
  pango_layout_get_extents(layout, &inkExact, nullptr);
  const double inkX = inkExact.x / double(PANGO_SCALE);
  const double inkY = inkExact.y / double(PANGO_SCALE);
  const double inkW = inkExact.width / double(PANGO_SCALE);
  const double inkH = inkExact.height / double(PANGO_SCALE);
  cairo_save(cr);
  colour.use(cr);
  // The ink need not start at the layout's origin, so its offset is subtracted. In a box 27 wide
  // at x 0, ink 20 wide with offset 1 gives left 2.5, and the ink spans 3.5 to 23.5.
  const double left = centreHorizontally ? x + (w - inkW) / 2 - inkX : x - inkX;
  cairo_move_to(cr, left, y + (h - inkH) / 2 - inkY);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);

  // The layout keeps its own copy of the description, and both objects belong to this call.
  pango_font_description_free(font);
  g_object_unref(layout);
}
