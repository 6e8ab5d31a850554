/*
 * Builds the footer in code: the constructor adds the spinner, then calls awakeFromNib itself for
 * the label, so both exist before any layout runs.
 */
#include "DemoTableFooterView.h"

#include "ui/ActivityIndicator.h"
#include "ui/Label.h"

std::shared_ptr<DemoTableFooterView> DemoTableFooterView::load() { return std::make_shared<DemoTableFooterView>(); }

DemoTableFooterView::DemoTableFooterView() : ui::View(ui::Rect{0, 0, kWidth, kHeight}) {
  // What the layout file holds: the spinner left of the centred text.
  activityIndicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::Gray);
  activityIndicator_->setFrame({80, 15, 20, 20});
  addSubview(activityIndicator_);
  awakeFromNib();
}

void DemoTableFooterView::awakeFromNib() {
  setBackgroundColor(ui::Color::clearColor());
  infoLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, kWidth, 50});
  infoLabel_->setFont(ui::Font::boldSystem(13));
  infoLabel_->setTextColor(ui::Color::rgb(87, 108, 137));
  infoLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(infoLabel_);
}

// Only the label follows the width, so the centred text moves while the spinner keeps its x of 80.
void DemoTableFooterView::layoutSubviews() { infoLabel_->setFrame({0, 0, bounds().width(), kHeight}); }
