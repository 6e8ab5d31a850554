#pragma once

// The page that opened a reminder panel: told when the panel set or
// cancelled a reminder, so that it can redraw its reminder button.
class SXViewDelegate {
 public:
  virtual ~SXViewDelegate() = default;
  virtual void arriveAlertChanged() {}
};
