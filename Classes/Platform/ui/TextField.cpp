/*
 * Runs the editing of a text field and draws it. One shared slot names the field being edited;
 * becoming or resigning first responder asks the delegate, updates the slot, then tells the
 * delegate, the action targets and the keyboard, in that order. Typed and deleted text goes
 * through replace, which ignores a field that is not in the slot. Fields must be owned by a
 * shared_ptr, since editing calls shared_from_this.
 */
#include "ui/TextField.h"

#include "ui/Keyboard.h"
#include "ui/NotificationCenter.h"
#include "ui/Painter.h"
#include "ui/TextLayout.h"
#include "ui/Utf8.h"

namespace ui {

namespace {

// The slot is weak, so it never keeps a field alive; once the field is destroyed, there is simply
// no first responder.
std::weak_ptr<TextField>& firstResponderSlot() {
  static std::weak_ptr<TextField> field;
  return field;
}

constexpr double kTextInset = 4;
constexpr double kRoundedCorner = 5;

}  // namespace

TextField::TextField() = default;

TextField::TextField(Rect frame) : Control(frame) {}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::currentFirstResponder() { return firstResponderSlot().lock(); }

bool TextField::isFirstResponder() const { return currentFirstResponder().get() == this; }

bool TextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  auto self = std::static_pointer_cast<TextField>(shared_from_this());
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
  // The previous field must resign while it still holds the slot: resignFirstResponder returns
  // early for any other field, and its delegate would never hear that editing ended. If it
  // refuses, it stays first responder.
  if (auto previous = currentFirstResponder(); previous && !previous->resignFirstResponder()) return false;
  firstResponderSlot() = self;
  if (auto delegate = delegate_.lock()) delegate->textFieldDidBeginEditing(*this);
  sendActions(ControlEvent::EditingDidBegin);
  Keyboard::fieldBeganEditing(*this);
  return true;
}

bool TextField::resignFirstResponder() {
  if (!isFirstResponder()) return true;
  // Holds the field alive until the end of the method, even if a callback drops the last other
  // reference.
  auto self = shared_from_this();
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldEndEditing(*this)) return false;
  // Emptied before the callbacks, so they see the field as no longer editing and a nested resign
  // returns at once.
  firstResponderSlot().reset();
  if (auto delegate = delegate_.lock()) delegate->textFieldDidEndEditing(*this);
  sendActions(ControlEvent::EditingDidEnd);
  Keyboard::fieldEndedEditing(*this);
  return true;
}

void TextField::replace(TextRange range, const std::string& characters) {
  if (!isFirstResponder()) return;
  auto self = shared_from_this();
  if (auto delegate = delegate_.lock();
      delegate && !delegate->textFieldShouldChangeCharacters(*this, range, characters)) {
    return;
  }
  // The range counts characters while the string is indexed in bytes: deleting the last character
  // of "é1" passes {1, 1}, which becomes bytes 2 to 3. Converting after the delegate has answered
  // uses the text as it stands then, should the delegate have set it.
  const std::size_t from = Utf8::byteOffset(text_, range.location);
  const std::size_t to = Utf8::byteOffset(text_, range.location + range.length);
  text_.replace(from, to - from, characters);
  DisplayChanges::markChanged();
  sendActions(ControlEvent::EditingChanged);
  NotificationCenter::defaultCenter().post(kTextDidChangeNotification, this);
}

void TextField::insertText(const std::string& characters) {
  replace({Utf8::length(text_), 0}, characters);
}

void TextField::deleteBackward() {
  const std::size_t length = Utf8::length(text_);
  if (length == 0) return;
  replace({length - 1, 1}, "");
}

void TextField::clearText() {
  if (text_.empty()) return;
  auto self = shared_from_this();
  if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldClear(*this)) return;
  // Clearing does not go through replace, so it also works on a field that is not being edited and
  // asks only textFieldShouldClear.
  text_.clear();
  DisplayChanges::markChanged();
  sendActions(ControlEvent::EditingChanged);
  NotificationCenter::defaultCenter().post(kTextDidChangeNotification, this);
}

void TextField::pressReturn() {
  auto self = shared_from_this();
  auto delegate = delegate_.lock();
  if (delegate && !delegate->textFieldShouldReturn(*this)) return;
  // The field stays first responder unless the delegate or an action resigns it.
  sendActions(ControlEvent::EditingDidEndOnExit);
}

bool TextField::performTap() {
  if (isEnabled()) becomeFirstResponder();
  // The tap is consumed even when the field is disabled or its delegate refuses editing.
  return true;
}

void TextField::draw(cairo_t* cr) const {
  const Rect area = bounds();
  if (borderStyle_ == BorderStyle::RoundedRect) {
    Painter::fill(cr, area, Color::whiteColor(), kRoundedCorner);
    Painter::stroke(cr, area, Color::lightGrayColor(), 1, kRoundedCorner);
  } else if (borderStyle_ != BorderStyle::None) {
    Painter::stroke(cr, area, Color::grayColor(), 1);
  }
  const Rect inner = area.insetBy(kTextInset, 0);
  if (text_.empty()) {
    TextStyle faint = style_;
    faint.color = Color::white(0.7);
    TextLayout::draw(cr, placeholder_, faint, inner);
    return;
  }
  std::string shown = text_;
  if (secure_) {
    shown.clear();
    // Only the drawn copy is masked, with one bullet per character rather than per byte; text_
    // keeps the real text.
    for (std::size_t i = 0; i < Utf8::length(text_); ++i) shown += "\u2022";
  }
  TextLayout::draw(cr, shown, style_, inner);
}

}  // namespace ui
