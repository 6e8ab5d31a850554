#pragma once

#include <string>

#include "ui/TableViewCell.h"
#include "ui/Window.h"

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
  // The texts stand in from the screen's edges as a table cell's texts do.
  static constexpr double kLeft = ui::TableViewCell::kTextInset;
  static constexpr double kWidth = ui::Window::kScreenWidth - 2 * kLeft;

  // The height of the text wrapped by words at the width in the system font of the size.
  static double wrappedHeight(const std::string& text, double fontSize, double width);
  // Makes the view's content as wide as the view and tall enough to show
  // everything down to textsBottom.
  static void fitContent(ui::ScrollView& view, double textsBottom);
};
