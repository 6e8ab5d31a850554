#pragma once

#include <string>

namespace ui {
class ScrollView;
}

// Texts laid one under another in a scroll view, each as tall as it wraps,
// the content reaching below the last of them so that a finger can scroll
// every line into sight.
class TextColumn {
 public:
  // Below the last text (and at least below the view), the content goes on this far.
  static constexpr double kBottomMargin = 10;

  // The height of the text wrapped by words at the width in the system font of the size.
  static double wrappedHeight(const std::string& text, double fontSize, double width);
  // Makes the view's content as wide as the view and tall enough to show
  // everything down to textsBottom.
  static void fitContent(ui::ScrollView& view, double textsBottom);
};
