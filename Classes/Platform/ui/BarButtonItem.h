#pragma once

#include "ui/Button.h"
#include "ui/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

// A button of a navigation bar: an image or a title with an action, or a
// custom view. Its view is made once, so the bar always shows the same one.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
 public:
  enum class Style { Plain, Bordered, Done };

  static std::shared_ptr<BarButtonItem> withImage(const Image& image, Style style = Style::Plain);
  static std::shared_ptr<BarButtonItem> withTitle(const std::string& title, Style style = Style::Plain);
  static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);

  // The action runs on a tap of the item's own button; a target is held weakly.
  void setAction(std::function<void()> action);
  template <class T>
  void setTarget(const std::weak_ptr<T>& target, void (T::*method)()) {
    setAction([target, method] {
      if (auto strong = target.lock()) ((*strong).*method)();
    });
  }

  const std::string& title() const { return title_; }
  const Image& image() const { return image_; }
  Style style() const { return style_; }
  const std::shared_ptr<View>& customView() const { return customView_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // What the bar shows for the item: the custom view, or its button.
  std::shared_ptr<View> view();

 private:
  BarButtonItem() = default;
  std::shared_ptr<Button> makeButton();

  std::string title_;
  Image image_;
  Style style_ = Style::Plain;
  std::shared_ptr<View> customView_;
  std::shared_ptr<Button> button_;
  std::function<void()> action_;
  int tag_ = 0;
  bool enabled_ = true;
};

}  // namespace ui
