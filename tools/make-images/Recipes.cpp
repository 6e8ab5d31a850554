/*
 * Turns a colour, a pictogram or a text into a Paint, a closure that draws when it is given a
 * context and a box size. The closures capture their arguments by value, so they stay valid after
 * the factory call returns and can be run repeatedly. Most measurements are fractions of the box,
 * which lets one recipe serve pictures of differing sizes. Layered combines such closures into
 * one.
 */
#include "Recipes.h"

#include "Shapes.h"
#include "TextPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

Paint Recipes::tile(Colour colour, Kind kind, double pictogramShare) {
  return [=](cairo_t* cr, double w, double h) {
    const double side = std::min(w, h);
    const double x = (w - side) / 2, y = (h - side) / 2;
    Shapes::fillRoundedRect(cr, x, y, side, side, side * 0.22, colour);
    // In a 100 by 60 box the side is 60 and starts at x 20. A share of 0.6 gives a pictogram of
    // 36, placed at (32, 12).
    const double p = side * pictogramShare;
    Pictogram::draw(cr, kind, x + (side - p) / 2, y + (side - p) / 2, p, p, palette::white);
  };
}

Paint Recipes::captionTile(Colour colour, Kind kind, const std::string& caption) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::fillRoundedRect(cr, 0, 0, w, h, std::min(w, h) * 0.18, colour);
    // Vertical layout in fractions of the height: the pictogram takes 0.10 to 0.54 and the caption
    // band 0.62 to 0.92. Change these together, or the two can overlap.
    const double p = h * 0.44;
    Pictogram::draw(cr, kind, (w - p) / 2, h * 0.1, p, p, palette::white);
    TextPainter::centred(cr, caption, 0, h * 0.62, w, h * 0.3, h * 0.17, palette::white);
  };
}

Paint Recipes::glyph(Kind kind, Colour colour, double share) {
  return [=](cairo_t* cr, double w, double h) {
    const double p = std::min(w, h) * share;
    Pictogram::draw(cr, kind, (w - p) / 2, (h - p) / 2, p, p, colour);
  };
}

Paint Recipes::disc(Colour fill, Kind kind, Colour pictogramColour, double share) {
  return [=](cairo_t* cr, double w, double h) {
    const double radius = std::min(w, h) / 2;
    Shapes::fillCircle(cr, w / 2, h / 2, radius, fill);
    // The share is of the diameter, not the radius: a 40 by 40 box with 0.55 gives a pictogram of
    // 22.
    const double p = radius * 2 * share;
    Pictogram::draw(cr, kind, (w - p) / 2, (h - p) / 2, p, p, pictogramColour);
  };
}

Paint Recipes::solid(Colour colour, double radius) {
  return [=](cairo_t* cr, double w, double h) { Shapes::fillRoundedRect(cr, 0, 0, w, h, radius, colour); };
}

Paint Recipes::bordered(Colour fill, Colour border, double radius, double borderWidth) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::borderedRoundedRect(cr, 0, 0, w, h, radius, fill, border, borderWidth);
  };
}

Paint Recipes::badge(Colour fill, const std::string& text, Colour textColour, double fontSize) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::fillRoundedRect(cr, 0, 0, w, h, h * 0.3, fill);
    TextPainter::centred(cr, text, 0, 0, w, h, fontSize, textColour);
  };
}

Paint Recipes::buttonWithIcon(Colour fill, Colour border, Kind kind, Colour iconColour) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::borderedRoundedRect(cr, 0, 0, w, h, 4, fill, border, 1);
    // The icon's size follows the height, but its left inset stays at 8 units however wide the
    // button is.
    const double p = h * 0.62;
    Pictogram::draw(cr, kind, 8, (h - p) / 2, p, p, iconColour);
  };
}

Paint Recipes::pinMarker(Colour colour, const std::string& text) {
  return [=](cairo_t* cr, double w, double h) {
    const double radius = w * 0.46;
    const double cx = w / 2, cy = radius + w * 0.04;
    // Half the opening left at the bottom of the head. The cap at 1 keeps asin within its domain
    // when the tip is nearer to the centre than one radius.
    const double spread = std::asin(std::min(1.0, radius / (h - cy)));
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so M_PI / 2 faces the tip. For a 100 by 142 box the radius is 46
    // and the tip 92 below the centre: spread is 30 degrees and the arc runs from 120 to 420
    // degrees.
    cairo_arc(cr, cx, cy, radius, M_PI / 2 + spread, M_PI / 2 - spread + 2 * M_PI);
    cairo_line_to(cr, cx, h);
    cairo_close_path(cr);
    colour.use(cr);
    cairo_fill(cr);
    if (text.empty()) {
      Shapes::fillCircle(cr, cx, cy, radius * 0.42, palette::white);
    } else {
      TextPainter::centred(cr, text, cx - radius, cy - radius, radius * 2, radius * 2, radius * 1.05, palette::white);
    }
  };
}

Paint Recipes::hairline(Colour colour) {
  return [=](cairo_t* cr, double w, double h) {
    colour.use(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
  };
}

Paint Recipes::layered(std::initializer_list<Paint> layers) {
  // An initializer_list does not keep its elements alive after the call, so the paints are copied
  // into a vector that the closure then owns.
  std::vector<Paint> all(layers);
  return [all](cairo_t* cr, double w, double h) {
    for (const Paint& layer : all) {
      // Keeps a colour, transform or clip set by one layer from reaching the next.
      cairo_save(cr);
      layer(cr, w, h);
      cairo_restore(cr);
    }
  };
}
