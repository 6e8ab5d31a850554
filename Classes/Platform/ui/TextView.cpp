/*
 * Shows wrapped text inside a scroll view and opens the link under a tap. Changes to text, font,
 * alignment, detector types or width go through textChanged, which finds the links anew and sets
 * the content height. No layout is kept: measuring, painting and hit testing each build one
 * through makeLayout, so all three agree on where the lines break. A tap uses the point stored by
 * touchesBegan, which therefore has to run before performTap.
 */
#include "ui/TextView.h"

#include "ui/Application.h"
#include "ui/Color.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace ui {

namespace {

const Color kLinkColor = Color::rgb(0, 84, 180);

PangoAlignment alignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return PANGO_ALIGN_CENTER;
    case TextAlignment::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

// Pango's colour channels run from 0 to 65535 where cairo's run from 0 to 1; 0.5 becomes 32768.
guint16 channel(double value) { return static_cast<guint16>(std::lround(value * 65535)); }

}  // namespace

// Nothing is measured here; the content size is first worked out when a setter or a change of
// width calls textChanged.
TextView::TextView() { setShowsHorizontalScrollIndicator(false); }

TextView::TextView(Rect frame) : ScrollView(frame) {
  setShowsHorizontalScrollIndicator(false);
  textChanged();
}

void TextView::setText(std::string text) {
  text_ = std::move(text);
  textChanged();
}

void TextView::setFont(Font font) {
  style_.font = std::move(font);
  textChanged();
}

// Colour alters neither the links nor the line breaks, so textChanged is not needed.
void TextView::setTextColor(Color color) { changeDrawn(style_.color, color); }

void TextView::setTextAlignment(TextAlignment alignment) {
  style_.alignment = alignment;
  textChanged();
}

void TextView::setDataDetectorTypes(unsigned types) {
  detectorTypes_ = types;
  textChanged();
}

std::string TextView::linkAtPoint(Point point) const {
  if (links_.empty()) return {};
  UnhintedLayout::Pointer layout = makeLayout(UnhintedLayout::measuringContext());
  // Takes off the insets that draw adds and converts points to pango units, 1024 to the point: x =
  // 15 is 10 points into the text, or 10240.
  const int x = static_cast<int>((point.x - kSideInset) * PANGO_SCALE);
  const int y = static_cast<int>((point.y - kTopInset) * PANGO_SCALE);
  int index = 0, trailing = 0;
  // A point beside the text (past a line's end, below the last line) is on no link.
  if (!pango_layout_xy_to_index(layout.get(), x, y, &index, &trailing)) return {};
  for (const auto& link : links_) {
    // Pango's index is a byte offset into the text, as are the link's start and length, so the two
    // compare directly. The end is exclusive.
    if (static_cast<std::size_t>(index) >= link.start && static_cast<std::size_t>(index) < link.start + link.length) {
      return link.url;
    }
  }
  return {};
}

void TextView::setFrame(Rect frame) {
  // The old width has to be read before the base class replaces the frame. Only a new width moves
  // the line breaks; a new height leaves the content size valid.
  const double oldWidth = this->frame().width();
  ScrollView::setFrame(frame);
  if (frame.width() != oldWidth) textChanged();
}

bool TextView::performTap() {
  // The link is the one under the point where the finger went down, not where it lifted. Off any
  // link the tap reports false and opens nothing.
  const std::string url = linkAtPoint(touchPoint_);
  if (url.empty()) return false;
  Application::shared().openURL(url);
  return true;
}

void TextView::touchesBegan(const TouchList& touches) {
  if (!touches.empty()) touchPoint_ = touches.front().locationInView(this);
  ScrollView::touchesBegan(touches);
}

void TextView::draw(cairo_t* cr) const {
  if (text_.empty()) return;
  UnhintedLayout::Pointer layout = makeLayout(cr);
  cairo_save(cr);
  // This colour serves the plain text; the links carry their own foreground attribute, which takes
  // precedence.
  cairo_set_source_rgba(cr, style_.color.red, style_.color.green, style_.color.blue, style_.color.alpha);
  cairo_move_to(cr, kSideInset, kTopInset);
  pango_cairo_show_layout(cr, layout.get());
  cairo_restore(cr);
}

void TextView::textChanged() {
  // The links must be renewed before makeLayout runs, because it turns links_ into attributes by
  // byte range and old ranges would not match the new text.
  links_ = detectorTypes_ == DetectNone ? std::vector<TextLinkDetector::Link>{}
                                         : TextLinkDetector::detect(text_, detectorTypes_);
  double height = 0;
  if (!text_.empty()) {
    UnhintedLayout::Pointer layout = makeLayout(UnhintedLayout::measuringContext());
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    // Rounded up so that the last line is not cut: a text 30.2 points high counts as 31, which
    // with both insets gives a content height of 47. An empty text leaves just the insets, 16.
    height = std::ceil(static_cast<double>(logical.height) / PANGO_SCALE);
  }
  setContentSize({frame().width(), height + 2 * kTopInset});
}

// The text wrapped at the view's width less its insets, its links underlined in the link colour.
UnhintedLayout::Pointer TextView::makeLayout(cairo_t* cr) const {
  UnhintedLayout::Pointer layout = UnhintedLayout::create(cr);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, style_.font.family.c_str());
  // An absolute size is not scaled by the context's resolution, so the font size stays in the
  // view's points. Sizes below 1 are raised to 1.
  pango_font_description_set_absolute_size(description, std::max(1.0, style_.font.size) * PANGO_SCALE);
  pango_font_description_set_weight(description, style_.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  pango_layout_set_text(layout.get(), text_.c_str(), static_cast<int>(text_.size()));
  pango_layout_set_alignment(layout.get(), alignmentOf(style_.alignment));
  // Kept at 1 point or more, since pango takes a width of -1 to mean no wrapping. A view 320 wide
  // wraps its text at 310.
  pango_layout_set_width(layout.get(), static_cast<int>(std::max(1.0, frame().width() - 2 * kSideInset) * PANGO_SCALE));
  // Breaks between words where it can and inside a word that is wider than the line, such as a
  // long address.
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  PangoAttrList* attributes = pango_attr_list_new();
  for (const auto& link : links_) {
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    PangoAttribute* color =
        pango_attr_foreground_new(channel(kLinkColor.red), channel(kLinkColor.green), channel(kLinkColor.blue));
    for (PangoAttribute* attribute : {underline, color}) {
      attribute->start_index = static_cast<guint>(link.start);
      attribute->end_index = static_cast<guint>(link.start + link.length);
      // The list takes ownership of the attribute, so it is not freed here.
      pango_attr_list_insert(attributes, attribute);
    }
  }
  // The layout holds its own reference to the list, which is why ours is dropped next.
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

}  // namespace ui
