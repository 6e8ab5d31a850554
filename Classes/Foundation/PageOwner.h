#pragma once

#include <functional>
#include <memory>

namespace ui {
class View;
class ViewController;
}  // namespace ui

// The page (or panel) a part belongs to, as the part sees it: weakly, so
// that nothing a part runs later keeps the page alive or reaches it once it
// is gone. The part is made while the page is being built, before anything
// holds the page, so the weak pointer is taken on first use.
class PageOwner {
 public:
  explicit PageOwner(ui::ViewController& page);
  explicit PageOwner(ui::View& panel);

  std::weak_ptr<const void> weak() const { return lock_(); }
  // The view toasts and overlays go on; nothing once the owner is gone.
  std::shared_ptr<ui::View> hostView() const { return host_(); }
  // The page, when the owner is one (it then tells its parts when it
  // appears, disappears and is let go).
  ui::ViewController* page() const { return page_; }

 private:
  std::function<std::weak_ptr<const void>()> lock_;
  std::function<std::shared_ptr<ui::View>()> host_;
  ui::ViewController* page_ = nullptr;
};
