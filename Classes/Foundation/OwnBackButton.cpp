/*
 * Lets the frame set up its bar first and then overwrites the left and right items; in the reverse
 * order the frame's buttons would replace these.
 */
#include "OwnBackButton.h"

#include "FramedPage.h"
#include "NavigationBars.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationItem.h"

void OwnBackButton::install(FramedPage& page, std::function<void()> pressed) {
  // The pushed page's bar, keeping the opener's title; its buttons are replaced below.
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(page, "");
  auto back = std::make_shared<ui::Button>(ui::Rect{0, 0, 44, 44});
  back->setBackgroundImage(ui::Image::named("back.png"));
  back->setBackgroundImage(ui::Image::named("back_h.png"), ui::ControlStateHighlighted);
  // The button keeps this action, so a caller should capture its page weakly. It must not be
  // empty, as it is called unchecked.
  back->addAction([pressed = std::move(pressed)](ui::Control&) { pressed(); });
  page.navigationItem().setLeftBarButtonItem(ui::BarButtonItem::withCustomView(back));
  page.navigationItem().setRightBarButtonItem(nullptr);
}
