#pragma once

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/LineBreakMode.h"
#include "ui/TextAlignment.h"

namespace ui {

// Everything that decides how a text is laid out and painted.
struct TextStyle {
  Font font;
  Color color = Color::blackColor();
  TextAlignment alignment = TextAlignment::Left;
  LineBreakMode lineBreak = LineBreakMode::WordWrap;
  // 0: as many lines as the height allows.
  int numberOfLines = 1;
};

}  // namespace ui
