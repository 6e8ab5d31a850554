/*
 * Shows a short text in a box that fades in, fades out and leaves the window on timers. showInfo
 * measures the text, places the box and starts the fade-in; a timer then calls fadeAway, which
 * sets another for remove. phase_ follows these steps, and the animations' completion blocks check
 * it before moving it on. The closures hold the toast by shared pointer, so it lives until the
 * last of them is done.
 */
#include "InfoToast.h"

#include "RunLoop.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Painter.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

#include <algorithm>
#include <cairo.h>

namespace {

// Measuring and drawing share this style, so the text wraps in the box as it was measured.
ui::TextStyle toastTextStyle(ui::Color color) {
  return ui::TextStyle{ui::Font::system(InfoToast::kFontSize), color, ui::TextAlignment::Left,
                       ui::LineBreakMode::WordWrap, 0};
}

// The window the toast goes on: the application's, else the view's own.
std::shared_ptr<ui::Window> toastWindow(const ui::View& view) {
  if (auto window = ui::Application::shared().keyWindow()) return window;
  auto* own = const_cast<ui::View&>(view).window();
  return own ? std::static_pointer_cast<ui::Window>(own->shared_from_this()) : nullptr;
}

// The centre, moved as little as it takes to keep a box of the length
// between the two edges, a margin from either.
double within(double centre, double length, double lowEdge, double highEdge) {
  // For a box 120 wide on a window 320 wide, low is 70 and high 250, so a centre at 30 moves to
  // 70.
  const double low = lowEdge + InfoToast::kScreenMargin + length / 2;
  const double high = highEdge - InfoToast::kScreenMargin - length / 2;
  // A box too long for the space is centred between the edges; std::clamp is undefined when low
  // exceeds high.
  if (low > high) return (lowEdge + highEdge) / 2;
  return std::clamp(centre, low, high);
}

}  // namespace

ui::Size InfoToast::measure(const std::string& info) {
  return ui::TextLayout::measure(info, toastTextStyle(ui::Color::blackColor()), {kMaxTextWidth, kMaxTextHeight});
}

std::shared_ptr<InfoToast> InfoToast::showInfo(const std::string& info, ui::Color bgColor, const ui::View& view,
                                               float vertical) {
  const ui::Size text = measure(info);
  auto toast = std::make_shared<InfoToast>(ui::Rect{0, 0, text.width, text.height}, bgColor, info);
  // NaN fails the comparison and so takes the 0 branch.
  const double fraction = vertical >= 0 ? std::min(static_cast<double>(vertical), 1.0) : 0.0;
  const auto window = toastWindow(view);
  const ui::Size screen = window ? window->bounds().size : ui::Window::screenBounds().size;
  const ui::Size box = toast->frame().size;
  toast->setCenter({within(view.center().x, box.width, 0, screen.width),
                    within(fraction * view.frame().height(), box.height, kTitleBarsHeight, screen.height)});
  toast->setAlpha(0);
  ui::Application::shared().recordToast(info);
  // Without a window the toast is still recorded and timed, but not added to a view.
  if (window) window->addSubview(toast);

  // Without the phase check, a fadeAway called before the fade-in ends would have its phase
  // overwritten with Shown.
  ui::Animation::animate(kFadeInDuration, [toast] { toast->setAlpha(1); }, [toast](bool) {
    if (toast->phase_ == Phase::FadingIn) toast->phase_ = Phase::Shown;
  });
  platform::RunLoop::main().after(kFadeAwayDelay, [toast] { toast->fadeAway(); });
  return toast;
}

// Only the frame's size counts: text of 100 by 15 gives a box of 120 by 18.
InfoToast::InfoToast(ui::Rect frame, ui::Color bgColor, std::string info)
    : View(ui::Rect{0, 0, kBoxScale * frame.width(), kBoxScale * frame.height()}),
      bgcolor_(bgColor),
      info_(std::move(info)),
      fontSize_(frame.size) {
  setUserInteractionEnabled(false);
}

void InfoToast::fadeAway() {
  phase_ = Phase::FadingOut;
  auto self = std::static_pointer_cast<InfoToast>(shared_from_this());
  ui::Animation::animate(kFadeOutDuration, [self] { self->setAlpha(0); }, [self](bool) {
    if (self->phase_ == Phase::FadingOut) self->phase_ = Phase::Invisible;
  });
  platform::RunLoop::main().after(kRemoveDelay, [self] { self->remove(); });
}

void InfoToast::remove() {
  phase_ = Phase::Removed;
  removeFromSuperview();
}

void InfoToast::draw(cairo_t* cr) const {
  const ui::Rect box = bounds();
  ui::Painter::fill(cr, box, bgcolor_, kCornerRadius);
  // Centres the text: 100 by 15 in a box of 120 by 18 starts at (10, 1.5).
  const ui::Rect textRect{(box.width() - fontSize_.width) / 2, (box.height() - fontSize_.height) / 2,
                          fontSize_.width, fontSize_.height};
  // A thin white shadow one point above, then the black text.
  ui::TextLayout::drawFromTop(cr, info_, toastTextStyle(ui::Color::whiteColor()), textRect.offsetBy(0, -1));
  ui::TextLayout::drawFromTop(cr, info_, toastTextStyle(ui::Color::blackColor()), textRect);
}
