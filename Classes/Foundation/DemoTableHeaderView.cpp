/*
 * Builds the pull-down header in code: the constructor adds the spinner, then awakeFromNib adds
 * the two text lines and the arrow, so layoutSubviews finds its labels already made.
 */
#include "DemoTableHeaderView.h"

#include "ui/ActivityIndicator.h"
#include "ui/Label.h"
#include "ui/TurnableImageView.h"

namespace {

std::shared_ptr<ui::Label> headerLabel(ui::Rect frame, double fontSize) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::boldSystem(fontSize));
  label->setTextColor(ui::Color::rgb(87, 108, 137));
  label->setTextAlignment(ui::TextAlignment::Center);
  return label;
}

}  // namespace

std::shared_ptr<DemoTableHeaderView> DemoTableHeaderView::load() { return std::make_shared<DemoTableHeaderView>(); }

DemoTableHeaderView::DemoTableHeaderView() : ui::View(ui::Rect{0, 0, kWidth, kHeight}) {
  // What the layout file holds: the spinner beside the arrow's place.
  activityIndicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::Gray);
  activityIndicator_->setFrame({95, 16, 20, 20});
  addSubview(activityIndicator_);
  awakeFromNib();
}

void DemoTableHeaderView::awakeFromNib() {
  setBackgroundColor(ui::Color::clearColor());
  title_ = headerLabel({0, 10, kWidth, 20}, 13);
  addSubview(title_);
  time_ = headerLabel({0, 30, kWidth, 20}, 10);
  addSubview(time_);
  // The arrow has the spinner's left edge and width, and the two overlap from y 16 to 30, so
  // showing both at once would draw one over the other.
  arrowImage_ = std::make_shared<ui::TurnableImageView>(ui::Rect{95, 5, 20, 25});
  arrowImage_->setImage(ui::Image::named(kArrowImage));
  arrowImage_->setContentMode(ui::ContentMode::AspectFit);
  addSubview(arrowImage_);
}

// Tops and heights repeat those in awakeFromNib; change them in both places, or the first layout
// undoes the change.
void DemoTableHeaderView::layoutSubviews() {
  const double width = bounds().width();
  title_->setFrame({0, 10, width, 20});
  time_->setFrame({0, 30, width, 20});
}
