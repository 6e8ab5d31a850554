/*
 * Keeps a button's title, title colour, image and background in one map per property, keyed by the
 * state bits. The current... getters pass state() to the same lookup as the getters that take a
 * state, so drawing, measuring and displayedText() agree on the fallback. Setters that alter the
 * look mark a display change, which is what tells the window to draw again.
 */
#pragma once

#include "ui/Control.h"
#include "ui/EdgeInsets.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextAlignment.h"

#include <map>
#include <optional>
#include <string>

namespace ui {

// A control with a title, an image and a background image per state. A
// state without its own value shows the selected value when selected, else
// the normal one.
class Button : public Control {
 public:
  using Control::Control;

  void setTitle(const std::string& title, unsigned state = ControlStateNormal) {
    // Replaces the value for exactly this combination of bits. An empty title stored here still
    // counts as found, so it hides the normal title instead of falling back to it.
    titles_[state] = title;
    DisplayChanges::markChanged();
  }
  std::string title(unsigned state = ControlStateNormal) const { return lookup(titles_, state).value_or(""); }
  std::string currentTitle() const { return title(state()); }
  void setTitleColor(Color color, unsigned state = ControlStateNormal) {
    titleColors_[state] = color;
    DisplayChanges::markChanged();
  }
  Color titleColor(unsigned state = ControlStateNormal) const;
  void setImage(const Image& image, unsigned state = ControlStateNormal) {
    images_[state] = image;
    DisplayChanges::markChanged();
  }
  Image image(unsigned state = ControlStateNormal) const { return lookup(images_, state).value_or(Image{}); }
  Image currentImage() const { return image(state()); }
  void setBackgroundImage(const Image& image, unsigned state = ControlStateNormal) {
    backgrounds_[state] = image;
    DisplayChanges::markChanged();
  }
  Image backgroundImage(unsigned state = ControlStateNormal) const {
    return lookup(backgrounds_, state).value_or(Image{});
  }
  Image currentBackgroundImage() const { return backgroundImage(state()); }

  // Space kept free around the image inside the button.
  EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(EdgeInsets insets) { imageInsets_ = insets; DisplayChanges::markChanged(); }
  // Space kept free around the title (with the image beside it) inside the button.
  EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(EdgeInsets insets) { titleInsets_ = insets; DisplayChanges::markChanged(); }
  Font titleFont() const { return titleFont_; }
  void setTitleFont(Font font) { titleFont_ = std::move(font); DisplayChanges::markChanged(); }
  TextAlignment contentAlignment() const { return contentAlignment_; }
  void setContentAlignment(TextAlignment alignment) { contentAlignment_ = alignment; DisplayChanges::markChanged(); }

  Size sizeThatFits(Size size) const override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "Button"; }
  std::string displayedText() const override { return currentTitle(); }

 private:
  template <class T>
  static std::optional<T> lookup(const std::map<unsigned, T>& values, unsigned state) {
    // The exact state comes first, then its selected bit alone, then normal. Selected and
    // highlighted is 5 and tries 5, 4, 0; disabled is 2 and tries 2, 0, 0. So a disabled but
    // selected button (6) without its own value shows the selected one.
    for (unsigned candidate : {state, state & ControlStateSelected, static_cast<unsigned>(ControlStateNormal)}) {
      auto found = values.find(candidate);
      if (found != values.end()) return found->second;
    }
    // Nothing set even for normal; each caller puts in its own default, such as an empty title or
    // image.
    return std::nullopt;
  }

  std::map<unsigned, std::string> titles_;
  std::map<unsigned, Color> titleColors_;
  std::map<unsigned, Image> images_;
  std::map<unsigned, Image> backgrounds_;
  EdgeInsets imageInsets_;
  EdgeInsets titleInsets_;
  // Must be changed through setTitleFont, since both the measured size and the drawing depend on
  // it.
  Font titleFont_ = Font::system(15);
  TextAlignment contentAlignment_ = TextAlignment::Center;
};

}  // namespace ui
