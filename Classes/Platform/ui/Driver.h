#pragma once

#include "Value.h"
#include "ui/Point.h"
#include "ui/ToastRecord.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Application;
class TableView;
class View;
class ViewController;
class Window;

// Drives the application's key window as a rider would, for tests and the
// script runner. Views are looked for in this order: alerts and sheets
// (newest first), views put directly on the window (topmost first), the
// top page's view, then the rest of the window (bars, menus). Every action
// runs the main run loop's due work afterwards; an action that cannot be
// done returns false and says why in lastError().
class Driver {
 public:
  // Drives the given application, or the shared one as it is at each call.
  explicit Driver(Application& application);
  Driver();

  // Taps the first visible view with the tag; the tap goes to the view or
  // its nearest ancestor that takes taps.
  bool tapTag(int tag);
  // Taps the first visible view showing exactly the text that a tap can reach.
  bool tapText(const std::string& text);
  // Taps whatever is under the point (window coordinates), as a finger would.
  bool tapAt(Point point);
  // Focuses the text field with the tag and types the text into it one
  // character at a time.
  bool typeText(int tag, const std::string& text);
  // The return key of the field being edited.
  bool pressReturn();
  // Touches the row of the first visible table (or the one with the tag),
  // scrolling it into sight first as a rider would.
  bool selectRow(int section, int row, std::optional<int> tableTag = std::nullopt);
  bool tapSectionHeader(int section, std::optional<int> tableTag = std::nullopt);
  // Presses the button with the title on the newest alert or sheet that has one.
  bool pressAlertButton(const std::string& title);
  bool goBack();
  bool goHome();

  bool isAlertShown(const std::string& titleOrMessage) const;
  bool isTextShown(const std::string& text) const;
  std::shared_ptr<ViewController> topPage() const;
  std::string topPageTitle() const;
  const std::vector<ToastRecord>& toasts() const;
  bool toastSeen(const std::string& text) const;
  Json dumpTree() const;
  bool screenshot(const std::string& path) const;

  std::shared_ptr<View> findTag(int tag) const;
  std::shared_ptr<View> findText(const std::string& text) const;
  const std::string& lastError() const { return lastError_; }

 private:
  std::shared_ptr<Window> window() const;
  // The places to search, in order.
  std::vector<std::shared_ptr<View>> searchRoots() const;
  std::shared_ptr<View> find(const std::function<bool(View&)>& matches) const;
  std::shared_ptr<TableView> findTable(std::optional<int> tag) const;
  static View* tapTarget(View& view);
  bool deliverTap(View& view, const std::string& what);
  bool fail(std::string message);
  bool settle(bool result);

  Application& application() const;

  Application* application_ = nullptr;
  std::string lastError_;
};

}  // namespace ui
