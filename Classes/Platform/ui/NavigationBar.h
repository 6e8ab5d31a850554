#pragma once

#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/View.h"

#include <memory>

namespace ui {

class NavigationController;

// The bar at the top of a navigation stack: the status-bar strip and, below
// it, the top page's title (or title view) between its left and right items.
// A page without a left item gets a back button when a page lies beneath.
class NavigationBar : public View {
 public:
  static constexpr double kStatusBarHeight = 20;
  static constexpr double kContentHeight = 44;
  static constexpr double kHeight = kStatusBarHeight + kContentHeight;

  explicit NavigationBar(NavigationController& controller);

  const Image& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(const Image& image) { backgroundImage_ = image; DisplayChanges::markChanged(); }
  Color barTintColor() const { return barTintColor_; }
  void setBarTintColor(Color color) { barTintColor_ = color; DisplayChanges::markChanged(); }
  Color tintColor() const { return tintColor_; }
  void setTintColor(Color color) { tintColor_ = color; DisplayChanges::markChanged(); }
  Color titleColor() const { return titleColor_; }
  Font titleFont() const { return titleFont_; }
  void setTitleTextAttributes(Color color, Font font);

  // Rebuilds the bar from the top page's navigation item.
  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "NavigationBar"; }

 private:
  void placeSide(const std::shared_ptr<View>& view, bool left);

  NavigationController& controller_;
  Image backgroundImage_;
  Color barTintColor_ = Color::white(0.97);
  Color tintColor_ = Color::rgb(0, 122, 255);
  Color titleColor_ = Color::blackColor();
  Font titleFont_ = Font::boldSystem(17);
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<Button> backButton_;
};

}  // namespace ui
