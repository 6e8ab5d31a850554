#pragma once

#include "ui/ControlState.h"
#include "ui/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// A view that sends actions for events (a touch, an edit). A target that
// is a page is held weakly: once the page is gone its actions are skipped.
class Control : public View {
 public:
  using Action = std::function<void(Control& sender)>;

  using View::View;

  void addAction(Action action, ControlEvent event = ControlEvent::TouchUpInside);
  template <class T>
  void addTarget(const std::weak_ptr<T>& target, void (T::*method)(), ControlEvent event = ControlEvent::TouchUpInside) {
    addAction([target, method](Control&) {
      if (auto strong = target.lock()) ((*strong).*method)();
    }, event);
  }
  // An action that takes the sender, as a control of a given class.
  template <class T, class Sender>
  void addTarget(const std::weak_ptr<T>& target, void (T::*method)(Sender&),
                 ControlEvent event = ControlEvent::TouchUpInside) {
    addAction([target, method](Control& sender) {
      auto strong = target.lock();
      auto* typed = dynamic_cast<Sender*>(&sender);
      if (strong && typed) ((*strong).*method)(*typed);
    }, event);
  }
  template <class T, class Method>
  void addTarget(const std::shared_ptr<T>& target, Method method, ControlEvent event = ControlEvent::TouchUpInside) {
    addTarget(std::weak_ptr<T>(target), method, event);
  }
  void removeAllActions() { actions_.clear(); }
  std::size_t actionCount(ControlEvent event) const;
  // Runs the actions registered for the event, in the order they were added.
  void sendActions(ControlEvent event);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; DisplayChanges::markChanged(); }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; DisplayChanges::markChanged(); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; DisplayChanges::markChanged(); }
  unsigned state() const;

  // A tap on an enabled control is a touch-up inside; a disabled control
  // swallows it.
  bool performTap() override;
  bool handlesTap() const override { return true; }
  std::string className() const override { return "Control"; }

 private:
  struct Registration {
    ControlEvent event;
    Action action;
  };
  std::vector<Registration> actions_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
};

}  // namespace ui
