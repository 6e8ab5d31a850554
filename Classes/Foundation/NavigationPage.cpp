/*
 * Sets up a blank white page: loading gives it a title and a back button that reaches the page
 * only weakly, and each appearance shows the navigation bar again.
 */
#include "NavigationPage.h"

#include "OwnBackButton.h"
#include "ui/NavigationController.h"

std::shared_ptr<ui::ViewController> NavigationPage::make(const NavigationPageLink&) {
  return std::make_shared<NavigationPage>();
}

void NavigationPage::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  setTitle(kTitle);
  OwnBackButton::install(*this, [page = weakSelf(this)] {
    if (auto alive = page.lock()) alive->goBackBtnPressed();
  });
}

void NavigationPage::viewWillAppear(bool) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}
