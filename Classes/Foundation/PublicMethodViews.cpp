/*
 * Forwards to InfoToast with colour and height fixed, so these messages look alike.
 */
#include "PublicMethodViews.h"

#include "InfoToast.h"
#include "ui/Color.h"

void PublicMethod::setAlertInfo(const std::string& info, const ui::View& superview) {
  InfoToast::showInfo(info, ui::Color::darkGrayColor(), superview, InfoToast::kStandardFraction);
}
