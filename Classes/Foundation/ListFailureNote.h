#pragma once

#include <memory>
#include <string>

namespace ui {
class Label;
class View;
}  // namespace ui

// The failure of a list that shows nothing, written where its rows would
// be, so that it stays once its toast has gone: a grey line across the top
// of the list, which scrolls and pulls with it and takes no touch. The
// list's next answer takes it away.
class ListFailureNote {
 public:
  static constexpr double kTop = 20;
  static constexpr double kHeight = 40;
  static constexpr double kFontSize = 15;

  // Shows the text on the list (a table, or the view that holds its rows).
  void show(ui::View& list, const std::string& text);
  void hide();
  bool isShown() const;

 private:
  std::shared_ptr<ui::Label> label_;
};
