#pragma once

#include "ui/Button.h"

#include <memory>

namespace mapkit {

// The zoom-in and zoom-out buttons that stand on a map: the magnifier on the
// map's button ground, both darker while pressed.
class ZoomButton {
 public:
  enum class Zoom { In, Out };

  static std::shared_ptr<ui::Button> make(ui::Rect frame, Zoom zoom);

  // One that calls the page's action when tapped.
  template <class Page, class Action>
  static std::shared_ptr<ui::Button> make(ui::Rect frame, Zoom zoom, const std::weak_ptr<Page>& page, Action action) {
    auto button = make(frame, zoom);
    button->addTarget(page, action);
    return button;
  }
};

}  // namespace mapkit
