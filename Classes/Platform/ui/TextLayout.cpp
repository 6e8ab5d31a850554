#include "ui/TextLayout.h"

#include "ui/UnhintedLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

// fontconfig keeps the font caches it builds for pango until the process
// ends and cannot give them back safely while cairo holds fonts, so a leak
// checker is told to pass over them. Nothing calls this without one.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace ui {

namespace {

using LayoutPointer = UnhintedLayout::Pointer;

PangoWrapMode wrapModeOf(LineBreakMode mode) {
  return mode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR;
}

PangoEllipsizeMode ellipsizeOf(LineBreakMode mode) {
  switch (mode) {
    case LineBreakMode::TruncateTail: return PANGO_ELLIPSIZE_END;
    case LineBreakMode::TruncateMiddle: return PANGO_ELLIPSIZE_MIDDLE;
    case LineBreakMode::TruncateHead: return PANGO_ELLIPSIZE_START;
    default: return PANGO_ELLIPSIZE_NONE;
  }
}

PangoAlignment alignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return PANGO_ALIGN_CENTER;
    case TextAlignment::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

// Lays the text out within the width and, for a text of as many lines as
// fit (numberOfLines 0), the height (0: no limit). A one-line text that
// truncates shows its first line only, even when the text holds line
// breaks, with the mark where the rest is left out.
LayoutPointer makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double width, double height) {
  LayoutPointer layout = UnhintedLayout::create(cr);

  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, style.font.family.c_str());
  pango_font_description_set_absolute_size(description, std::max(1.0, style.font.size) * PANGO_SCALE);
  pango_font_description_set_weight(description, style.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);

  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_alignment(layout.get(), alignmentOf(style.alignment));
  if (width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), wrapModeOf(style.lineBreak));
    const bool oneLine = style.numberOfLines == 1;
    PangoEllipsizeMode ellipsize = ellipsizeOf(style.lineBreak);
    if (ellipsize == PANGO_ELLIPSIZE_NONE && style.numberOfLines > 1) ellipsize = PANGO_ELLIPSIZE_END;
    if (oneLine && ellipsize == PANGO_ELLIPSIZE_NONE) {
      // One line that is clipped, not wrapped.
      pango_layout_set_width(layout.get(), -1);
    } else if (oneLine) {
      pango_layout_set_ellipsize(layout.get(), ellipsize);
      // A height of 0 is exactly one line for the whole layout.
      pango_layout_set_height(layout.get(), 0);
    } else if (style.numberOfLines > 1) {
      pango_layout_set_ellipsize(layout.get(), ellipsize);
      pango_layout_set_height(layout.get(), -style.numberOfLines);
    } else if (height > 0 && ellipsize != PANGO_ELLIPSIZE_NONE) {
      // As many lines as the height holds, the last one truncated.
      pango_layout_set_ellipsize(layout.get(), ellipsize);
      pango_layout_set_height(layout.get(), static_cast<int>(height * PANGO_SCALE));
    }
  }
  return layout;
}

Size logicalSize(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {static_cast<double>(logical.width) / PANGO_SCALE, static_cast<double>(logical.height) / PANGO_SCALE};
}

void paint(cairo_t* cr, PangoLayout* layout, const TextStyle& style, Rect rect, double top) {
  cairo_save(cr);
  cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
  cairo_clip(cr);
  double left = rect.x();
  if (pango_layout_get_width(layout) < 0) {
    // An unwrapped line is aligned by hand.
    const double textWidth = logicalSize(layout).width;
    if (style.alignment == TextAlignment::Center) left += (rect.width() - textWidth) / 2;
    if (style.alignment == TextAlignment::Right) left += rect.width() - textWidth;
  }
  cairo_set_source_rgba(cr, style.color.red, style.color.green, style.color.blue, style.color.alpha);
  cairo_move_to(cr, left, top);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

}  // namespace

Size TextLayout::measure(const std::string& text, const TextStyle& style, Size box) {
  if (text.empty()) return {0, 0};
  LayoutPointer layout = makeLayout(UnhintedLayout::measuringContext(), text, style, box.width, box.height);
  Size size = logicalSize(layout.get());
  if (box.width > 0) size.width = std::min(size.width, box.width);
  if (box.height > 0) size.height = std::min(size.height, box.height);
  return {std::ceil(size.width), std::ceil(size.height)};
}

void TextLayout::draw(cairo_t* cr, const std::string& text, const TextStyle& style, Rect rect) {
  if (text.empty()) return;
  LayoutPointer layout = makeLayout(cr, text, style, rect.width(), rect.height());
  const double height = logicalSize(layout.get()).height;
  paint(cr, layout.get(), style, rect, rect.y() + (rect.height() - std::min(height, rect.height())) / 2);
}

void TextLayout::drawFromTop(cairo_t* cr, const std::string& text, const TextStyle& style, Rect rect) {
  if (text.empty()) return;
  LayoutPointer layout = makeLayout(cr, text, style, rect.width(), rect.height());
  paint(cr, layout.get(), style, rect, rect.y());
}

double TextLayout::fittingFontSize(const std::string& text, const TextStyle& style, double width, double minimumSize) {
  TextStyle probe = style;
  probe.numberOfLines = 1;
  probe.lineBreak = LineBreakMode::Clip;
  double size = style.font.size;
  const double floor = std::max(1.0, std::min(minimumSize, size));
  while (size > floor) {
    probe.font.size = size;
    if (measure(text, probe, {0, 0}).width <= width) return size;
    size = std::max(floor, size - 0.5);
  }
  return floor;
}

}  // namespace ui
