#pragma once

#include "ui/GestureRecognizer.h"

namespace ui {

// One finger down and up again without wandering off: recognised (Ended)
// when the finger lifts. A tap recogniser on a view above a control or
// another view that takes taps leaves that tap to it.
class TapGestureRecognizer : public GestureRecognizer {
 public:
  // How far the finger may move and still tap.
  static constexpr double kAllowableMovement = 10;

  std::string className() const override { return "TapGestureRecognizer"; }

 protected:
  void touchesBegan(const TouchList& touches) override;
  void touchesMoved(const TouchList& touches) override;
  void touchesEnded(const TouchList& touches) override;

 private:
  Point start_;
};

}  // namespace ui
