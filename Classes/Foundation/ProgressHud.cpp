/*
 * Puts busy overlays on a view and takes them off by tag. No record of them is kept here, so
 * remove finds what show added only through kTag in the view tree.
 */
#include "ProgressHud.h"

#include "ui/ProgressOverlay.h"

std::shared_ptr<ui::ProgressOverlay> ProgressHud::showHUDAddedTo(const std::shared_ptr<ui::View>& view,
                                                                 const std::string& label, bool animated) {
  if (!view) return nullptr;
  auto overlay = std::make_shared<ui::ProgressOverlay>();
  overlay->setFrame(view->bounds());
  overlay->setLabelText(label);
  view->addSubview(overlay);
  overlay->show(animated);
  return overlay;
}

std::shared_ptr<ui::ProgressOverlay> ProgressHud::show(const std::shared_ptr<ui::View>& view,
                                                       const std::string& label) {
  auto overlay = showHUDAddedTo(view, label, true);
  if (overlay) overlay->setTag(kTag);
  return overlay;
}

bool ProgressHud::remove(ui::View& view) {
  for (const auto& child : view.subviews()) {
    if (auto found = child->viewWithTag(kTag)) {
      found->removeFromSuperview();
      // Leaving at once also ends the walk over the subviews, which the removal may have changed.
      return true;
    }
  }
  return false;
}
