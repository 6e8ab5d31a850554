/*
 * Leaves the decision on an edit to the field itself: the cast finds out whether it is a
 * FeedbackMessageView, and a field of another kind takes every change.
 */
#include "FeedbackMessageDelegate.h"

#include "FeedbackMessageView.h"

bool FeedbackMessageDelegate::textFieldShouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                              const std::string& replacement) {
  auto* message = dynamic_cast<FeedbackMessageView*>(&field);
  return !message || message->acceptsChange(range, replacement);
}

bool FeedbackMessageDelegate::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return false;
}
