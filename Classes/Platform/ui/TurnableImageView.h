#pragma once

#include "ui/ImageView.h"

namespace ui {

// An image view whose picture can be turned about its centre, as the
// arrow of a pull-to-refresh header turns when the list is pulled far
// enough (animate the change with Animation).
class TurnableImageView : public ImageView {
 public:
  using ImageView::ImageView;

  // Radians, clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double radians) { rotation_ = radians; DisplayChanges::markChanged(); }

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "TurnableImageView"; }

 private:
  double rotation_ = 0;
};

}  // namespace ui
