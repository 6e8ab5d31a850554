#pragma once

#include "ui/View.h"

namespace ui {

// The spinning busy sign: while it animates, its bright spoke goes round
// with the run loop's clock at each drawing. Stopped, it hides itself
// unless told otherwise.
class ActivityIndicator : public View {
 public:
  enum class Style { WhiteLarge, White, Gray };

  explicit ActivityIndicator(Style style = Style::White);
  ~ActivityIndicator() override;

  Style style() const { return style_; }
  void setStyle(Style style);
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; DisplayChanges::markChanged(); }
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);

  void draw(cairo_t* cr) const override;
  bool drawsFromClock() const override { return animating_; }
  std::string className() const override { return "ActivityIndicator"; }

 private:
  Style style_;
  Color color_;
  bool animating_ = false;
  bool hidesWhenStopped_ = true;
};

}  // namespace ui
