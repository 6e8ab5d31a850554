/*
 * Builds bar items of three kinds and makes the view that stands for each. The button is made on
 * the first call of view() from the fields set until then, and kept; after that setEnabled and
 * setAction still reach it.
 */
#include "ui/BarButtonItem.h"

#include "ui/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kItemPadding = 10;
constexpr double kBarContentHeight = 44;

}  // namespace

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(const Image& image, Style style) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<BarButtonItem> item(new BarButtonItem);
  item->image_ = image;
  item->style_ = style;
  return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withTitle(const std::string& title, Style style) {
  std::shared_ptr<BarButtonItem> item(new BarButtonItem);
  item->title_ = title;
  item->style_ = style;
  return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
  std::shared_ptr<BarButtonItem> item(new BarButtonItem);
  item->customView_ = std::move(view);
  return item;
}

void BarButtonItem::setAction(std::function<void()> action) { action_ = std::move(action); }

void BarButtonItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (button_) button_->setEnabled(enabled);
}

std::shared_ptr<View> BarButtonItem::view() {
  if (customView_) return customView_;
  if (!button_) button_ = makeButton();
  return button_;
}

std::shared_ptr<Button> BarButtonItem::makeButton() {
  auto button = std::make_shared<Button>();
  button->setTitle(title_);
  button->setImage(image_);
  button->setTitleFont(Font::system(style_ == Style::Done ? 17 : 16));
  button->setEnabled(enabled_);
  const Size content = button->sizeThatFits({0, 0});
  // At least 44 wide, so a short title stays easy to hit: a content 16 wide gives 36 and becomes
  // 44, one 30 wide gives 50.
  button->setFrame({0, 0, std::max(content.width + 2 * kItemPadding, kBarContentHeight), kBarContentHeight});
  // The action is looked up at tap time, so a later setAction still counts.
  std::weak_ptr<BarButtonItem> weak = weak_from_this();
  button->addAction([weak](Control&) {
    auto item = weak.lock();
    if (item && item->action_) {
      // Runs a copy, so an action that calls setAction does not destroy the function being run.
      auto action = item->action_;
      action();
    }
  });
  return button;
}

}  // namespace ui
