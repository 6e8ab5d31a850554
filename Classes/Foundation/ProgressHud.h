#pragma once

#include <memory>
#include <string>

namespace ui {
class ProgressOverlay;
class View;
}  // namespace ui

// The busy overlay a page shows over one of its views while a request runs,
// and the tag by which every busy indicator is found again. Each reply or
// failure removes at most one overlay, so a page with two requests under
// two overlays is clear only when both have ended.
class ProgressHud {
 public:
  static constexpr int kTag = 1987;
  static constexpr const char* kWaitLabel = "请稍后...";
  static constexpr const char* kLoadingLabel = "加载中...";

  // Makes an overlay covering the view, labelled, added to it and shown;
  // the overlay is not tagged.
  static std::shared_ptr<ui::ProgressOverlay> showHUDAddedTo(const std::shared_ptr<ui::View>& view,
                                                             const std::string& label, bool animated);
  // The overlay as every page shows it: animated and tagged kTag.
  static std::shared_ptr<ui::ProgressOverlay> show(const std::shared_ptr<ui::View>& view, const std::string& label);
  // Takes the first view tagged kTag under the view (depth-first, the view
  // itself excluded) out of its superview at once. Tells whether there was one.
  static bool remove(ui::View& view);
};
