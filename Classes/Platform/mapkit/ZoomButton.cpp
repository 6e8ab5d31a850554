/*
 * Builds a zoom in or zoom out button with its own icon and background for the highlighted state.
 * Attaching an action is left to the caller.
 */
#include "mapkit/ZoomButton.h"

#include "ui/Image.h"

namespace mapkit {

std::shared_ptr<ui::Button> ZoomButton::make(ui::Rect frame, Zoom zoom) {
  const bool in = zoom == Zoom::In;
  auto button = std::make_shared<ui::Button>(frame);
  button->setImage(ui::Image::named(in ? "zoom_in.png" : "zoom_out.png"));
  button->setImage(ui::Image::named(in ? "zoom_in_h.png" : "zoom_out_h.png"), ui::ControlStateHighlighted);
  button->setBackgroundImage(ui::Image::named("select_bg.png"));
  // unselect_bg.png belongs to the highlighted state, select_bg.png to the default.
  button->setBackgroundImage(ui::Image::named("unselect_bg.png"), ui::ControlStateHighlighted);
  return button;
}

}  // namespace mapkit
