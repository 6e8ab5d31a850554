#pragma once

#include <string>

namespace ui {
class View;
}

// The toast of the lines pages, shown over the given view.
class LinesToast {
 public:
  static void show(const std::string& text, ui::View& view);
};
