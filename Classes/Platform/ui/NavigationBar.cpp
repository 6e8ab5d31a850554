/*
 * Lays out a navigation bar afresh from the top page's navigation item at each layout pass. The
 * side views are placed first, and their inner edges then decide how much width is left for a
 * centred title. The bar keeps one title label and one back button and reuses them for each page;
 * the back button asks the controller to pop.
 */
#include "ui/NavigationBar.h"

#include "ui/NavigationController.h"
#include "ui/Painter.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kSideMargin = 5;
constexpr double kTitleMargin = 8;
constexpr const char* kDefaultBackTitle = "返回";

}  // namespace

// The controller is held by reference, here and in the back button's action, so it must be alive
// whenever the bar is laid out or its button is pressed.
NavigationBar::NavigationBar(NavigationController& controller)
    : View(Rect{0, 0, 320, kHeight}),
      controller_(controller),
      titleLabel_(std::make_shared<Label>()),
      backButton_(std::make_shared<Button>()) {
  titleLabel_->setTextAlignment(TextAlignment::Center);
  backButton_->addAction([&controller](Control&) { controller.popViewController(true); });
}

// The label itself is not touched here: the next layoutSubviews passes both values on to it.
void NavigationBar::setTitleTextAttributes(Color color, Font font) {
  titleColor_ = color;
  titleFont_ = std::move(font);
  DisplayChanges::markChanged();
}

void NavigationBar::placeSide(const std::shared_ptr<View>& view, bool left) {
  Rect frame = view->frame();
  // Views taller than the 44-point content strip are cut down to it, and shorter ones are centred
  // below the status bar: a height of 30 gives y = 20 + 7 = 27. On the right of a 320-wide bar, a
  // view 60 wide starts at 320 - 5 - 60 = 255.
  const double height = std::min(frame.height(), kContentHeight);
  const double x = left ? kSideMargin : bounds().width() - kSideMargin - frame.width();
  view->setFrame({x, kStatusBarHeight + (kContentHeight - height) / 2, frame.width(), height});
  addSubview(view);
}

void NavigationBar::layoutSubviews() {
  // Clears what the previous page put in the bar, which would otherwise stay beside the new page's
  // items. With no page at all the bar is left empty.
  removeAllSubviews();
  auto top = controller_.topViewController();
  if (!top) return;
  NavigationItem& item = top->navigationItem();
  double leftEdge = kSideMargin;
  double rightEdge = bounds().width() - kSideMargin;

  std::shared_ptr<View> leftView;
  // The page's own left item takes the place of the back button.
  if (item.leftBarButtonItem()) {
    leftView = item.leftBarButtonItem()->view();
  } else if (controller_.viewControllers().size() > 1 && !item.hidesBackButton()) {
    const auto& stack = controller_.viewControllers();
    // The page beneath the top one, which exists because the stack holds more than one.
    const std::string previous = stack[stack.size() - 2]->navigationItem().title();
    backButton_->setTitle(previous.empty() ? kDefaultBackTitle : previous);
    backButton_->setTitleColor(tintColor_);
    backButton_->setTitleFont(Font::system(16));
    const Size size = backButton_->sizeThatFits({0, 0});
    // A title measured 70 wide gives a button of 86; one measured 90 is held at 100.
    backButton_->setFrame({0, 0, std::min(size.width + 16, 100.0), kContentHeight});
    leftView = backButton_;
  }
  if (leftView) {
    placeSide(leftView, true);
    // Read after placeSide, which is what moves the view to its final x.
    leftEdge = leftView->frame().maxX();
  }
  if (item.rightBarButtonItem()) {
    auto rightView = item.rightBarButtonItem()->view();
    placeSide(rightView, false);
    rightEdge = rightView->frame().minX();
  }

  const double middle = bounds().width() / 2;
  // A title view wins over a title text.
  if (item.titleView()) {
    // The title view keeps its size and stands in the middle of the bar.
    auto titleView = item.titleView();
    const Rect frame = titleView->frame();
    const double height = std::min(frame.height(), kContentHeight);
    titleView->setFrame({middle - frame.width() / 2, kStatusBarHeight + (kContentHeight - height) / 2,
                         frame.width(), height});
    addSubview(titleView);
  } else if (!item.title().empty()) {
    // A centred title as wide as the items on both sides allow.
    const double half = std::max(0.0, std::min(middle - leftEdge, rightEdge - middle) - kTitleMargin);
    // The narrower side sets the half width, so the title stays centred. With a left item ending
    // at 91 and none on the right of a 320-wide bar, half is min(69, 155) - 8 = 61 and the label
    // runs from 99 to 221. Where the sides leave no room the width is 0.
    titleLabel_->setText(item.title());
    titleLabel_->setTextColor(titleColor_);
    titleLabel_->setFont(titleFont_);
    titleLabel_->setFrame({middle - half, kStatusBarHeight, 2 * half, kContentHeight});
    addSubview(titleLabel_);
  }
}

void NavigationBar::draw(cairo_t* cr) const {
  const Rect area = bounds();
  Painter::fill(cr, area, barTintColor_);
  // Drawn after the tint, so the tint shows wherever the image is transparent.
  if (!backgroundImage_.isEmpty()) backgroundImage_.draw(cr, area);
}

}  // namespace ui
