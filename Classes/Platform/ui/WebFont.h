#pragma once

#include "ui/UnhintedLayout.h"

#include <pango/pango.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace ui {

// One font of a web document: its pango description and decoration, a
// layout to measure words with and one to draw them, and the widths
// measured so far (the engine asks for the same words again at every layout).
struct WebFont {
  struct DescriptionDeleter {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
  };

  std::unique_ptr<PangoFontDescription, DescriptionDeleter> description;
  UnhintedLayout::Pointer measuring;
  UnhintedLayout::Pointer drawing;
  std::unordered_map<std::string, int> widths;
  // Whole points, as the engine lays lines out with them.
  int ascent = 0;
  int descent = 0;
};

}  // namespace ui
