#pragma once

#include "Point.h"
#include "ui/Touch.h"

#include <memory>
#include <vector>

namespace ui {

class GestureRecognizer;
class View;
class Window;

// Carries one touch sequence to a window's views: one or more fingers that
// go down together, move, and lift (or are cancelled) together. The live
// window's pointer and the driver both go through it, so tests take the
// rider's road.
//
// The sequence goes to the view under the fingers' centre (or to a view
// named by the caller) and to the gesture recognisers of that view and of
// its ancestors, innermost first. The first recogniser to recognise its
// gesture takes the sequence: the others fail and the view's touches are
// cancelled. A tap recogniser above a view that takes taps itself (a
// control, a cell) is left out, so the control keeps its tap. When no
// recogniser takes a one-finger sequence and the finger lifts over the view
// it went down on, that view (or its nearest ancestor that takes taps) is
// tapped through performTap, as before recognisers existed; while the
// finger is down a control shows itself highlighted.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(std::shared_ptr<Window> window);
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // Fingers go down at the points (window coordinates); a sequence still
  // under way is cancelled first. With a target the touches go to it
  // whatever lies on top of it. False when no view takes touches there.
  bool begin(const std::vector<Point>& fingers, const std::shared_ptr<View>& target = nullptr);
  void move(const std::vector<Point>& fingers);
  void end();
  void cancel();

  bool isTracking() const { return tracking_; }
  // What became of the latest sequence: a recogniser took it, or a tap was
  // made. Set when it ends.
  bool wasHandled() const { return handled_; }
  // The recogniser that took the latest sequence, if any and still alive.
  std::shared_ptr<GestureRecognizer> recognizer() const { return winner_; }

  // The view that takes a tap on the view: itself or its nearest ancestor
  // that handles taps and takes touches.
  static View* tapTarget(View* view);
  // Whether a tap on the view reaches anything: a tap target or a tap recogniser.
  static bool takesTaps(View& view);

 private:
  void update(const std::vector<Point>& fingers, TouchPhase phase);
  void deliver(TouchPhase phase);
  void feedRecognizers();
  void claimRecognized();
  void takeSequence(const std::shared_ptr<GestureRecognizer>& recognizer);
  void deliverToView(TouchPhase phase);
  void tapIfReleasedOverTarget();
  void setHighlighted(bool highlighted);
  void finish();
  std::vector<std::shared_ptr<GestureRecognizer>> recognizersFor(View& hit) const;

  std::shared_ptr<Window> window_;
  bool tracking_ = false;
  bool handled_ = false;
  bool namedTarget_ = false;
  TouchList touches_;
  std::weak_ptr<View> hit_;
  std::weak_ptr<View> tapTarget_;
  bool viewTouchesCancelled_ = false;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  std::shared_ptr<GestureRecognizer> winner_;
};

}  // namespace ui
