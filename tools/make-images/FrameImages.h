#pragma once

#include "PictureEntry.h"

// Pictures of the shared page frame: navigation bars and their buttons, the
// side and drop-down menus, the popup action menu, the news ticker, shared
// list rows and the custom tab bar.
class FrameImages {
 public:
  static void addTo(ImageList& list);

 private:
  static void addBars(ImageList& list);
  static void addMenus(ImageList& list);
  static void addPopupMenu(ImageList& list);
  static void addListParts(ImageList& list);
  static void addTabBar(ImageList& list);
};
