#pragma once

#include "ui/Button.h"
#include "ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

// What alerts and action sheets share: a title, a message, a list of
// buttons by index, presentation above everything on a window, and the
// callbacks of a pressed button. A press reports the index at once and the
// dismissal on the next pass of the run loop.
class ModalPanel : public View {
 public:
  using IndexHandler = std::function<void(int buttonIndex)>;

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); DisplayChanges::markChanged(); }
  const std::string& message() const { return message_; }
  void setMessage(std::string message) { message_ = std::move(message); DisplayChanges::markChanged(); }

  int addButton(const std::string& title);
  // A button with its own block, run when it is pressed.
  int addButton(const std::string& title, std::function<void()> block);
  int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
  std::string buttonTitle(int index) const;
  int indexOfButton(const std::string& title) const;
  int cancelButtonIndex() const { return cancelIndex_; }
  void setCancelButtonIndex(int index) { cancelIndex_ = index; }
  // Runs with the index of the pressed button, after the delegate's press.
  void setHandler(IndexHandler handler) { handler_ = std::move(handler); }

  bool isVisible() const { return window_.lock() != nullptr; }
  // A press by the rider: the button's callbacks, then the dismissal.
  void pressButton(int index);
  // Takes the panel away as if the button had been pressed, without the
  // press callbacks.
  void dismiss(int buttonIndex, bool animated);

  bool performTap() override { return true; }
  bool handlesTap() const override { return true; }
  std::string displayedText() const override { return title_; }

 protected:
  ModalPanel(std::string title, std::string message);
  void presentOn(const std::shared_ptr<Window>& window);
  const std::vector<std::shared_ptr<Button>>& buttonViews() const { return buttonViews_; }
  void rebuildButtons();

  virtual void notifyPressed(int index) = 0;
  virtual void notifyWillDismiss(int index) = 0;
  virtual void notifyDidDismiss(int index) = 0;

 private:
  struct Entry {
    std::string title;
    std::function<void()> block;
  };

  std::string title_;
  std::string message_;
  std::vector<Entry> buttons_;
  std::vector<std::shared_ptr<Button>> buttonViews_;
  int cancelIndex_ = -1;
  IndexHandler handler_;
  std::weak_ptr<Window> window_;
  bool dismissing_ = false;
};

}  // namespace ui
