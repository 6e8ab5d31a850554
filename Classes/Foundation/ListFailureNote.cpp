/*
 * One label, made on first use, is moved, refilled and detached as failures come and go.
 */
#include "ListFailureNote.h"

#include "ui/Label.h"

void ListFailureNote::show(ui::View& list, const std::string& text) {
  if (!label_) {
    label_ = std::make_shared<ui::Label>();
    label_->setFont(ui::Font::system(kFontSize));
    label_->setTextColor(ui::Color::grayColor());
    label_->setTextAlignment(ui::TextAlignment::Center);
    label_->setBackgroundColor(ui::Color::clearColor());
  }
  label_->setFrame({0, kTop, list.bounds().size.width, kHeight});
  label_->setText(text);
  // A repeated failure on the same list only changes the text; another list takes the label over
  // from the first.
  if (label_->superview() != &list) {
    label_->removeFromSuperview();
    list.addSubview(label_);
  }
}

void ListFailureNote::hide() {
  if (label_) label_->removeFromSuperview();
}

bool ListFailureNote::isShown() const { return label_ && label_->superview() != nullptr; }
