#pragma once

#include <string>

#include "ui/TextFieldDelegate.h"

// The message field's delegate on both feedback forms: the message takes a
// keystroke or paste only as its rules allow, and the return key puts the
// keyboard away without a line break.
class FeedbackMessageDelegate : public ui::TextFieldDelegate {
 public:
  bool textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                       const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
};
