/*
 * Sizes, lays out and draws a centred alert box of fixed width whose height follows its text and
 * button rows. boxRect is worked out afresh by both layoutSubviews and draw, so no geometry is
 * stored between them. Exactly two buttons sit side by side in one row; any other number is
 * stacked, one to a row. Button events go to the delegate if it still exists.
 */
#include "ui/AlertView.h"

#include "ui/Application.h"
#include "ui/Painter.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

namespace ui {

namespace {

constexpr double kBoxWidth = 270;
constexpr double kMargin = 16;
constexpr double kButtonHeight = 44;
constexpr double kCorner = 8;

TextStyle titleStyle() { return {Font::boldSystem(17), Color::blackColor(), TextAlignment::Center, LineBreakMode::WordWrap, 0}; }
TextStyle messageStyle() { return {Font::system(13), Color::blackColor(), TextAlignment::Center, LineBreakMode::WordWrap, 0}; }

}  // namespace

AlertView::AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
                     const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : ModalPanel(std::move(title), std::move(message)), delegate_(std::move(delegate)) {
  // Cancel must be added before the others, since firstOtherButtonIndex returns 1 whenever there
  // is a cancel button.
  if (!cancelButtonTitle.empty()) setCancelButtonIndex(addButton(cancelButtonTitle));
  for (const auto& other : otherButtonTitles) addButton(other);
}

std::shared_ptr<AlertView> AlertView::make(std::string title, std::string message,
                                           std::weak_ptr<AlertViewDelegate> delegate,
                                           const std::string& cancelButtonTitle,
                                           const std::vector<std::string>& otherButtonTitles) {
  return std::make_shared<AlertView>(std::move(title), std::move(message), std::move(delegate), cancelButtonTitle,
                                     otherButtonTitles);
}

void AlertView::show() { presentOn(Application::shared().keyWindow()); }

Rect AlertView::boxRect() const {
  const double textWidth = kBoxWidth - 2 * kMargin;
  const double titleHeight = TextLayout::measure(title(), titleStyle(), {textWidth, 0}).height;
  const double messageHeight = TextLayout::measure(message(), messageStyle(), {textWidth, 0}).height;
  const int rows = numberOfButtons() == 2 ? 1 : numberOfButtons();
  // The 4 is the gap between title and message, counted only when the message has height. A title
  // of 20, a message of 32 and two buttons give 16 + 20 + 4 + 32 + 16 + 44 = 132.
  const double height = kMargin + titleHeight + (messageHeight > 0 ? 4 + messageHeight : 0) + kMargin + rows * kButtonHeight;
  const Rect area = bounds();
  return {area.midX() - kBoxWidth / 2, area.midY() - height / 2, kBoxWidth, height};
}

void AlertView::layoutSubviews() {
  const Rect box = boxRect();
  const auto& buttons = buttonViews();
  // Uses the same row rule as boxRect, so the last row ends exactly at the bottom of the box.
  // Three buttons start 132 above it.
  const double top = box.maxY() - (buttons.size() == 2 ? 1 : static_cast<double>(buttons.size())) * kButtonHeight;
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    if (buttons.size() == 2) {
      // Each button gets half the width, 135: the first starts at the left edge of the box and the
      // second at its middle.
      buttons[index]->setFrame({box.x() + index * kBoxWidth / 2, top, kBoxWidth / 2, kButtonHeight});
    } else {
      buttons[index]->setFrame({box.x(), top + index * kButtonHeight, kBoxWidth, kButtonHeight});
    }
  }
}

void AlertView::draw(cairo_t* cr) const {
  const Rect box = boxRect();
  Painter::fill(cr, box, Color::white(0.97), kCorner);
  const double textWidth = kBoxWidth - 2 * kMargin;
  // Measured with the same style and width as in boxRect; a change to one must be made in the
  // other, or the text no longer fits the box.
  const double titleHeight = TextLayout::measure(title(), titleStyle(), {textWidth, 0}).height;
  TextLayout::drawFromTop(cr, title(), titleStyle(), {box.x() + kMargin, box.y() + kMargin, textWidth, titleHeight});
  const double messageHeight = TextLayout::measure(message(), messageStyle(), {textWidth, 0}).height;
  TextLayout::drawFromTop(cr, message(), messageStyle(),
                          {box.x() + kMargin, box.y() + kMargin + titleHeight + 4, textWidth, messageHeight});
  const int rows = numberOfButtons() == 2 ? 1 : numberOfButtons();
  for (int row = 0; row < rows; ++row) {
    // A thin line along the top edge of each row, the first one parting the text from the buttons.
    // With three rows the lines lie 132, 88 and 44 above the bottom.
    Painter::fill(cr, {box.x(), box.maxY() - (rows - row) * kButtonHeight, kBoxWidth, 0.5}, Color::white(0.8));
  }
  if (numberOfButtons() == 2) {
    // The upright line between the two halves, as tall as the single button row.
    Painter::fill(cr, {box.midX(), box.maxY() - kButtonHeight, 0.5, kButtonHeight}, Color::white(0.8));
  }
}

void AlertView::notifyPressed(int index) {
  // The delegate may have been destroyed while the alert was up; the lock then yields nothing and
  // the press goes unreported.
  if (auto delegate = delegate_.lock()) delegate->clickedButtonAtIndex(*this, index);
}

void AlertView::notifyWillDismiss(int index) {
  if (auto delegate = delegate_.lock()) delegate->willDismissWithButtonIndex(*this, index);
}

void AlertView::notifyDidDismiss(int index) {
  if (auto delegate = delegate_.lock()) delegate->didDismissWithButtonIndex(*this, index);
}

}  // namespace ui
