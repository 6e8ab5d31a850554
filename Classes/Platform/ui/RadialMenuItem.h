#pragma once

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/View.h"

#include <functional>
#include <memory>

namespace ui {

// A round button of a radial menu: a background picture with a content
// picture on it, each with a highlighted variant. Its size is that of its
// background picture.
class RadialMenuItem : public View {
 public:
  static constexpr double kDefaultSide = 40;

  RadialMenuItem(const Image& background, const Image& highlightedBackground, const Image& content,
                 const Image& highlightedContent);

  const std::shared_ptr<ImageView>& backgroundImageView() const { return background_; }
  const std::shared_ptr<ImageView>& contentImageView() const { return content_; }
  void setHighlighted(bool highlighted);

  // Where the item rests: its centre while the menu is open, and the
  // start point it comes from.
  Point startPoint() const { return startPoint_; }
  void setStartPoint(Point point) { startPoint_ = point; }
  Point endPoint() const { return endPoint_; }
  void setEndPoint(Point point) { endPoint_ = point; }
  Point nearPoint() const { return nearPoint_; }
  void setNearPoint(Point point) { nearPoint_ = point; }
  Point farPoint() const { return farPoint_; }
  void setFarPoint(Point point) { farPoint_ = point; }

  void setTouchHandler(std::function<void(RadialMenuItem&)> handler) { handler_ = std::move(handler); }
  bool performTap() override;
  bool handlesTap() const override { return static_cast<bool>(handler_); }
  std::string className() const override { return "RadialMenuItem"; }

 private:
  std::shared_ptr<ImageView> background_;
  std::shared_ptr<ImageView> content_;
  Point startPoint_;
  Point endPoint_;
  Point nearPoint_;
  Point farPoint_;
  std::function<void(RadialMenuItem&)> handler_;
};

}  // namespace ui
