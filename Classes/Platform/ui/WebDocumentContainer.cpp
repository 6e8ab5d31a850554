/*
 * Gives the litehtml engine its fonts, text measures, pictures and painting, using pango and
 * cairo. Fonts made by create_font stay in fonts_ and go out as integer handles, which text_width
 * and draw_text turn back into pointers. Clips pushed by set_clip are only remembered; each
 * drawing method saves the cairo state, applies them, paints and restores. Picture addresses pass
 * through resolve both when requested and when looked up, so the two agree. The viewport has to be
 * set before the engine asks for its client rectangle or media features, which are built from it.
 */
#include "ui/WebDocumentContainer.h"

#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/WebAddress.h"
#include "ui/WebFont.h"
#include "ui/WebPictureLoader.h"


#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace ui {

namespace {

cairo_t* cairoOf(litehtml::uint_ptr hdc) { return reinterpret_cast<cairo_t*>(hdc); }
// A handle is the address of a WebFont owned by fonts_, so it is good until delete_font is called
// for it or the container goes.
WebFont* fontOf(litehtml::uint_ptr handle) { return reinterpret_cast<WebFont*>(handle); }

// The engine's channels run from 0 to 255 and cairo's from 0 to 1, so 51 becomes 0.2.
void setColor(cairo_t* cr, const litehtml::web_color& color) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

// The font's description has to be filled in first. The layout takes its own reference to the
// attributes, so the caller still releases its list.
UnhintedLayout::Pointer makeLayout(const WebFont& font, PangoAttrList* attributes) {
  UnhintedLayout::Pointer layout = UnhintedLayout::create(UnhintedLayout::measuringContext());
  pango_layout_set_font_description(layout.get(), font.description.get());
  pango_layout_set_attributes(layout.get(), attributes);
  return layout;
}

// The CSS family list as pango reads it (names without quotes, separated by
// commas), with the generic names mapped to installed families and the
// system font last, so that Chinese text always finds its glyphs.
std::string pangoFamilies(std::string_view faceList) {
  std::string families;
  std::size_t start = 0;
  // An empty list passes once with an empty name and gives just the system family. After the last
  // name, start is one past the size, which ends the loop.
  while (start <= faceList.size()) {
    std::size_t comma = faceList.find(',', start);
    if (comma == std::string_view::npos) comma = faceList.size();
    std::string name(faceList.substr(start, comma - start));
    // Quotes go before the blanks are trimmed, so blanks just inside the quotes are trimmed too.
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
    const auto first = name.find_first_not_of(" \t");
    const auto last = name.find_last_not_of(" \t");
    name = first == std::string::npos ? std::string{} : name.substr(first, last - first + 1);
    // The match is exact, on the whole trimmed name; other names go to pango unchanged. For
    // example "'Arial', serif" becomes "Arial,Serif," followed by the system family.
    if (name == "serif" || name == "sans-serif" || name == "monospace") name = name == "serif" ? "Serif" : name == "monospace" ? "Monospace" : "Sans";
    if (!name.empty()) families += name + ",";
    start = comma + 1;
  }
  return families + Font::kSystemFamily;
}

// Adds the box to the current path and leaves filling or clipping to the caller. The arcs run
// clockwise from the top right corner, and cairo joins the end of one to the start of the next
// with the straight sides.
void roundedRectangle(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& radius) {
  const double x = box.x, y = box.y, w = box.width, h = box.height;
  // Corners are circular: an elliptical radius of 8 by 4 is drawn as 4, and a negative one as a
  // square corner.
  auto corner = [](int rx, int ry) { return std::max(0, std::min(rx, ry)); };
  const double tl = corner(radius.top_left_x, radius.top_left_y);
  const double tr = corner(radius.top_right_x, radius.top_right_y);
  const double br = corner(radius.bottom_right_x, radius.bottom_right_y);
  const double bl = corner(radius.bottom_left_x, radius.bottom_left_y);
  if (tl + tr + br + bl == 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Without a new sub-path, cairo would draw a line from any current point to the start of the
  // first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - tr, y + tr, tr, -M_PI / 2, 0);
  cairo_arc(cr, x + w - br, y + h - br, br, 0, M_PI / 2);
  cairo_arc(cr, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
  cairo_arc(cr, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A side without width, style or opacity leaves no mark, so strokeSide can return before touching
// the cairo state.
bool isDrawn(const litehtml::border& side) {
  return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden &&
         side.color.alpha > 0;
}

// One side of a box's border as a line along its middle.
void strokeSide(cairo_t* cr, const litehtml::border& side, double x1, double y1, double x2, double y2) {
  if (!isDrawn(side)) return;
  setColor(cr, side.color);
  cairo_set_line_width(cr, side.width);
  if (side.style == litehtml::border_style_dotted || side.style == litehtml::border_style_dashed) {
    // A single dash length serves for both the marks and the gaps: a side 2 wide gets 2 on and 2
    // off when dotted, 6 on and 6 off when dashed.
    const double dash = side.style == litehtml::border_style_dotted ? side.width : side.width * 3;
    cairo_set_dash(cr, &dash, 1, 0);
  } else {
    // The four sides are stroked under one saved state, so a dash left by the side before has to
    // be cleared. Styles other than dotted and dashed come out as a plain line.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// Takes the largest value that still fits, again and again. The subtractive pairs stand in the
// table in falling order with the rest, so 1994 gives m, cm, xc, iv. Zero or less gives an empty
// text.
std::string roman(int number, bool upper) {
  static const std::pair<int, const char*> values[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                      {90, "xc"},   {50, "l"},   {40, "xl"},  {10, "x"},   {9, "ix"},
                                                      {5, "v"},     {4, "iv"},   {1, "i"}};
  std::string text;
  for (const auto& [value, letters] : values) {
    for (; number >= value; number -= value) text += letters;
  }
  if (upper) std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Counts in base 26 without a zero digit, hence the 1 taken off before each division: 26 gives
// "z", and 27 gives "a" with 1 left over, so "aa". Letters are found from the last to the first
// and put in front.
std::string alphabetic(int number, char first) {
  std::string text;
  for (; number > 0; number = (number - 1) / 26) text.insert(text.begin(), static_cast<char>(first + (number - 1) % 26));
  return text;
}

// The text of a counted list marker ("3.", "c.", "iv."), or empty for a shape.
std::string markerText(const litehtml::list_marker& marker) {
  // Indexes below 1 count as 1, because the letters and roman numerals have no form for zero or
  // negative numbers.
  const int index = std::max(1, marker.index);
  switch (marker.marker_type) {
    case litehtml::list_style_type_decimal: return std::to_string(index) + ".";
    case litehtml::list_style_type_decimal_leading_zero:
      return (index < 10 ? "0" : "") + std::to_string(index) + ".";
    case litehtml::list_style_type_lower_alpha:
    case litehtml::list_style_type_lower_latin: return alphabetic(index, 'a') + ".";
    case litehtml::list_style_type_upper_alpha:
    case litehtml::list_style_type_upper_latin: return alphabetic(index, 'A') + ".";
    case litehtml::list_style_type_lower_roman: return roman(index, false) + ".";
    case litehtml::list_style_type_upper_roman: return roman(index, true) + ".";
    case litehtml::list_style_type_none:
    case litehtml::list_style_type_circle:
    case litehtml::list_style_type_disc:
    case litehtml::list_style_type_square: return {};
    default: return std::to_string(index) + ".";
  }
}

}  // namespace

// The loader is held by reference and has to outlive the container.
WebDocumentContainer::WebDocumentContainer(WebPictureLoader& pictures) : pictures_(pictures) {}

// Defined here, where WebFont is a complete type; the header only declares it, and destroying
// fonts_ needs the full definition.
WebDocumentContainer::~WebDocumentContainer() = default;

void WebDocumentContainer::setViewport(int width, int height) {
  viewportWidth_ = width;
  viewportHeight_ = height;
}

// A base given by the caller wins; an empty one falls back to the document's own address.
std::string WebDocumentContainer::resolve(const std::string& address, const std::string& base) const {
  const std::string& from = base.empty() ? baseUrl_ : base;
  return WebAddress::resolve(from, address);
}

litehtml::uint_ptr WebDocumentContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                     litehtml::font_style italic, unsigned int decoration,
                                                     litehtml::font_metrics* fm) {
  auto font = std::make_unique<WebFont>();
  font->description.reset(pango_font_description_new());
  pango_font_description_set_family(font->description.get(), pangoFamilies(faceName ? faceName : "").c_str());
  // An absolute size is in device units, not typographic points, so the engine's pixels are not
  // scaled by a font resolution. The minimum of 1 keeps a zero or negative size from reaching
  // pango.
  pango_font_description_set_absolute_size(font->description.get(), std::max(1, size) * PANGO_SCALE);
  pango_font_description_set_weight(font->description.get(), static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
  pango_font_description_set_style(font->description.get(),
                                   italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  PangoAttrList* attributes = pango_attr_list_new();
  if (decoration & litehtml::font_decoration_underline) {
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  if (decoration & litehtml::font_decoration_linethrough) {
    pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  }
  // Two layouts are kept because draw_text adapts its own to the target cairo context; measuring
  // on the other keeps widths independent of where the text was last drawn.
  font->measuring = makeLayout(*font, attributes);
  font->drawing = makeLayout(*font, attributes);
  pango_attr_list_unref(attributes);

  PangoFontMetrics* metrics =
      pango_context_get_metrics(pango_layout_get_context(font->measuring.get()), font->description.get(), nullptr);
  // Pango's units are 1/1024 of a pixel and the engine works in whole ones. The rounded values are
  // kept in the font too, so that drawing finds the same baseline the engine laid out with.
  font->ascent = static_cast<int>(std::lround(pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE)));
  font->descent = static_cast<int>(std::lround(pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE)));
  pango_font_metrics_unref(metrics);
  if (fm) {
    fm->ascent = font->ascent;
    fm->descent = font->descent;
    fm->height = font->ascent + font->descent;
    PangoRectangle ink;
    pango_layout_set_text(font->measuring.get(), "x", 1);
    pango_layout_get_pixel_extents(font->measuring.get(), &ink, nullptr);
    // The ink height of the letter x is its real height; if the font gives no ink, half the ascent
    // stands in.
    fm->x_height = ink.height > 0 ? ink.height : font->ascent / 2;
    // With an underline or strike-through the spaces have to be drawn as well, or the line would
    // be broken between words.
    fm->draw_spaces = decoration != litehtml::font_decoration_none;
  }
  // The vector holds pointers, so its growth moves no WebFont and the handles given out earlier
  // stay good.
  fonts_.push_back(std::move(font));
  return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
}

// Destroys the font with its layouts and cached widths, so the handle must not be used afterwards.
// A handle that is not in the list changes nothing.
void WebDocumentContainer::delete_font(litehtml::uint_ptr hFont) {
  std::erase_if(fonts_, [hFont](const auto& font) { return reinterpret_cast<litehtml::uint_ptr>(font.get()) == hFont; });
}

int WebDocumentContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  WebFont* font = fontOf(hFont);
  if (!font || !text) return 0;
  // One lookup both finds a known width and makes room for a new one. Widths are kept per font,
  // since the same text measures differently in another, and only a new text is laid out by pango.
  auto [entry, isNew] = font->widths.try_emplace(text, 0);
  if (isNew) {
    pango_layout_set_text(font->measuring.get(), text, -1);
    PangoRectangle logical;
    pango_layout_get_extents(font->measuring.get(), nullptr, &logical);
    entry->second = static_cast<int>(std::lround(logical.width / double(PANGO_SCALE)));
  }
  return entry->second;
}

void WebDocumentContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                     litehtml::web_color color, const litehtml::position& pos) {
  WebFont* font = fontOf(hFont);
  cairo_t* cr = cairoOf(hdc);
  if (!font || !text || !cr) return;
  cairo_save(cr);
  applyClips(cr);
  PangoLayout* layout = font->drawing.get();
  // Brings the layout in line with the context's current transformation and target before the text
  // is laid out and its baseline read.
  pango_cairo_update_layout(cr, layout);
  pango_layout_set_text(layout, text, -1);
  // The engine's box is the line's; the text sits on the box's baseline.
  const double baseline = pos.bottom() - font->descent;
  setColor(cr, color);
  // Pango draws from the top of the layout, so its own baseline is taken off. A box from 10 to 30
  // with a descent of 4 has its baseline at 26; if the layout's baseline is 15 down, drawing
  // starts at 11.
  cairo_move_to(cr, pos.x, baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

// A point is 1/72 inch and a CSS pixel 1/96, so 12 points become 16 pixels.
int WebDocumentContainer::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }

const litehtml::tchar_t* WebDocumentContainer::get_default_font_name() const { return Font::kSystemFamily; }

void WebDocumentContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  cairo_t* cr = cairoOf(hdc);
  const auto& pos = marker.pos;
  cairo_save(cr);
  applyClips(cr);
  // A picture takes precedence over the marker's type. When the loader has none for the address,
  // nothing is drawn in its place.
  if (!marker.image.empty()) {
    if (const Image* picture = pictureFor(marker.image, marker.baseurl ? marker.baseurl : "")) {
      picture->draw(cr, {double(pos.x), double(pos.y), double(pos.width), double(pos.height)});
    }
  } else if (const std::string text = markerText(marker); !text.empty()) {
    // A counted marker ends just before the item's text, centred on the marker's box as a bullet is.
    const int width = text_width(text.c_str(), marker.font);
    const WebFont* font = fontOf(marker.font);
    const int ascent = font ? font->ascent : pos.height, descent = font ? font->descent : 0;
    const double baseline = pos.y + pos.height / 2.0 + (ascent - descent) / 2.0;
    litehtml::position box = pos;
    box.x = pos.right() - width;
    box.width = width;
    // Chosen so that draw_text, which puts the baseline one descent above the box's bottom, lands
    // on the one worked out here. With y 10, height 8, ascent 12 and descent 4 the baseline is 18;
    // the box starts at 14, ends at 22, and 22 less 4 is 18 again.
    box.y = static_cast<int>(std::lround(baseline)) + descent - pos.height;
    // The state is restored first because draw_text saves and clips for itself; the return skips
    // the restore at the end, which would otherwise be one too many.
    cairo_restore(cr);
    draw_text(hdc, text.c_str(), marker.font, marker.color, box);
    return;
  } else {
    setColor(cr, marker.color);
    const double cx = pos.x + pos.width / 2.0, cy = pos.y + pos.height / 2.0;
    const double radius = std::min(pos.width, pos.height) / 2.0;
    switch (marker.marker_type) {
      case litehtml::list_style_type_circle:
        cairo_set_line_width(cr, 1);
        // The radius is drawn in by half the line's width, so that the ring's outer edge stays
        // inside the marker's box: a radius of 4 is stroked from 3 to 4.
        cairo_arc(cr, cx, cy, std::max(0.5, radius - 0.5), 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
      case litehtml::list_style_type_square: cairo_rectangle(cr, pos.x, pos.y, pos.width, pos.height); cairo_fill(cr); break;
      case litehtml::list_style_type_none: break;
      default:
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
  }
  cairo_restore(cr);
}

void WebDocumentContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  // An image without an address would otherwise resolve to something like the page's own address
  // and be requested as a picture.
  if (!src || !*src) return;
  pictures_.request(resolve(src, baseurl ? baseurl : ""));
}

void WebDocumentContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                          litehtml::size& sz) {
  // Without a picture the size is zero by zero.
  const Image* picture = src ? pictureFor(src, baseurl ? baseurl : "") : nullptr;
  if (!picture) {
    sz.width = sz.height = 0;
    return;
  }
  const Size size = picture->size();
  sz.width = static_cast<int>(std::lround(size.width));
  sz.height = static_cast<int>(std::lround(size.height));
}

void WebDocumentContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  cairo_t* cr = cairoOf(hdc);
  cairo_save(cr);
  applyClips(cr);
  // This clip holds until the restore at the end, so the colour and the picture both stop at the
  // rounded corners.
  roundedRectangle(cr, bg.clip_box, bg.border_radius);
  cairo_clip(cr);
  if (bg.color.alpha > 0) {
    setColor(cr, bg.color);
    cairo_paint(cr);
  }
  const Image* picture = bg.image.empty() ? nullptr : pictureFor(bg.image, bg.baseurl);
  // The tile's size is a divisor in the pattern matrix below, so an empty tile is left out.
  if (picture && bg.image_size.width > 0 && bg.image_size.height > 0) {
    const Rect tile{double(bg.position_x), double(bg.position_y), double(bg.image_size.width),
                    double(bg.image_size.height)};
    if (bg.repeat == litehtml::background_repeat_no_repeat) {
      picture->draw(cr, tile);
    } else {
      // A repeated picture fills the rows, columns or whole box it repeats along.
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture->surface());
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
      const Size natural = picture->size();
      cairo_matrix_t matrix;
      // A pattern matrix maps from the page to the picture, the reverse of a drawing
      // transformation. With a natural width of 10, a scale of 2 and a tile 5 wide the factor is
      // 4, so 5 across the page cover 20 across the picture, one full repeat.
      cairo_matrix_init_scale(&matrix, natural.width * picture->scale() / tile.width(),
                              natural.height * picture->scale() / tile.height());
      // Added after the scale but applied to a point before it, so the tile's corner falls on the
      // picture's origin.
      cairo_matrix_translate(&matrix, -tile.x(), -tile.y());
      cairo_pattern_set_matrix(pattern, &matrix);
      cairo_set_source(cr, pattern);
      const auto& box = bg.clip_box;
      if (bg.repeat == litehtml::background_repeat_repeat_x) {
        cairo_rectangle(cr, box.x, tile.y(), box.width, tile.height());
      } else if (bg.repeat == litehtml::background_repeat_repeat_y) {
        cairo_rectangle(cr, tile.x(), box.y, tile.width(), box.height);
      } else {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
      }
      cairo_fill(cr);
      // The context holds its own reference to the pattern, so only the one made here is dropped.
      cairo_pattern_destroy(pattern);
    }
  }
  cairo_restore(cr);
}

void WebDocumentContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                        const litehtml::position& box, bool) {
  cairo_t* cr = cairoOf(hdc);
  cairo_save(cr);
  applyClips(cr);
  // A stroke spreads evenly to both sides of its line, so the line lies half a width inside the
  // edge: a left border 4 wide on a box at 0 runs along 2 and covers 0 to 4.
  const double left = box.x + borders.left.width / 2.0, right = box.right() - borders.right.width / 2.0;
  const double top = box.y + borders.top.width / 2.0, bottom = box.bottom() - borders.bottom.width / 2.0;
  strokeSide(cr, borders.top, box.x, top, box.right(), top);
  strokeSide(cr, borders.bottom, box.x, bottom, box.right(), bottom);
  strokeSide(cr, borders.left, left, box.y, left, box.bottom());
  strokeSide(cr, borders.right, right, box.y, right, box.bottom());
  cairo_restore(cr);
}

void WebDocumentContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }

void WebDocumentContainer::set_base_url(const litehtml::tchar_t* base_url) {
  // Resolved against the base known so far, so a relative address works; a null or empty one
  // leaves the base alone.
  if (base_url && *base_url) baseUrl_ = resolve(base_url);
}

void WebDocumentContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  gchar* changed = nullptr;
  if (tt == litehtml::text_transform_uppercase) changed = g_utf8_strup(text.c_str(), -1);
  if (tt == litehtml::text_transform_lowercase) changed = g_utf8_strdown(text.c_str(), -1);
  // Transforms other than upper and lower case leave the text as it is.
  if (!changed) return;
  text = changed;
  g_free(changed);
}

