/*
 * Lays out a fixed panel of labels and icons once, in the constructor, and afterwards only changes
 * their contents. The labels sit in an array indexed by tag, which both the constructor and fill()
 * reach through label(). All the wording comes from PlanRowTexts.
 */
#include "PlanSummaryView.h"

#include "PlanRowTexts.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

PlanSummaryView::PlanSummaryView(ui::Rect frame) : ui::View(frame) {
  addLabel(kChainTag, {70, 0, 240, 30}, 14);
  // label() returns what addLabel() stored, so a label must be added before it is looked up.
  auto chain = label(kChainTag);
  chain->setFont(ui::Font::boldSystem(14));
  chain->setNumberOfLines(0);
  chain->setLineBreakMode(ui::LineBreakMode::WordWrap);
  chain->setTextColor(ui::Color::rgb(255, 199, 0));
  chain->setTextAlignment(ui::TextAlignment::Left);

  addLabel(kNumberTag, {10, 0, 55, 30}, 19);
  label(kNumberTag)->setText("方案1");
  addLabel(kStopsTag, {80, 30, 60, 14}, 12);
  addLabel(kWalkingTag, {150, 30, 60, 14}, 12);
  addLabel(kLengthTag, {220, 30, 60, 14}, 12);
  addLabel(kDurationTag, {10, 30, 55, 14}, 12);

  stopsIcon_ = addImage("bus.png", {70, 30, 10, 13});
  addImage("buxing.png", {140, 30, 10, 13});
  addImage("end.png", {210, 30, 10, 13});
  addImage("arrow.png", {295, 14, 15, 14});
  addImage("list_line1.png", {0, 49, 320, 1});
}

void PlanSummaryView::fill(int index, const mapkit::TransitPlan& plan) {
  const PlanRowTexts texts = PlanRowTexts::of(plan, index);
  label(kChainTag)->setText(texts.chainText());
  label(kNumberTag)->setText(texts.planNumberText());
  // The stop text and its icon are both set on every fill, so a view that last showed a walk gets
  // its bus picture back.
  label(kStopsTag)->setText(texts.walksOnly ? std::string() : texts.stopsText());
  stopsIcon_->setHidden(texts.walksOnly);
  label(kWalkingTag)->setText(texts.walkingText());
  label(kLengthTag)->setText(texts.kilometresText());
  label(kDurationTag)->setText(texts.PlanDuration);
}

std::shared_ptr<ui::Label> PlanSummaryView::label(Tag tag) const {
  // Tags start at 1 and slots at 0: kDurationTag, 6, lands in slot 5, the last.
  return labels_[static_cast<std::size_t>(tag - kChainTag)];
}

std::shared_ptr<ui::ImageView> PlanSummaryView::addImage(const std::string& name, ui::Rect frame) {
  auto image = std::make_shared<ui::ImageView>(frame);
  image->setImage(ui::Image::named(name));
  addSubview(image);
  return image;
}

void PlanSummaryView::addLabel(Tag tag, ui::Rect frame, double fontSize) {
  auto text = std::make_shared<ui::Label>(frame);
  text->setTag(tag);
  text->setFont(ui::Font::system(fontSize));
  text->setTextAlignment(ui::TextAlignment::Center);
  text->setBackgroundColor(ui::Color::clearColor());
  addSubview(text);
  labels_[static_cast<std::size_t>(tag - kChainTag)] = text;
}
