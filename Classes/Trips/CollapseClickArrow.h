#pragma once

#include "ui/Color.h"
#include "ui/View.h"

// The small triangle of an accordion title bar, pointing right, turned a
// quarter turn (pointing down) while its cell is open.
class CollapseClickArrow : public ui::View {
 public:
  using ui::View::View;

  const ui::Color& arrowColor() const { return arrowColor_; }
  void drawWithColor(const ui::Color& color);

  // Radians, clockwise, about the arrow's centre.
  double rotation() const { return rotation_; }
  void setRotation(double radians);

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "CollapseClickArrow"; }

 private:
  ui::Color arrowColor_ = ui::Color::whiteColor();
  double rotation_ = 0;
};
