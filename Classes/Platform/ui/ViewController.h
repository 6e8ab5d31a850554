#pragma once

#include "ui/NavigationItem.h"
#include "ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class SideMenuController;

// A page: it owns its view, made once on first use, and hears when it
// appears and disappears. Controllers are held by std::shared_ptr; a
// container holds its children and each child knows its container weakly.
// When a container lets a page go (popped, replaced) it first calls
// viewControllerWillBeReleased(), where the page stops its timers and
// cancels its requests.
class ViewController : public std::enable_shared_from_this<ViewController> {
 public:
  // What the parts a page owns (its timers, its requests) follow.
  enum class PageEvent { WillAppear, WillDisappear, WillBeReleased };
  using PageEventListener = std::function<void(PageEvent)>;

  ViewController();
  virtual ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // The page's view, loaded (loadView, then viewDidLoad) on first use.
  const std::shared_ptr<View>& view();
  bool isViewLoaded() const { return static_cast<bool>(view_); }
  void setView(std::shared_ptr<View> view) { view_ = std::move(view); }

  const std::string& title() const { return title_; }
  // Also the navigation item's title.
  void setTitle(const std::string& title);
  NavigationItem& navigationItem() { return navigationItem_; }
  bool hidesBottomBarWhenPushed() const { return hidesBottomBar_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBar_ = hides; }

  // The containers above this page.
  std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
  std::shared_ptr<NavigationController> navigationController() const;
  std::shared_ptr<SideMenuController> sideMenuViewController() const;
  bool isVisible() const { return visible_; }
  // Between hearing it will appear and hearing it did.
  bool isAppearing() const { return appearing_; }

  // The children a container shows now, to which it passes on appearance.
  virtual std::vector<std::shared_ptr<ViewController>> visibleChildren() const { return {}; }
  // Pages whose views lie inside this page's own view (a page it embeds): they
  // hear its appearances, while this page stays the one shown.
  virtual std::vector<std::shared_ptr<ViewController>> embeddedChildren() const { return {}; }

  // Sent by containers around a change of what is on screen; they call the
  // page's hooks and pass the news on to the visible children.
  void beginAppearance(bool appearing, bool animated);
  void endAppearance(bool appearing, bool animated);
  // Sent once by the container that lets this page go.
  void release();

  // Heard after the page's own hook for the event. A listener belongs to
  // something the page owns, so it lives exactly as long as the page.
  void addPageEventListener(PageEventListener listener) { listeners_.push_back(std::move(listener)); }

  // A weak pointer to this page as its own class, for targets and delegates:
  // button->addTarget(weakSelf(this), &Page::goBack).
  template <class T>
  std::weak_ptr<T> weakSelf(T* self) {
    return std::shared_ptr<T>(shared_from_this(), self);
  }

 protected:
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool) {}
  virtual void viewDidAppear(bool) {}
  virtual void viewWillDisappear(bool) {}
  virtual void viewDidDisappear(bool) {}
  virtual void viewControllerWillBeReleased() {}
  // A container has just taken this page in.
  virtual void didMoveToParentViewController(ViewController& /*parent*/) {}
  // Every child the container holds, shown or not (released with it).
  virtual std::vector<std::shared_ptr<ViewController>> allChildren() const { return visibleChildren(); }

  void adopt(const std::shared_ptr<ViewController>& child);
  static void disown(const std::shared_ptr<ViewController>& child);

 private:
  void tellListeners(PageEvent event);

  std::shared_ptr<View> view_;
  std::vector<PageEventListener> listeners_;
  std::string title_;
  NavigationItem navigationItem_;
  std::weak_ptr<ViewController> parent_;
  bool hidesBottomBar_ = false;
  bool visible_ = false;
  bool appearing_ = false;
  bool released_ = false;
};

}  // namespace ui
