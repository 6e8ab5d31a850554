#pragma once

#include "Point.h"
#include "ui/GestureRecognizerState.h"
#include "ui/Touch.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class View;

// Watches the touches of the view it is added to (and of its subviews) for
// one gesture, and tells its targets at each change of state. The touch
// dispatcher feeds it; once one recogniser of a sequence has recognised its
// gesture, the others of that sequence give up and the view's own touches
// are cancelled. A target that is a page is held weakly: once the page is
// gone its action is skipped. Recognisers are made with std::make_shared.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
 public:
  using State = GestureRecognizerState;
  using Action = std::function<void(GestureRecognizer& sender)>;
  using BeginFilter = std::function<bool(GestureRecognizer& recognizer)>;

  GestureRecognizer() = default;
  virtual ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  void addAction(Action action);
  template <class T>
  void addTarget(const std::weak_ptr<T>& target, void (T::*method)()) {
    addAction([target, method](GestureRecognizer&) {
      if (auto strong = target.lock()) ((*strong).*method)();
    });
  }
  // An action that takes the sender, as a recogniser of a given class.
  template <class T, class Sender>
  void addTarget(const std::weak_ptr<T>& target, void (T::*method)(Sender&)) {
    addAction([target, method](GestureRecognizer& sender) {
      auto strong = target.lock();
      auto* typed = dynamic_cast<Sender*>(&sender);
      if (strong && typed) ((*strong).*method)(*typed);
    });
  }
  template <class T, class Method>
  void addTarget(const std::shared_ptr<T>& target, Method method) {
    addTarget(std::weak_ptr<T>(target), method);
  }
  void removeAllActions() { actions_.clear(); }
  // Asked after the view whether the gesture may begin: the rule of the
  // controller that owns the recogniser, on a view with no rule of its own.
  void setBeginFilter(BeginFilter filter) { beginFilter_ = std::move(filter); }

  State state() const { return state_; }
  // The view it is added to; null once it is removed or the view is gone.
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Whether the view's own touches are cancelled when the gesture is recognised.
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
  // Whether the state is one that has recognised the gesture.
  bool hasRecognized() const;

  // The centre of the fingers, in the view's coordinates (null: the window).
  Point locationInView(const View* inView) const;
  std::size_t numberOfTouches() const { return touches_.size(); }
  Point locationOfTouch(std::size_t index, const View* inView) const;

  // Fed by the touch dispatcher: the touches of the sequence, in their new phase.
  void handleTouches(const TouchList& touches);
  // Back to Possible once the sequence is over.
  void reset();

  virtual std::string className() const = 0;

 protected:
  virtual void touchesBegan(const TouchList& touches) = 0;
  virtual void touchesMoved(const TouchList& touches) = 0;
  virtual void touchesEnded(const TouchList& touches) = 0;
  virtual void touchesCancelled(const TouchList& touches);
  virtual void didReset() {}

  // Moves to the state and tells the targets (every state but Possible and Failed).
  void setState(State state);
  // Leaves Possible for the state when the view lets the gesture begin,
  // else fails; whether it began.
  bool beginAs(State state);
  // The centre of the fingers in window points.
  Point centroid() const;
  const TouchList& touches() const { return touches_; }

 private:
  friend class View;
  void sendActions();

  View* view_ = nullptr;
  State state_ = State::Possible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  std::vector<Action> actions_;
  BeginFilter beginFilter_;
  TouchList touches_;
};

}  // namespace ui
