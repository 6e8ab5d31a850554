#pragma once

#include "Value.h"

namespace ui {

class View;
class Window;

// The view tree as JSON, for scripts and failing tests: per view its class,
// frame in window coordinates, tag, hidden, alpha, text and children.
class ViewTreeDump {
 public:
  // The window's tree, with the alerts and sheets that are up under "overlays".
  static Json of(Window& window);
  // The same without laying the tree out first.
  static Json asLaidOut(Window& window);
  static Json of(View& view);
};

}  // namespace ui
