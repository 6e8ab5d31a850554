#pragma once

#include "PageLinks.h"

#include <optional>

namespace ui {
class NavigationController;
}

// What each entry of the home page's grid opens, and the pushing of a page
// by its link. Pages come from the page registry: a page that is not built
// into this application opens nothing.
class HomeEntryRouter {
 public:
  static constexpr int kFirstEntry = 100;
  static constexpr int kLastEntry = 112;
  // The QR entry opens the QR choice sheet instead of a page.
  static constexpr int kQRCodeEntry = 111;

  // The page an entry opens; nothing for the QR entry and unknown tags.
  static std::optional<PageLink> pageForEntry(int tag);
  // The QR picture page for the sheet's button (0 download, 1 public account).
  static std::optional<PageLink> pageForQRChoice(int buttonIndex);
  // Makes the page and pushes it, animated; tells whether a page was pushed.
  static bool open(const PageLink& link, ui::NavigationController& navigation);
};