// Nothing is clipped yet: the box waits on a stack until something is drawn, and del_clip takes
// off the latest one.
void WebDocumentContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
  clips_.push_back(pos);
}

void WebDocumentContainer::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

void WebDocumentContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, viewportWidth_, viewportHeight_);
}

void WebDocumentContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // The viewport stands for the whole device, so queries on either size get the same answer. The
  // resolution below matches the 96 pixels per inch of pt_to_px.
  media.width = media.device_width = viewportWidth_;
  media.height = media.device_height = viewportHeight_;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void WebDocumentContainer::split_text(const char* text,
                                      const std::function<void(const litehtml::tchar_t*)>& on_word,
                                      const std::function<void(const litehtml::tchar_t*)>& on_space) {
  if (!text) return;
  const int length = static_cast<int>(std::strlen(text));
  // The walk below steps from character to character and relies on valid UTF-8; other text is left
  // to the engine's own splitting.
  if (!g_utf8_validate(text, length, nullptr)) {
    litehtml::document_container::split_text(text, on_word, on_space);
    return;
  }
  // One entry per character and one past the last.
  std::vector<PangoLogAttr> breaks(static_cast<std::size_t>(g_utf8_strlen(text, length)) + 1);
  pango_get_log_attrs(text, length, -1, pango_language_from_string("zh-cn"), breaks.data(),
                      static_cast<int>(breaks.size()));
  std::string word;
  const auto endWord = [&] {
    if (!word.empty()) on_word(word.c_str());
    word.clear();
  };
  // Counts characters, not bytes, to stay in step with breaks; it moves on for white space too, as
  // the loop header advances it even after continue.
  std::size_t index = 0;
  for (const char* at = text; *at; ++index) {
    const char* next = g_utf8_next_char(at);
    const std::string character(at, next);
    at = next;
    if (character == " " || character == "\t" || character == "\n" || character == "\r" || character == "\f") {
      endWord();
      on_space(character.c_str());
      continue;
    }
    // The flag means a line may break before this character, so the word so far is handed out
    // first. "Hi 你好" comes out as "Hi", a space, "你" and "好".
    if (breaks[index].is_line_break) endWord();
    word += character;
  }
  endWord();
}

void WebDocumentContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "zh";
  culture = "zh-CN";
}

// Each cairo_clip narrows the region already set, so nested clips give their intersection. Call it
// between save and restore, or the narrowing stays on the context.
void WebDocumentContainer::applyClips(cairo_t* cr) const {
  for (const auto& clip : clips_) {
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
  }
}

// Resolves as load_image does, so a lookup uses the address the picture was requested under. The
// result may be null.
const Image* WebDocumentContainer::pictureFor(const std::string& src, const std::string& base) const {
  return pictures_.picture(resolve(src, base));
}

}  // namespace ui
