/*
 * Lays out a list row once, in the constructor, at fixed positions taken from kWidth and
 * kRowHeight. Afterwards only texts change: setLines() fills the name and detail, while the left
 * label is left to whoever uses the row.
 */
#include "PlaceRowCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kTextX = 30;
constexpr double kTextWidth = 200;
constexpr double kRightLabelWidth = 60;
constexpr double kArrowWidth = 10;
constexpr double kArrowHeight = 13;

std::shared_ptr<ui::Label> rowLabel(int tag, ui::Rect frame, double fontSize, ui::Color color) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setFont(ui::Font::system(fontSize));
  label->setTextColor(color);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

PlaceRowCell::PlaceRowCell(std::string reuseIdentifier, double leftFontSize)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, std::move(reuseIdentifier)) {
  setFrame({0, 0, kWidth, kRowHeight});
  setBackgroundColor(ui::Color::clearColor());
  contentView()->setBackgroundColor(ui::Color::clearColor());
  // The name takes the upper 25 points and the detail the lower 25.
  const double half = kRowHeight / 2;
  left_ = rowLabel(kLeftTag, {0, 0, kTextX, kRowHeight}, leftFontSize, ui::Color::blackColor());
  left_->setTextAlignment(ui::TextAlignment::Center);
  name_ = rowLabel(kNameTag, {kTextX, 0, kTextWidth, half}, 14, ui::Color::blackColor());
  detail_ = rowLabel(kDetailTag, {kTextX, half, kTextWidth, half}, 12, ui::Color::grayColor());
  // The label starts at 320 - 30 - 60 = 230, just where the name column ends (30 + 200), and stops
  // at 290, 10 short of the arrow.
  auto right = rowLabel(kRightTag, {kWidth - 30 - kRightLabelWidth, 0, kRightLabelWidth, kRowHeight}, 12,
                        ui::Color::grayColor());
  right->setTextAlignment(ui::TextAlignment::Right);
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("arrow.png"));
  // Centred in the height: (50 - 13) / 2 = 18.5.
  arrow->setFrame({kWidth - 20, (kRowHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight});
  auto separator = std::make_shared<ui::ImageView>(ui::Image::named("list_line1.png"));
  separator->setFrame({0, kRowHeight - 1, kWidth, 1});
  // The list type is spelled out because labels and image views have different pointer types. No
  // member keeps the right label, so it is found later by kRightTag.
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{left_, name_, detail_, right, arrow, separator})
    contentView()->addSubview(view);
}

void PlaceRowCell::setLines(const std::string& name, const std::string& detail) {
  name_->setText(name);
  detail_->setText(detail);
}
