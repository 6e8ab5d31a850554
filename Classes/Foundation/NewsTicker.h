#pragma once

#include "ui/Rect.h"

#include <memory>

namespace ui {
class MarqueeLabel;
class NavigationController;
class View;
class ViewController;
}  // namespace ui

// The news ticker: a dark strip along the bottom of a host page in which
// the title of one of the latest news items scrolls by, hidden while there
// is no item to show. The items, the
// index of the item shown last and the hidden-for-this-run flag are the
// application delegate's; the ticker never fetches anything. Host pages
// drive it through NewsTickerHost.
class NewsTicker {
 public:
  static constexpr int kBarTag = 3003;
  static constexpr int kLabelTag = 3004;
  static constexpr double kBarHeight = 40;
  static constexpr double kBarOpacity = 0.8;
  static constexpr double kLabelLeft = 10;
  // The label leaves room for the close button at the right end.
  static constexpr double kLabelRightMargin = 50;
  static constexpr double kCloseButtonSide = 40;
  static constexpr double kFontSize = 14;
  static constexpr double kScrollRate = 100;
  static constexpr double kFadeLength = 5;
  static constexpr const char* kCloseImage = "news_bar_close.png";
  // The setting that hides the ticker from the next launch on.

  // Builds the strip anew on the page's view and shows the next title.
  // Nothing happens while the ticker is hidden for this run.
  static void addNewsBar(ui::ViewController& page);
  // Moves on to the next item and shows its title and the strip, when the
  // view holds a strip and there are items.
  static void refreshNewsBarInfo(ui::View& view);
  // Opens the item shown now in the news detail pager, as a one-page list.
  static void clickNewsBar(ui::NavigationController* navigation);
  // Hides the ticker for the rest of the run and removes the view's strip;
  // the stored setting stays as it is.
  static void closeNewBar(ui::View& view);

  static void setHideNewsBar(bool hidden);
  static bool getHideNewsBar();

 private:
  static void buildBar(ui::ViewController& page);
  static std::shared_ptr<ui::MarqueeLabel> makeLabel(ui::Rect frame);
  static void revealBar(ui::View& view);
};
