/*
 * Keeps a list of buttons, shows them on a window's overlay and carries a press through to
 * dismissal. Presenting rebuilds the button views from the list; a press runs the subclass's hook,
 * the button's block and the handler in that order, then dismisses. window_ is set only while the
 * panel is presented, and dismissing_ blocks presses and further dismissals until it is presented
 * again.
 */
#include "ui/ModalPanel.h"

#include "Console.h"
#include "RunLoop.h"
#include "ui/Window.h"

namespace ui {

ModalPanel::ModalPanel(std::string title, std::string message)
    : title_(std::move(title)), message_(std::move(message)) {
  setBackgroundColor(Color::white(0, 0.4));
}

int ModalPanel::addButton(const std::string& title) { return addButton(title, nullptr); }

int ModalPanel::addButton(const std::string& title, std::function<void()> block) {
  buttons_.push_back({title, std::move(block)});
  return numberOfButtons() - 1;
}

std::string ModalPanel::buttonTitle(int index) const {
  // An index out of range, such as the -1 that indexOfButton returns for an unknown title, gives
  // an empty string.
  if (index < 0 || index >= numberOfButtons()) return {};
  return buttons_[index].title;
}

int ModalPanel::indexOfButton(const std::string& title) const {
  for (int index = 0; index < numberOfButtons(); ++index) {
    if (buttons_[index].title == title) return index;
  }
  return -1;
}

void ModalPanel::rebuildButtons() {
  for (auto& button : buttonViews_) button->removeFromSuperview();
  buttonViews_.clear();
  // The panel owns its buttons, so their actions hold it weakly to avoid a cycle.
  std::weak_ptr<View> weak = weak_from_this();
  for (int index = 0; index < numberOfButtons(); ++index) {
    auto button = std::make_shared<Button>();
    button->setTitle(buttons_[index].title);
    button->setTitleColor(Color::rgb(0, 122, 255));
    button->setTitleFont(index == cancelIndex_ ? Font::boldSystem(17) : Font::system(17));
    button->addAction([weak, index](Control&) {
      if (auto panel = std::static_pointer_cast<ModalPanel>(weak.lock())) panel->pressButton(index);
    });
    buttonViews_.push_back(button);
    addSubview(button);
  }
}

void ModalPanel::presentOn(const std::shared_ptr<Window>& window) {
  if (!window) {
    platform::Console::error("ModalPanel: no window to show \"" + title_ + "\" on");
    return;
  }
  window_ = window;
  // A dismissal leaves this flag set; clearing it lets the same panel be shown again.
  dismissing_ = false;
  rebuildButtons();
  window->presentOverlay(std::static_pointer_cast<View>(shared_from_this()));
  layoutTree();
}

void ModalPanel::pressButton(int index) {
  if (index < 0 || index >= numberOfButtons() || dismissing_) return;
  // A callback may drop the last outside reference to the panel, which is still needed below.
  auto keep = shared_from_this();
  notifyPressed(index);
  // The block and the handler are called through copies, so a callback that adds buttons or sets
  // another handler does not destroy the function being run.
  if (auto block = buttons_[index].block) block();
  if (auto handler = handler_) handler(index);
  // Does nothing if a callback has already dismissed the panel and not shown it again.
  dismiss(index, true);
}

void ModalPanel::dismiss(int buttonIndex, bool) {
  auto window = window_.lock();
  if (!window || dismissing_) return;
  // Set before the hook below, so that a dismissal started from within it is ignored.
  dismissing_ = true;
  auto keep = std::static_pointer_cast<ModalPanel>(shared_from_this());
  notifyWillDismiss(buttonIndex);
  window->dismissOverlay(*this);
  window_.reset();
  // The posted call holds the panel, which therefore lives until its last hook has run.
  platform::RunLoop::main().post([keep, buttonIndex] { keep->notifyDidDismiss(buttonIndex); });
}

}  // namespace ui
