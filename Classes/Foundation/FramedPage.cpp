/*
 * Carries out the frame's back, home and menu buttons; each action does nothing when the
 * controller or delegate it needs is absent.
 */
#include "FramedPage.h"

#include "AppDelegate.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

void FramedPage::goBack() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void FramedPage::goIndex() {
  if (auto navigation = navigationController()) navigation->popToRootViewController(true);
  if (auto delegate = AppDelegate::shared()) delegate->goHome();
}

void FramedPage::showRightMenu() {
  auto container = sideMenuViewController();
  // A page with no container of its own borrows the delegate's.
  if (!container) {
    if (auto delegate = AppDelegate::shared()) container = delegate->sideMenu();
  }
  if (container) container->presentRightMenuViewController();
}
