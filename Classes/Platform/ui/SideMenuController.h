#pragma once

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/SideMenuDelegate.h"
#include "ui/ViewController.h"

#include <functional>
#include <memory>

namespace ui {

class Button;
class NavigationController;
class PanGestureRecognizer;

// The window's root container: a content controller over a background,
// with an optional left menu and an optional right menu that slide the
// content aside when shown. Asking for the right menu can be handed to a
// presenter of the application's own instead of the sliding. A sideways
// drag that the pan filter lets begin shows a menu when it ends (rightwards
// the left one, leftwards the right one) or hides the one shown; a tap on
// the content pushed aside hides the menu.
class SideMenuController : public ViewController {
 public:
  static constexpr double kTransitionDuration = 0.35;
  // How far the content slides aside while a menu is shown.
  static constexpr double kContentShift = 260;

  struct ContentShadow {
    Color color = Color::blackColor();
    Point offset;
    double opacity = 0;
    double radius = 0;
    bool enabled = false;
  };
  using Presenter = std::function<void(SideMenuController&)>;
  using PanFilter = std::function<bool(SideMenuController&, Point)>;

  SideMenuController(std::shared_ptr<ViewController> content, std::shared_ptr<ViewController> leftMenu,
                     std::shared_ptr<ViewController> rightMenu);

  const std::shared_ptr<ViewController>& contentViewController() const { return content_; }
  // The content when it is a navigation stack (the application's always is), else null.
  std::shared_ptr<NavigationController> contentNavigation() const;
  // The old content disappears and is released.
  void setContentViewController(std::shared_ptr<ViewController> content, bool animated);
  const std::shared_ptr<ViewController>& leftMenuViewController() const { return left_; }
  const std::shared_ptr<ViewController>& rightMenuViewController() const { return right_; }

  void presentLeftMenuViewController();
  // Loads the right menu's view, then runs the presenter when one is set,
  // else slides the right menu in.
  void presentRightMenuViewController();
  void hideMenuViewController();
  bool isLeftMenuVisible() const { return shown_ == Shown::Left; }
  bool isRightMenuVisible() const { return shown_ == Shown::Right; }
  void setRightMenuPresenter(Presenter presenter) { rightPresenter_ = std::move(presenter); }

  void setDelegate(std::weak_ptr<SideMenuDelegate> delegate) { delegate_ = std::move(delegate); }
  void setBackgroundImage(const Image& image);
  const Image& backgroundImage() const { return backgroundImage_; }
  void setContentShadow(ContentShadow shadow) { shadow_ = shadow; }
  const ContentShadow& contentShadow() const { return shadow_; }
  int menuPreferredStatusBarStyle() const { return statusBarStyle_; }
  void setMenuPreferredStatusBarStyle(int style) { statusBarStyle_ = style; }

  // The pan gesture: whether a touch starting at the point may begin it.
  bool isPanGestureEnabled() const { return panEnabled_; }
  void setPanGestureEnabled(bool enabled) { panEnabled_ = enabled; }
  void setPanFilter(PanFilter filter) { panFilter_ = std::move(filter); }
  bool shouldBeginPan(Point point);

  std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;

 protected:
  void loadView() override;
  std::vector<std::shared_ptr<ViewController>> allChildren() const override;

 private:
  enum class Shown { None, Left, Right };
  void layout();
  void showMenu(Shown which);
  void installPan();
  // Whether the pan may begin: sideways, and from where the filter allows.
  bool panMayBegin(PanGestureRecognizer& pan);
  void panEnded(PanGestureRecognizer& pan);

  std::shared_ptr<ViewController> content_;
  std::shared_ptr<ViewController> left_;
  std::shared_ptr<ViewController> right_;
  std::weak_ptr<SideMenuDelegate> delegate_;
  Image backgroundImage_;
  std::shared_ptr<ImageView> background_;
  std::shared_ptr<PanGestureRecognizer> pan_;
  // Lies over the content while a menu is shown.
  std::shared_ptr<Button> contentCover_;
  ContentShadow shadow_;
  int statusBarStyle_ = 0;
  Presenter rightPresenter_;
  PanFilter panFilter_;
  bool panEnabled_ = true;
  Shown shown_ = Shown::None;
};

}  // namespace ui
