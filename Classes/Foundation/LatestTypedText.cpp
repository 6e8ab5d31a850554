#include "LatestTypedText.h"

#include "ui/TextField.h"

void LatestTypedText::ask(std::weak_ptr<ui::TextField> field, std::string text) {
  field_ = std::move(field);
  asked_ = std::move(text);
}

void LatestTypedText::forget() { asked_.reset(); }

// The latest question's reply only, and only while its field shows that
// text: the page may have set the field meanwhile (a row chosen, the ends
// swapped) without asking again.
bool LatestTypedText::isAnsweredBy(const std::string& repliedText) const {
  if (!asked_ || *asked_ != repliedText) return false;
  const auto field = field_.lock();
  return field && field->text() == repliedText;
}
