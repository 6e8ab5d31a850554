/*
 * Lays out a two-line row once in the constructor and then only changes its texts: setTitle can be
 * called again on reuse, since it overwrites both labels.
 */
#include "MlgbCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

std::string withoutBlanksAround(const std::string& text) {
  constexpr const char* kBlanks = " \t";
  const auto first = text.find_first_not_of(kBlanks);
  // Without this return, text of blanks only would pass npos to substr, which throws.
  if (first == std::string::npos) return {};
  // For "  ab " first is 2 and the last kept index is 3, so two characters are taken.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::shared_ptr<ui::Label> lineLabel(int tag, ui::Rect frame, double fontSize, ui::Color color) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setFont(ui::Font::boldSystem(fontSize));
  label->setTextColor(color);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

MlgbCell::MlgbCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, std::move(reuseIdentifier)) {
  setFrame({0, 0, 320, kRowHeight});
  setBackgroundColor(ui::Color::clearColor());
  contentView()->setBackgroundColor(ui::Color::clearColor());
  name_ = lineLabel(kNameTag, {20, 0, 280, 20}, 14, ui::Color::blackColor());
  memo_ = lineLabel(kMemoTag, {20, 20, 280, 20}, 12, ui::Color::rgb(117, 117, 117));
  contentView()->addSubview(name_);
  contentView()->addSubview(memo_);
  auto separator = std::make_shared<ui::ImageView>(ui::Image::named("list_line1.png"));
  // The line covers the bottom point of the memo's box (20 to 40), so it is added last.
  separator->setFrame({0, 39, 320, 1});
  contentView()->addSubview(separator);
}

void MlgbCell::setTitle(const std::string& name, const std::string& memo) {
  name_->setText(name);
  const std::string shown = withoutBlanksAround(memo);
  memo_->setText("描述：" + (shown.empty() ? std::string(kNoMemo) : shown));
}
