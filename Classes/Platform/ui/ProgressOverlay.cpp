#include "ui/ProgressOverlay.h"

#include "ui/Animation.h"
#include "ui/Painter.h"
#include "ui/TextLayout.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kBoxMargin = 20;
constexpr double kMinimumBoxSide = 100;
constexpr double kCorner = 10;
// Opaque: the text of a list under the overlay would show through a
// translucent box around its spinner and label. This is the dark grey that
// an 80 % black box makes of the pages' light background.
const Color kBoxColor = Color::white(49.0 / 255);

}  // namespace

ProgressOverlay::ProgressOverlay()
    : indicator_(std::make_shared<ActivityIndicator>(ActivityIndicator::Style::WhiteLarge)),
      label_(std::make_shared<Label>()) {
  label_->setFont(Font::boldSystem(16));
  label_->setTextColor(Color::whiteColor());
  label_->setTextAlignment(TextAlignment::Center);
  addSubview(indicator_);
  addSubview(label_);
}

std::shared_ptr<ProgressOverlay> ProgressOverlay::showAddedTo(const std::shared_ptr<View>& view, bool animated) {
  if (!view) return nullptr;
  auto overlay = std::make_shared<ProgressOverlay>();
  overlay->setFrame(view->bounds());
  view->addSubview(overlay);
  overlay->show(animated);
  return overlay;
}

bool ProgressOverlay::hideFor(View& view, bool animated) {
  for (const auto& child : view.subviews()) {
    if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(child)) {
      overlay->hide(animated);
      return true;
    }
  }
  return false;
}

// Laid out at once: a frame drawn before the next layout pass (while a
// blocking request holds the loop) shows the box with its spinner and label.
void ProgressOverlay::show(bool animated) {
  layoutTree();
  indicator_->startAnimating();
  setHidden(false);
  if (animated) {
    setAlpha(0);
    Animation::animate(kFadeDuration, [this] { setAlpha(1); });
  } else {
    setAlpha(1);
  }
}

void ProgressOverlay::hide(bool animated) {
  std::weak_ptr<View> weak = weak_from_this();
  auto finish = [weak](bool) {
    auto self = std::static_pointer_cast<ProgressOverlay>(weak.lock());
    if (!self) return;
    self->indicator_->stopAnimating();
    if (self->removeOnHide_) self->removeFromSuperview();
    else self->setHidden(true);
  };
  if (animated) {
    Animation::animate(kFadeDuration, [this] { setAlpha(0); }, finish);
  } else {
    finish(true);
  }
}

Rect ProgressOverlay::boxRect() const {
  const Rect area = bounds();
  const Size text = TextLayout::measure(labelText(), label_->effectiveStyle(), {area.width() - 4 * kBoxMargin, 0});
  const double width = std::max(kMinimumBoxSide, text.width + 2 * kBoxMargin);
  const double height = std::max(kMinimumBoxSide, indicator_->frame().height() + text.height + 3 * kBoxMargin);
  return {area.midX() - width / 2, area.midY() - height / 2, width, height};
}

void ProgressOverlay::layoutSubviews() {
  if (auto parent = superview()) setFrame(parent->bounds());
  const Rect box = boxRect();
  const Size spinner = indicator_->frame().size;
  const bool hasText = !labelText().empty();
  const double spinnerTop = hasText ? box.y() + kBoxMargin : box.midY() - spinner.height / 2;
  indicator_->setFrame({box.midX() - spinner.width / 2, spinnerTop, spinner.width, spinner.height});
  label_->setFrame({box.x(), indicator_->frame().maxY(), box.width(), box.maxY() - indicator_->frame().maxY()});
}

void ProgressOverlay::draw(cairo_t* cr) const { Painter::fill(cr, boxRect(), kBoxColor, kCorner); }

}  // namespace ui
