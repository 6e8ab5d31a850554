/*
 * Keeps a control's actions and state flags, and turns a tap into the events its actions wait for.
 */
#include "ui/Control.h"

#include <algorithm>

namespace ui {

void Control::addAction(Action action, ControlEvent event) {
  // An empty function is dropped here, because calling one in sendActions would throw.
  if (action) actions_.push_back({event, std::move(action)});
}

std::size_t Control::actionCount(ControlEvent event) const {
  return static_cast<std::size_t>(
      std::count_if(actions_.begin(), actions_.end(), [event](const auto& r) { return r.event == event; }));
}

void Control::sendActions(ControlEvent event) {
  // The control may lose its actions, or its last owner, while one runs.
  std::shared_ptr<View> keep = weak_from_this().lock();
  // Copied before any runs: an action may add or remove actions without upsetting the loop, and
  // one added now waits for the next event.
  std::vector<Action> due;
  for (const auto& registration : actions_) {
    if (registration.event == event) due.push_back(registration.action);
  }
  for (auto& action : due) action(*this);
}

unsigned Control::state() const {
  unsigned state = ControlStateNormal;
  if (highlighted_) state |= ControlStateHighlighted;
  if (!enabled_) state |= ControlStateDisabled;
  if (selected_) state |= ControlStateSelected;
  return state;
}

bool Control::performTap() {
  if (enabled_) {
    sendActions(ControlEvent::TouchDown);
    sendActions(ControlEvent::TouchUpInside);
  }
  return true;
}

}  // namespace ui
