/*
 * Forwards typed text, backspace and return to the text field that is first responder, and reports
 * whether there was one.
 */
#include "desktop/TextInput.h"

#include "ui/TextField.h"
#include "ui/Utf8.h"

namespace desktop {

bool TextInput::insertText(const std::string& text) {
  if (!ui::TextField::currentFirstResponder()) return false;
  for (std::size_t at = 0; at < text.size();) {
    // A hook may end the editing halfway: the rest goes nowhere.
    auto field = ui::TextField::currentFirstResponder();
    if (!field) break;
    // Cutting at boundaries keeps the three bytes of a character such as 中 in one insertion.
    const std::size_t next = ui::Utf8::nextBoundary(text, at);
    field->insertText(text.substr(at, next - at));
    at = next;
  }
  // Still true when the editing ended halfway, since a field was there at the start.
  return true;
}

bool TextInput::deleteBackward() {
  auto field = ui::TextField::currentFirstResponder();
  if (!field) return false;
  field->deleteBackward();
  return true;
}

bool TextInput::pressReturn() {
  auto field = ui::TextField::currentFirstResponder();
  if (!field) return false;
  field->pressReturn();
  return true;
}

}  // namespace desktop
