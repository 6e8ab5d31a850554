#pragma once

#include <string>

namespace ui {
class ViewController;
}

// The class name of a page as written in the code, without namespaces
// ("EachBusListPage"), so that the shell can tell which page is on top
// without depending on the page's layer.
class PageClassName {
 public:
  static std::string of(const ui::ViewController& page);
};
