/*
 * Simulates typing on whichever text field is first responder. The field is looked up again for
 * each character, because a hook or the field itself may move or end the editing between strokes.
 */
#include "ui/Keystrokes.h"

#include "ui/TextField.h"
#include "ui/Utf8.h"

namespace ui {

bool Keystrokes::type(const std::string& text, const std::function<void()>& afterEach) {
  if (!TextField::currentFirstResponder()) return false;
  for (std::size_t at = 0; at < text.size();) {
    // A hook may end the editing halfway: the rest goes nowhere.
    auto field = TextField::currentFirstResponder();
    if (!field) break;
    // Steps by whole UTF-8 characters, so a multi-byte one is inserted in one piece.
    const std::size_t next = Utf8::nextBoundary(text, at);
    field->insertText(text.substr(at, next - at));
    if (afterEach) afterEach();
    at = next;
  }
  return true;
}

bool Keystrokes::deleteBackward() {
  auto field = TextField::currentFirstResponder();
  if (!field) return false;
  field->deleteBackward();
  return true;
}

bool Keystrokes::deleteAll(const std::function<void()>& afterEach) {
  // With no field editing, or an empty one, there is nothing to delete and the result is true.
  for (auto field = TextField::currentFirstResponder(); field && !field->text().empty();
       field = TextField::currentFirstResponder()) {
    const std::size_t before = Utf8::length(field->text());
    field->deleteBackward();
    if (afterEach) afterEach();
    // A field whose text did not get shorter would keep the loop running for ever.
    if (Utf8::length(field->text()) >= before) return false;
  }
  return true;
}

bool Keystrokes::pressReturn() {
  auto field = TextField::currentFirstResponder();
  if (!field) return false;
  field->pressReturn();
  return true;
}

}  // namespace ui
