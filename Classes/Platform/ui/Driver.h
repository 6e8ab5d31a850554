#pragma once

#include "Point.h"
#include "Value.h"
#include "ui/ToastRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Application;
class ScrollView;
class TableView;
class TextField;
class TouchDispatcher;
class View;
class ViewController;
class Window;

// Drives the application's key window as a rider would, for tests and the
// script runner: it looks as an eye does and touches as a finger does.
// Views are looked for in this order: alerts and sheets (newest first),
// views put directly on the window (topmost first), the top page's view,
// then the rest of the window (bars, menus). A view is seen only when it is
// displayed, and touched only when a finger can reach it (see Sight): one
// that is covered, clipped or off screen makes the action fail and say so.
// Taps, drags, pinches and long presses are touch sequences through the
// window's TouchDispatcher at the centre of the view's visible part, hit
// tested as the live window's pointer is. Gestures that take time run the
// main run loop for it. Every action runs the main run loop's due work
// afterwards; an action that cannot be done returns false and says why in
// lastError().
class Driver {
 public:
  // How many moves a drag or pinch is made of, and how long they take by default.
  static constexpr int kGestureMoves = 10;
  static constexpr double kGestureSeconds = 0.2;
  // How long a long press holds by default: past the recognisers' usual wait.
  static constexpr double kLongPressSeconds = 0.8;
  // How far apart a pinch's fingers start, in points.
  static constexpr double kPinchSpread = 100;
  // How far past the list's edge pull-down and pull-up take the finger:
  // beyond any header or footer of a pull-to-refresh list.
  static constexpr double kPullDistance = 100;

  // Drives the given application, or the shared one as it is at each call.
  explicit Driver(Application& application);
  Driver();

  // Taps the first view with the tag that a finger can reach; the tap goes
  // to whatever takes it there (the view or its nearest ancestor that takes taps).
  bool tapTag(int tag);
  // Taps the first reachable view showing exactly the text that takes taps.
  bool tapText(const std::string& text);
  // Taps whatever is under the point (window coordinates), as a finger would.
  bool tapAt(Point point);
  // A finger put down at the point (or on the tagged view's centre) and
  // moved by the distance over the time. Succeeds when a recogniser (a
  // scroll view's pan, a page's own) took the drag.
  bool drag(Point from, Point by, double seconds = kGestureSeconds);
  bool dragTag(int tag, Point by, double seconds = kGestureSeconds);
  // Two fingers side by side around the point (or the tagged view's
  // centre) spread to the scale of their distance over the time.
  bool pinch(Point at, double scale, double seconds = kGestureSeconds);
  bool pinchTag(int tag, double scale, double seconds = kGestureSeconds);
  // A finger held still at the point (or on the tagged view) for the time.
  bool longPress(Point at, double seconds = kLongPressSeconds);
  bool longPressTag(int tag, double seconds = kLongPressSeconds);
  // Brings the top of the list into view and pulls it down past its top
  // edge / brings its end into view and pulls it up past its end. The list
  // is the visible scroll view with the tag, or without one the first
  // visible vertical list of the top page.
  bool pullDown(std::optional<int> tag = std::nullopt);
  bool pullUp(std::optional<int> tag = std::nullopt);
  // Starts editing the text field with the tag, by a tap on it unless it is
  // being edited already.
  bool editField(int tag);
  // Edits the text field with the tag and types the text into it one
  // character at a time ("\n" is the line break key).
  bool typeText(int tag, const std::string& text);
  // Edits the text field with the tag and deletes its text keystroke by keystroke.
  bool clearText(int tag);
  // The return key of the field being edited.
  bool pressReturn();
  // Touches the row of the first visible table (or the one with the tag),
  // scrolling the table first, as a finger would, until the row is clear of
  // what covers the table's edges.
  bool selectRow(int section, int row, std::optional<int> tableTag = std::nullopt);
  bool tapSectionHeader(int section, std::optional<int> tableTag = std::nullopt);
  // Presses the button with the title on the newest alert or sheet that has one.
  bool pressAlertButton(const std::string& title);
  bool goBack();
  bool goHome();

  bool isAlertShown(const std::string& titleOrMessage) const;
  bool isTextShown(const std::string& text) const;
  // A displayed view with this tag, as isTextShown() looks.
  bool isTagShown(int tag) const;
  std::shared_ptr<ViewController> topPage() const;
  std::string topPageTitle() const;
  const std::vector<ToastRecord>& toasts() const;
  bool toastSeen(const std::string& text) const;
  Json dumpTree() const;
  bool screenshot(const std::string& path) const;

  std::shared_ptr<View> findTag(int tag) const;
  std::shared_ptr<View> findText(const std::string& text) const;
  std::shared_ptr<ScrollView> findList(std::optional<int> tag) const;
  const std::string& lastError() const { return lastError_; }

  // While a blocking request holds the application, the window is looked at
  // as it was last laid out, as the live window draws it then: laying it out
  // could reach the code that waits. Nothing is touched meanwhile.
  void setHeldByBlockingWait(bool held) { held_ = held; }
  bool heldByBlockingWait() const { return held_; }

 private:
  std::shared_ptr<Window> window() const;
  // The places to search, in order.
  std::vector<std::shared_ptr<View>> searchRoots() const;
  std::shared_ptr<View> find(const std::function<bool(View&)>& matches) const;
  // Every match, in the order of the search.
  std::vector<std::shared_ptr<View>> findAll(const std::function<bool(View&)>& matches) const;
  // Whether a match is displayed: visible and seen by an eye.
  bool isAnyShown(const std::function<bool(View&)>& matches) const;
  std::shared_ptr<TableView> findTable(std::optional<int> tag) const;
  // Where a finger touches the first of the views it can reach; without
  // one, fails naming the first view's problem.
  std::optional<Point> aim(const std::vector<std::shared_ptr<View>>& candidates, const std::string& what);
  std::optional<Point> aim(View& view, const std::string& what);
  bool tapThrough(Point point, const std::string& what);
  // A gesture of fingers that go down at the start points (on the target
  // when there is one) and move along the path in even steps over the time.
  using FingerPath = std::function<std::vector<Point>(double progress)>;
  bool perform(TouchDispatcher& touches, const FingerPath& path, double seconds);
  std::optional<Point> gesturePoint(int tag);
  std::shared_ptr<TextField> editedField(int tag);
  bool pull(std::optional<int> tag, bool down);
  bool fail(std::string message);
  bool settle(bool result);

  Application& application() const;

  Application* application_ = nullptr;
  std::string lastError_;
  bool held_ = false;
};

}  // namespace ui
