#pragma once

#include "ui/Control.h"
#include "ui/TextFieldDelegate.h"
#include "ui/TextStyle.h"

#include <memory>
#include <string>

namespace ui {

// A one-line editable text. Keystrokes come through insertText and
// deleteBackward (from the keyboard or the driver); each one asks the
// delegate, changes the text, sends the editing-changed actions and then
// posts kTextDidChangeNotification with the field as object. Setting the
// text from code does none of that.
class TextField : public Control {
 public:
  static constexpr const char* kTextDidChangeNotification = "TextFieldTextDidChangeNotification";
  enum class BorderStyle { None, Line, Bezel, RoundedRect };
  enum class ReturnKey { Default, Go, Search, Send, Done, Next };
  enum class KeyboardType { Default, NumberPad, PhonePad, Email, Url };

  TextField();
  explicit TextField(Rect frame);
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); DisplayChanges::markChanged(); }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); DisplayChanges::markChanged(); }
  Font font() const { return style_.font; }
  void setFont(Font font) { style_.font = std::move(font); DisplayChanges::markChanged(); }
  Color textColor() const { return style_.color; }
  void setTextColor(Color color) { style_.color = color; DisplayChanges::markChanged(); }
  TextAlignment textAlignment() const { return style_.alignment; }
  void setTextAlignment(TextAlignment alignment) { style_.alignment = alignment; DisplayChanges::markChanged(); }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style) { borderStyle_ = style; DisplayChanges::markChanged(); }
  ReturnKey returnKeyType() const { return returnKey_; }
  void setReturnKeyType(ReturnKey key) { returnKey_ = key; }
  KeyboardType keyboardType() const { return keyboard_; }
  void setKeyboardType(KeyboardType type) { keyboard_ = type; }
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool secure) { secure_ = secure; DisplayChanges::markChanged(); }
  void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }

  // Editing. Only one field is first responder at a time.
  bool becomeFirstResponder();
  bool resignFirstResponder();
  bool isFirstResponder() const;
  bool isEditing() const { return isFirstResponder(); }
  static std::shared_ptr<TextField> currentFirstResponder();

  // Keyboard input into a field that is being edited.
  void insertText(const std::string& characters);
  void deleteBackward();
  void clearText();
  // The return key: asks the delegate; when it agrees, sends the
  // did-end-on-exit actions.
  void pressReturn();

  bool performTap() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "TextField"; }
  std::string displayedText() const override { return text_; }
  bool isTextInput() const override { return true; }

 private:
  void replace(TextRange range, const std::string& characters);

  std::string text_;
  std::string placeholder_;
  TextStyle style_{Font::system(17), Color::blackColor(), TextAlignment::Left, LineBreakMode::Clip, 1};
  BorderStyle borderStyle_ = BorderStyle::None;
  ReturnKey returnKey_ = ReturnKey::Default;
  KeyboardType keyboard_ = KeyboardType::Default;
  bool secure_ = false;
  std::weak_ptr<TextFieldDelegate> delegate_;
};

}  // namespace ui
