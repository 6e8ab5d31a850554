/*
 * Stacks the numbered hints of one topic down a scroll view. viewDidLoad settles the topic and
 * passes each item to addTip, which lays out one row and returns the y at which the next begins;
 * the content size follows from the last row. The topic therefore has to be set before the view
 * loads, as the factory does. The navigation bar is handled apart from this, each time the page
 * appears or disappears.
 */
#include "Tips.h"

#include <cmath>
#include <string>

#include "NavigationBars.h"
#include "PublicMethod.h"
#include "TipsCatalogue.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

namespace {

// Font, wrapping and line limit have to agree with what addTip sets on the text label, or the
// measured height would not fit the text as drawn.
ui::TextStyle tipStyle() {
  return ui::TextStyle{ui::Font::system(Tips::kTextFontSize), ui::Color::grayColor(), ui::TextAlignment::Left,
                       ui::LineBreakMode::WordWrap, 0};
}

std::shared_ptr<ui::Label> clearLabel(ui::Rect frame, const std::string& text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

std::shared_ptr<ui::ViewController> Tips::make(const TipsLink& link) {
  auto page = std::make_shared<Tips>();
  page->setTipstype(link.tipstype);
  return page;
}

void Tips::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavBar(*this, kTitle, false);
  scrollview_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, ui::Window::kScreenWidth, view()->bounds().height()});
  scrollview_->setBackgroundColor(ui::Color::clearColor());

  const std::string topic = tipstype_.empty() ? std::string(kDefaultTopic) : tipstype_;
  double y = kTop;
  // With no tips in the topic, this tail alone is the content height.
  double contentHeight = kContentTail;
  int number = 0;
  for (const auto& item : PublicMethod::getTipsList(topic)) {
    y = addTip(++number, item, y);
    // The gap after the separator is taken off again, so the tail counts from the last row's
    // bottom. A single tip 32 high starts at 10, has its bottom at 52 and returns 62, which makes
    // the content 162 high.
    contentHeight = y - kGapBelowSeparator + kContentTail;
  }
  scrollview_->setContentSize({ui::Window::kScreenWidth, contentHeight});
  view()->addSubview(scrollview_);
}

double Tips::addTip(int number, const std::string& item, double y) {
  auto numberLabel = clearLabel({0, y, kNumberWidth, 20}, std::to_string(number));
  numberLabel->setTextAlignment(ui::TextAlignment::Center);
  scrollview_->addSubview(numberLabel);

  // Measured at the label's own width, so a long tip gets every line it needs.
  const std::string text = TipsCatalogue::textOf(item);
  const double height = ui::TextLayout::measure(text, tipStyle(), {kTextWidth, 0}).height;
  auto textLabel = clearLabel({kTextLeft, y, kTextWidth, height}, text);
  textLabel->setFont(ui::Font::system(kTextFontSize));
  textLabel->setTextColor(ui::Color::grayColor());
  textLabel->setNumberOfLines(0);
  textLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  scrollview_->addSubview(textLabel);

  auto icon = std::make_shared<ui::ImageView>(ui::Rect{kIconLeft, y, kIconSide, kIconSide});
  const std::string iconName = TipsCatalogue::iconOf(item);
  // An item without an icon name still gets its image view, which stays empty.
  if (!iconName.empty()) icon->setImage(ui::Image::named(iconName));
  scrollview_->addSubview(icon);

  // Rounding down keeps separators and later rows on whole coordinates. From y = 10 a text 31.2
  // high gives 51.2, so the bottom is 51, the separator lies at 50 and the next tip starts at 61.
  const double bottom = std::floor(y + height + kGapBelowText);
  auto separator = std::make_shared<ui::ImageView>(ui::Rect{0, bottom - 1, ui::Window::kScreenWidth, 1});
  separator->setImage(ui::Image::named("list_line1.png"));
  scrollview_->addSubview(separator);
  return bottom + kGapBelowSeparator;
}

void Tips::viewWillAppear(bool) {
  // Puts the bar back after viewWillDisappear has taken it off; a title view already in place
  // means there is nothing to do.
  if (!navigationItem().titleView()) NavigationBars::setNavBar(*this, kTitle, false);
}

void Tips::viewWillDisappear(bool) { NavigationBars::removeNavigationBarWithBackgroundImage(*this); }

void Tips::buttonPressed(ui::Button&) {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}
