/*
 * Lays out and draws a sheet of buttons anchored to the bottom of its bounds, with the cancel
 * button on a separate panel below the rest. The constructor adds the buttons in index order, and
 * showInView presents the panel on a window. Layout and drawing both start from sheetRect, so the
 * button frames and the painted backgrounds line up as long as they share its sums. Presses and
 * dismissals are passed on to a weakly held delegate.
 */
#include "ui/ActionSheet.h"

#include "ui/Application.h"
#include "ui/Painter.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

namespace ui {

namespace {

constexpr double kMargin = 8;
constexpr double kButtonHeight = 44;
constexpr double kCancelGap = 8;
constexpr double kCorner = 8;

TextStyle titleStyle() { return {Font::system(13), Color::grayColor(), TextAlignment::Center, LineBreakMode::WordWrap, 0}; }

}  // namespace

ActionSheet::ActionSheet(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                         const std::string& cancelButtonTitle, const std::string& destructiveButtonTitle,
                         const std::vector<std::string>& otherButtonTitles)
    : ModalPanel(std::move(title), {}), delegate_(std::move(delegate)) {
  // The destructive button must be added first: firstOtherButtonIndex counts on it having index 0.
  // With one destructive button, two others and cancel, the indices are 0, 1 and 2, and 3.
  if (!destructiveButtonTitle.empty()) destructiveIndex_ = addButton(destructiveButtonTitle);
  for (const auto& other : otherButtonTitles) addButton(other);
  if (!cancelButtonTitle.empty()) setCancelButtonIndex(addButton(cancelButtonTitle));
}

std::shared_ptr<ActionSheet> ActionSheet::make(std::string title, std::weak_ptr<ActionSheetDelegate> delegate,
                                               const std::string& cancelButtonTitle,
                                               const std::string& destructiveButtonTitle,
                                               const std::vector<std::string>& otherButtonTitles) {
  return std::make_shared<ActionSheet>(std::move(title), std::move(delegate), cancelButtonTitle,
                                       destructiveButtonTitle, otherButtonTitles);
}

void ActionSheet::showInView(View& view) {
  Window* window = view.window();
  std::shared_ptr<Window> target =
      window ? std::static_pointer_cast<Window>(window->shared_from_this()) : Application::shared().keyWindow();
  presentOn(target);
  const auto& buttons = buttonViews();
  if (destructiveIndex_ >= 0) buttons[destructiveIndex_]->setTitleColor(Color::redColor());
}

double ActionSheet::titleHeight() const {
  if (title().empty()) return 0;
  // The four margins are two beside the sheet and two beside the text inside it, so this is the
  // width draw gives the title. If they differed, the text could wrap to another number of lines
  // than the height allows for.
  return TextLayout::measure(title(), titleStyle(), {bounds().width() - 4 * kMargin, 0}).height + 2 * kMargin;
}

Rect ActionSheet::sheetRect() const {
  const Rect area = bounds();
  const double cancel = cancelButtonIndex() >= 0 ? kCancelGap + kButtonHeight : 0;
  const double others = (numberOfButtons() - (cancelButtonIndex() >= 0 ? 1 : 0)) * kButtonHeight;
  // The last margin is the gap under the sheet, which the returned height leaves out. Without a
  // title and with two buttons plus cancel, the sum is 88 + 52 + 8 = 148: the sheet starts 148
  // above the bottom edge, is 140 high and ends 8 above it.
  const double height = titleHeight() + others + cancel + kMargin;
  return {area.x() + kMargin, area.maxY() - height, area.width() - 2 * kMargin, height - kMargin};
}

void ActionSheet::layoutSubviews() {
  const Rect sheet = sheetRect();
  double y = sheet.y() + titleHeight();
  const auto& buttons = buttonViews();
  for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
    // The cancel button takes no row here and does not advance y; it is placed from the bottom of
    // the sheet instead.
    if (index == cancelButtonIndex()) continue;
    buttons[index]->setFrame({sheet.x(), y, sheet.width(), kButtonHeight});
    y += kButtonHeight;
  }
  if (cancelButtonIndex() >= 0 && cancelButtonIndex() < static_cast<int>(buttons.size())) {
    buttons[cancelButtonIndex()]->setFrame({sheet.x(), sheet.maxY() - kButtonHeight, sheet.width(), kButtonHeight});
  }
}

void ActionSheet::draw(cairo_t* cr) const {
  const Rect sheet = sheetRect();
  const bool hasCancel = cancelButtonIndex() >= 0;
  // Taking off the gap and the cancel row leaves the title and the other buttons: a sheet 140 high
  // gets an upper panel of 88, then 8 left unpainted, then 44 for cancel.
  const double upperHeight = sheet.height() - (hasCancel ? kCancelGap + kButtonHeight : 0);
  Painter::fill(cr, {sheet.x(), sheet.y(), sheet.width(), upperHeight}, Color::white(0.97), kCorner);
  if (hasCancel) {
    Painter::fill(cr, {sheet.x(), sheet.maxY() - kButtonHeight, sheet.width(), kButtonHeight}, Color::whiteColor(),
                  kCorner);
  }
  if (!title().empty()) {
    TextLayout::draw(cr, title(), titleStyle(),
                     {sheet.x() + kMargin, sheet.y() + kMargin, sheet.width() - 2 * kMargin, titleHeight() - 2 * kMargin});
  }
}

void ActionSheet::notifyPressed(int index) {
  // Locking keeps the delegate alive during the call; once it is gone, the press is dropped
  // without a callback.
  if (auto delegate = delegate_.lock()) delegate->clickedButtonAtIndex(*this, index);
}

void ActionSheet::notifyWillDismiss(int index) {
  if (auto delegate = delegate_.lock()) delegate->willDismissWithButtonIndex(*this, index);
}

void ActionSheet::notifyDidDismiss(int index) {
  if (auto delegate = delegate_.lock()) delegate->didDismissWithButtonIndex(*this, index);
}

}  // namespace ui
