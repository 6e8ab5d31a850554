#pragma once

#include "Point.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextAlignment.h"

namespace ui {

// How a drop-down menu looks and behaves. The values given here are the
// defaults every menu starts with.
struct DropDownMenuStyle {
  double itemHeight = 32;
  double separatorHeight = 1;
  Font font = Font::system(14);
  Font subtitleFont = Font::system(12);
  Color textColor = Color::whiteColor();
  Color highlightedTextColor = Color::rgb(128, 126, 124);
  Color subtitleTextColor = Color::white(0.425);
  Color subtitleHighlightedTextColor = Color{0.389, 0.384, 0.379, 1};
  Color textShadowColor = Color::blackColor();
  Point textShadowOffset{0, -1};
  TextAlignment textAlignment = TextAlignment::Left;
  TextAlignment subtitleTextAlignment = TextAlignment::Left;
  Point textOffset{42, 0};
  Point subtitleTextOffset{42, 0};
  TextAlignment imageAlignment = TextAlignment::Left;
  Point imageOffset{0, 0};
  Color backgroundColor = Color::rgb(53, 53, 52, 1);
  Color highlightedBackgroundColor = Color::rgb(28, 28, 27);
  Color highlightedSeparatorColor = Color::rgb(28, 28, 27);
  Color borderColor = Color::rgb(28, 28, 27);
  double borderWidth = 1;
  // The separators repeat this picture; without one they take the
  // highlighted separator colour.
  Image separatorImage;
  double animationDuration = 0.3;
  double bounceAnimationDuration = 0.2;
  bool bounce = true;
  bool closeOnSelection = true;
  // Whether an entry's action waits until the menu has closed.
  bool waitUntilAnimationIsComplete = true;
  bool liesBehindNavigationBar = true;
  bool liveBlur = false;
  bool liveBlurDarkStyle = false;
};

}  // namespace ui
