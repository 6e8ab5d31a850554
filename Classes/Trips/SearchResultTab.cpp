/*
 * Gives a search tab its view, a visible navigation bar and, through dressAsPage, a title and back
 * button. The frame has to be set before the view loads, because loadView reads it.
 */
#include "SearchResultTab.h"

#include "OwnBackButton.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void SearchResultTab::goBackBtnPressed() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void SearchResultTab::loadView() {
  // A frame whose width is not positive falls back to the whole screen.
  const ui::Rect frame = viewFrame_.width() > 0 ? viewFrame_ : ui::Window::screenBounds();
  setView(std::make_shared<ui::View>(frame));
}

void SearchResultTab::viewWillAppear(bool animated) {
  FramedPage::viewWillAppear(animated);
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void SearchResultTab::dressAsPage(const std::string& title) {
  setTitle(title);
  auto page = weakSelf(this);
  OwnBackButton::install(*this, [page] {
    if (auto self = page.lock()) self->goBackBtnPressed();
  });
}
