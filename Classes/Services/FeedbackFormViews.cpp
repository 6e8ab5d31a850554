/*
 * Makes the grey placeholder label and the submit button of a feedback form, styled and tagged but
 * not yet in use. The form gives each its frame, then sets the placeholder's text, connects the
 * button's action and adds both to its own view.
 */
#include "FeedbackFormViews.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

std::shared_ptr<ui::Label> FeedbackFormViews::placeholderLabel(ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(kPlaceholderTag);
  label->setTextColor(ui::Color::grayColor());
  label->setFont(ui::Font::system(14));
  label->setNumberOfLines(0);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

std::shared_ptr<ui::Button> FeedbackFormViews::submitButton(ui::Rect frame, const std::string& backgroundImage,
                                                            double fontSize) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(kSubmitTag);
  button->setBackgroundImage(ui::Image::named(backgroundImage));
  button->setTitle(kSubmitTitle);
  button->setTitleColor(ui::Color::whiteColor());
  button->setTitleFont(ui::Font::system(fontSize));
  return button;
}
