#pragma once

#include <cairo.h>

// An RGBA colour with components from 0 to 1, and the palette every icon is
// drawn from so that the pictures read as one family.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Colour rgb(int red, int green, int blue, double alpha = 1.0) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
  }
  constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards black (amount > 0) or white (amount < 0); used for pressed states.
  Colour shaded(double amount) const;
  void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

namespace palette {
inline constexpr Colour brand = Colour::rgb(16, 142, 160);
inline constexpr Colour brandDark = Colour::rgb(10, 104, 118);
inline constexpr Colour blue = Colour::rgb(47, 128, 237);
inline constexpr Colour green = Colour::rgb(39, 174, 96);
inline constexpr Colour orange = Colour::rgb(242, 153, 74);
inline constexpr Colour red = Colour::rgb(235, 87, 87);
inline constexpr Colour purple = Colour::rgb(155, 81, 224);
inline constexpr Colour yellow = Colour::rgb(242, 185, 40);
inline constexpr Colour pink = Colour::rgb(232, 94, 150);
inline constexpr Colour indigo = Colour::rgb(86, 99, 196);
inline constexpr Colour brown = Colour::rgb(159, 128, 84);
inline constexpr Colour white = Colour::rgb(255, 255, 255);
inline constexpr Colour black = Colour::rgb(0, 0, 0);
inline constexpr Colour text = Colour::rgb(68, 68, 68);
inline constexpr Colour grey = Colour::rgb(117, 117, 117);
inline constexpr Colour lightGrey = Colour::rgb(200, 200, 200);
inline constexpr Colour line = Colour::rgb(221, 221, 221);
inline constexpr Colour pageGrey = Colour::rgb(245, 245, 245);
inline constexpr Colour menuDark = Colour::rgb(53, 53, 52);
}  // namespace palette
