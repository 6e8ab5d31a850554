#pragma once

#include "Colour.h"
#include "PictureEntry.h"
#include "Pictogram.h"

#include <string>

// The recurring looks of the application's pictures, as paints: tiles,
// glyphs on clear ground, button backgrounds, badges, map markers.
class Recipes {
 public:
  using Kind = Pictogram::Kind;

  // A rounded square of a colour with a white pictogram (menu and list icons).
  static Paint tile(Colour colour, Kind kind, double pictogramShare = 0.6);
  // A home grid entry: a rounded tile with a pictogram and a caption under it.
  static Paint captionTile(Colour colour, Kind kind, const std::string& caption);
  // A pictogram alone on a clear ground, taking a share of the shorter side.
  static Paint glyph(Kind kind, Colour colour, double share = 0.7);
  // A pictogram on a filled circle (popup menu items, map markers).
  static Paint disc(Colour fill, Kind kind, Colour pictogramColour, double share = 0.55);
  static Paint solid(Colour colour, double radius = 0);
  static Paint bordered(Colour fill, Colour border, double radius, double borderWidth = 1.0);
  // A text in a rounded badge filling the picture.
  static Paint badge(Colour fill, const std::string& text, Colour textColour, double fontSize);
  // A button background with a small pictogram standing at its left end.
  static Paint buttonWithIcon(Colour fill, Colour border, Kind kind, Colour iconColour);
  // A map pin with a short text (or nothing) in its head.
  static Paint pinMarker(Colour colour, const std::string& text);
  // A full-width hairline.
  static Paint hairline(Colour colour);
  // Stacks paints in order, later over earlier.
  static Paint layered(std::initializer_list<Paint> layers);
};
