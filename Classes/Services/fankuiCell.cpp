/*
 * Builds a feedback row once in the constructor, with fixed frames for the number, the side label,
 * the line and the chevron. setStation then refills the same labels each time the row is used, and
 * moves the two texts according to the width of the new number. All labels come from addLabel,
 * which also gives each the tag it can be found by.
 */
#include "fankuiCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TextLayout.h"

namespace {

constexpr double kTextFontSize = 14;
// The number stands in from the edge as a table cell's text does; it is
// measured within this width, and the texts take what is left up to their
// right end, short of the chevron.
constexpr double kNumberX = ui::TableViewCell::kTextInset;
constexpr double kNumberMeasureWidth = 310;
constexpr double kTextsRight = 280;
constexpr double kTextsGap = 10;

ui::Color contentColor() { return ui::Color::blueColor(); }

}  // namespace

fankuiCell::fankuiCell(std::string reuseIdentifier) : ui::TableViewCell(Style::Default, std::move(reuseIdentifier)) {
  setFrame({0, 0, 320, kRowHeight});
  setSelectionStyle(SelectionStyle::None);
  number_ = addLabel(kNumberTag, {kNumberX, 0, 50, 50}, 18, ui::Color::blackColor());
  content_ = addLabel(kContentTag, {0, 5, 0, 20}, kTextFontSize, contentColor());
  answer_ = addLabel(kAnswerTag, {0, 25, 0, 20}, kTextFontSize, ui::Color::blackColor());
  // Its right edge, 220 + 60, falls on kTextsRight, so right-aligned text here ends where the
  // message and the answer end.
  side_ = addLabel(kSideTag, {220, 0, 60, 50}, 12, ui::Color::grayColor());
  side_->setTextAlignment(ui::TextAlignment::Right);

  // The line takes the last of the row's 50 points, so it must move if kRowHeight changes.
  auto line = std::make_shared<ui::ImageView>(ui::Rect{0, 49, 320, 1});
  line->setImage(ui::Image::named("list_line1.png"));
  contentView()->addSubview(line);
  auto chevron = std::make_shared<ui::ImageView>(ui::Rect{295, 19, 15, 14});
  chevron->setImage(ui::Image::named("arrow.png"));
  contentView()->addSubview(chevron);
}

std::shared_ptr<ui::Label> fankuiCell::addLabel(int tag, ui::Rect frame, double fontSize, ui::Color color) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setFont(ui::Font::system(fontSize));
  label->setTextColor(color);
  label->setBackgroundColor(ui::Color::clearColor());
  contentView()->addSubview(label);
  return label;
}

// Both frames are computed anew on each call, since a reused cell may have held a wider or
// narrower number. A number measured 20 points wide puts the texts at kNumberX + 30 and leaves
// them 250 - kNumberX points.
void fankuiCell::setStation(const std::string& content, const std::string& answer, const std::string& number) {
  const ui::TextStyle numberStyle{ui::Font::system(kTextFontSize)};
  const double textsX = kNumberX + ui::TextLayout::measure(number, numberStyle, {kNumberMeasureWidth, 0}).width + kTextsGap;
  content_->setFrame({textsX, 5, kTextsRight - textsX, 20});
  answer_->setFrame({textsX, 25, kTextsRight - textsX, 20});
  content_->setText(content);
  answer_->setText(answer);
  number_->setText(number);
}
