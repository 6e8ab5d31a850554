#pragma once

#include "ui/Image.h"

#include <functional>
#include <string>

namespace ui {

// One entry of a drop-down menu: texts, images and what choosing it does.
struct DropDownMenuItem {
  using Action = std::function<void(const DropDownMenuItem&)>;

  std::string title;
  std::string subtitle;
  Image image;
  Image highlightedImage;
  std::string badge;
  int tag = 0;
  Action action;
};

}  // namespace ui
