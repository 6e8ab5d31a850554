// The view operations of PublicMethod: toasts, the screen class, the news
// ticker, sharing, the popup menu and the nearby category panel. They
// forward to the shell's views, so they are defined here, in the library
// that links the view toolkit; the rest of PublicMethod (URLs, escapes,
// store, favourites) stays in the core, which the fuzz targets and tools
// link without any view.
#include "PublicMethod.h"

#include "InfoToast.h"
#include "NearbyCategoryPanel.h"
#include "NewsTicker.h"
#include "PopupMenuBuilder.h"
#include "ScreenResolution.h"
#include "Sharing.h"
#include "ui/Color.h"

void PublicMethod::setAlertInfo(const std::string& info, const ui::View& superview) {
  InfoToast::showInfo(info, ui::Color::darkGrayColor(), superview, InfoToast::kStandardFraction);
}

int PublicMethod::currentResolution() { return ScreenResolution::currentResolution(); }

void PublicMethod::addNewsBar(ui::ViewController& page) { NewsTicker::addNewsBar(page); }
void PublicMethod::refreshNewsBarInfo(ui::View& view) { NewsTicker::refreshNewsBarInfo(view); }
void PublicMethod::clickNewsBar(ui::NavigationController* navigation) { NewsTicker::clickNewsBar(navigation); }
void PublicMethod::closeNewBar(ui::View& view) { NewsTicker::closeNewBar(view); }
void PublicMethod::setHideNewsBar(bool hidden) { NewsTicker::setHideNewsBar(hidden); }
bool PublicMethod::getHideNewsBar() { return NewsTicker::getHideNewsBar(); }

void PublicMethod::share(const std::optional<std::string>& text, bool isText) { Sharing::share(text, isText); }
std::string PublicMethod::captureScreen() { return Sharing::captureScreen(); }

std::shared_ptr<ui::RadialMenu> PublicMethod::initPopupMenu(ui::ViewController& page,
                                                            const std::vector<std::string>& aryText,
                                                            const std::vector<std::string>& aryImage, bool isNav) {
  return PopupMenuBuilder::initPopupMenu(page, aryText, aryImage, isNav);
}
void PublicMethod::setAwesomeMenuItemImage(ui::RadialMenu& menu, int index, bool isFavourite) {
  PopupMenuBuilder::setAwesomeMenuItemImage(menu, index, isFavourite);
}

void PublicMethod::initMyPlace(ui::ViewController& page, const std::weak_ptr<NearbyCategoryPanelHost>& host) {
  NearbyCategoryPanel::initMyPlace(page, host);
}
void PublicMethod::removeMyPlace(ui::ViewController& page) { NearbyCategoryPanel::removeMyPlace(page); }
