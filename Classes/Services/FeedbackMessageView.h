#pragma once

#include "ui/TextField.h"

// The multi-line message field of the feedback forms: an editable text that
// wraps within its width, on white with the forms' white 2-point border and
// rounded corners. It shows as many whole lines as its height holds, evenly
// inset, and a text longer than that shows its last lines, where typing goes
// on. Typing, pasting and the return key go through the text field's
// delegate as for any field.
class FeedbackMessageView : public ui::TextField {
 public:
  static constexpr double kBorderWidth = 2;
  static constexpr double kCornerRadius = 6;
  static constexpr double kFontSize = 14;
  // Space between the border and the text: at the sides, and at least
  // above and below the lines shown.
  static constexpr double kTextInset = 4;
  static constexpr double kLeastLineInset = 2;

  explicit FeedbackMessageView(ui::Rect frame);

  // The forms' rule for a proposed change (FeedbackMessageRules): a lone
  // line break is the keyboard's Done key, which puts the keyboard away.
  bool acceptsChange(ui::TextRange range, const std::string& replacement);

  // The height the text takes wrapped within the width, in the field's font.
  static double textHeight(const std::string& text, double width);
  // The height of one line of text in the field's font.
  static double lineHeight();

  // Where the lines show: whole lines, centred in the height.
  ui::Rect textArea() const;
  // How many lines of the text lie above the area, out of sight.
  int linesAboveArea() const;

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "FeedbackMessageView"; }
};
