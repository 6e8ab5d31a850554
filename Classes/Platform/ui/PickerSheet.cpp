/*
 * Covers a window with a dimmed overlay and builds the bar and the subclass's controls on first
 * showing. Both buttons lead to the same removal step, after which either the cancel callback runs
 * or the subclass reports its choice. The window is held weakly and doubles as the record of
 * whether the sheet is shown.
 */
#include "ui/PickerSheet.h"

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace ui {

PickerSheet::PickerSheet(std::string title)
    : View(Rect{0, 0, Window::kScreenWidth, Window::kScreenHeight}), title_(std::move(title)) {
  setBackgroundColor(Color::white(0, 0.4));
}

Rect PickerSheet::pickerArea() const {
  const double top = bounds().height() - kPickerHeight;
  return Rect{0, top, bounds().width(), kPickerHeight};
}

void PickerSheet::showFrom(View& origin) {
  Window* window = origin.window();
  std::shared_ptr<Window> target =
      window ? std::static_pointer_cast<Window>(window->shared_from_this()) : Application::shared().keyWindow();
  if (!target) return;
  // Must come before building, because the bar and the picker area are laid out from these bounds.
  setFrame(Rect{0, 0, target->bounds().width(), target->bounds().height()});
  // Built once and kept for later showings. It happens here because buildPicker is the subclass's
  // and can't be reached from the base constructor.
  if (subviews().empty()) {
    buildBar();
    // After the bar, so the controls lie above its panel, which also backs the picker area.
    buildPicker();
  }
  window_ = target;
  target->presentOverlay(std::static_pointer_cast<View>(shared_from_this()));
}

std::shared_ptr<Button> PickerSheet::addTextButton(const std::string& title, Rect frame, int tag,
                                                   std::function<void()> action) {
  auto button = std::make_shared<Button>(frame);
  button->setTitle(title);
  button->setTitleColor(Color::rgb(0, 122, 255));
  button->setTag(tag);
  button->addAction([action = std::move(action)](Control&) { action(); });
  addSubview(button);
  return button;
}

void PickerSheet::buildBar() {
  const Rect area = pickerArea();
  // In a sheet 568 high the picker area starts at 352, so the panel starts at 308 and is 260 tall.
  auto panel = std::make_shared<View>(Rect{0, area.minY() - kBarHeight, area.width(), kBarHeight + kPickerHeight});
  panel->setBackgroundColor(Color::white(0.96));
  addSubview(panel);

  auto titleLabel = std::make_shared<Label>(Rect{70, area.minY() - kBarHeight, area.width() - 140, kBarHeight});
  titleLabel->setText(title_);
  titleLabel->setFont(Font::boldSystem(16));
  titleLabel->setTextAlignment(TextAlignment::Center);
  addSubview(titleLabel);

  // The buttons hold the sheet weakly: it owns them.
  std::weak_ptr<View> weak = shared_from_this();
  // Turns a member function into a button action that does nothing once the sheet is gone.
  const auto onSheet = [weak](void (PickerSheet::*step)()) {
    return [weak, step] {
      if (auto sheet = std::static_pointer_cast<PickerSheet>(weak.lock())) ((*sheet).*step)();
    };
  };
  addTextButton(kCancelTitle, Rect{5, area.minY() - kBarHeight, 60, kBarHeight}, kCancelTag,
                onSheet(&PickerSheet::cancel));
  addTextButton(kDoneTitle, Rect{area.width() - 65, area.minY() - kBarHeight, 60, kBarHeight}, kDoneTag,
                onSheet(&PickerSheet::done));
}

void PickerSheet::cancel() {
  // Dismissing may drop the window's hold on the sheet; this reference keeps it alive through the
  // callback.
  auto keep = shared_from_this();
  takeAway();
  if (onCancel_) onCancel_();
}

void PickerSheet::done() {
  auto keep = shared_from_this();
  // Removed before reporting, so code run by the report already finds the sheet not shown.
  takeAway();
  reportChoice();
}

void PickerSheet::takeAway() {
  if (auto window = window_.lock()) window->dismissOverlay(*this);
  window_.reset();
}

}  // namespace ui
