/*
 * Builds a button from two stacked image views, highlights them together, and passes a tap to the
 * stored handler.
 */
#include "ui/RadialMenuItem.h"

namespace ui {

RadialMenuItem::RadialMenuItem(const Image& background, const Image& highlightedBackground, const Image& content,
                               const Image& highlightedContent) {
  const Size size = background.isEmpty() ? Size{kDefaultSide, kDefaultSide} : background.size();
  setFrame({0, 0, size.width, size.height});
  background_ = std::make_shared<ImageView>(Rect{0, 0, size.width, size.height});
  background_->setImage(background);
  background_->setHighlightedImage(highlightedBackground);
  addSubview(background_);
  const Size inner = content.isEmpty() ? size : content.size();
  // Centres the content: a 20 point picture on a 40 point background starts at 10. A larger one
  // gets a negative origin and overhangs equally on both sides.
  content_ = std::make_shared<ImageView>(
      Rect{(size.width - inner.width) / 2, (size.height - inner.height) / 2, inner.width, inner.height});
  content_->setImage(content);
  content_->setHighlightedImage(highlightedContent);
  addSubview(content_);
}

void RadialMenuItem::setHighlighted(bool highlighted) {
  background_->setHighlighted(highlighted);
  content_->setHighlighted(highlighted);
}

bool RadialMenuItem::performTap() {
  if (!handler_) return false;
  // Called through a copy, so the running function survives if it replaces the item's handler.
  auto handler = handler_;
  handler(*this);
  return true;
}

}  // namespace ui
