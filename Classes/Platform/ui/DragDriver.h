#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {

class Application;
class ScrollView;

// Drags lists as a rider's finger would, for tests and the script runner
// (the commands "pull-down [tag=N]" and "pull-up [tag=N]"). The list is the
// visible scroll view with the tag, or without one the first visible
// vertical list of the top page. Like the driver, every action runs the
// main run loop's due work afterwards and says why it failed in lastError().
class DragDriver {
 public:
  // How far past the list's edge the finger pulls: beyond any header or
  // footer of a pull-to-refresh list.
  static constexpr double kPullDistance = 100;

  explicit DragDriver(Application& application);
  DragDriver();

  // Brings the top of the list into view and pulls it down past its top edge.
  bool pullDown(std::optional<int> tag = std::nullopt);
  // Brings the end of the list into view and pulls it up past its end.
  bool pullUp(std::optional<int> tag = std::nullopt);
  // A drag of the list by the finger's travel (down and right positive).
  bool drag(double dx, double dy, std::optional<int> tag = std::nullopt);

  std::shared_ptr<ScrollView> findList(std::optional<int> tag) const;
  const std::string& lastError() const { return lastError_; }

 private:
  bool pull(std::optional<int> tag, bool down);
  bool fail(std::string message);
  bool settle();
  Application& application() const;

  Application* application_ = nullptr;
  std::string lastError_;
};

}  // namespace ui
