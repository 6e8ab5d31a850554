/*
 * Adds the pictures of the shared page frame to an image list, each with a name, a size in points,
 * a usage text and a Paint callback. Nothing is drawn while the list is built: ImageWriter later
 * runs the callback once per scale, on a context already scaled, so coordinates here are points,
 * not pixels. The helpers capture their arguments by value because they have returned by the time
 * their callback runs. Rows that look alike come from local tables that a loop turns into entries.
 */
#include "FrameImages.h"

#include "Recipes.h"
#include "Shapes.h"

#include <string>

namespace {

using K = Pictogram::Kind;

Paint barBackground(Colour colour) {
  return [=](cairo_t* cr, double w, double h) {
    colour.use(cr);
    cairo_paint(cr);
    // The bottom strip keeps 80% of each channel, so a green channel of 142 becomes 113.6.
    colour.shaded(0.2).use(cr);
    // Half a point is exactly one pixel row at 2x; at 1x it covers half of the last row and is
    // blended with the bar colour.
    cairo_rectangle(cr, 0, h - 0.5, w, 0.5);
    cairo_fill(cr);
  };
}

Paint lightBar() {
  return [](cairo_t* cr, double w, double h) {
    palette::white.use(cr);
    cairo_paint(cr);
    palette::line.use(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    cairo_fill(cr);
  };
}

Paint sideMenuBackground() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::verticalGradient(cr, 0, 0, w, h, palette::menuDark, palette::brandDark.shaded(0.55));
  };
}

// For a 64 by 49 tab the pictogram box starts at x = (64 - 24) / 2 = 20 and ends at y = 29,
// leaving the lower 20 points empty. The height is not needed, hence the unnamed parameter.
Paint tabButton(K kind, Colour colour) {
  return [=](cairo_t* cr, double w, double) {
    const double p = 24;
    Pictogram::draw(cr, kind, (w - p) / 2, 5, p, p, colour);
  };
}

}  // namespace

void FrameImages::addTo(ImageList& list) {
  addBars(list);
  addMenus(list);
  addPopupMenu(list);
  addListParts(list);
  addTabBar(list);
}

// Names may carry .png or not; ImageWriter strips it before it builds the file names, while the
// index lists the name as given here.
void FrameImages::addBars(ImageList& list) {
  addImage(list, "icontitlebg", 320, 44, "navigation bar background of every page (also the nearby page's top strip)",
           barBackground(palette::brand));
  addImage(list, "iconbackbutton", 30, 21, "navigation bar: back button of top-level and pushed pages",
           Recipes::glyph(K::ChevronLeft, palette::white, 0.95));
  addImage(list, "iconhome", 30, 21, "navigation bar: home button of pushed pages",
           Recipes::glyph(K::Home, palette::white, 0.9));
  addImage(list, "iconrightmenu", 30, 21, "navigation bar: right-menu button of top-level pages",
           Recipes::glyph(K::MenuLines, palette::white, 0.9));
  addImage(list, "back.png", 44, 44, "back button (normal) of the older image bar and of the pages with their own back button",
           Recipes::glyph(K::ChevronLeft, palette::white, 0.5));
  addImage(list, "back_h.png", 44, 44, "back button, pressed",
           Recipes::layered({[](cairo_t* cr, double w, double h) {
                               // The disc is 34 of the 44 points wide, 5 clear on each side; the
                               // chevron matches back.png, so it does not shift when pressed.
                               Shapes::fillCircle(cr, w / 2, h / 2, 17, palette::black.withAlpha(0.18));
                             },
                             Recipes::glyph(K::ChevronLeft, palette::white, 0.5)}));
  addImage(list, "two_title_bg.png", 320, 45, "older two-point title bar (start -> end) background", lightBar());
  addImage(list, "change_btn.png", 50, 25, "older two-point title bar: reverse button background (\"反向\")",
           Recipes::bordered(palette::white, palette::lightGrey, 4));
}

void FrameImages::addMenus(ImageList& list) {
  addImage(list, "iconleftmenubg", 320, 568, "side-menu container background", sideMenuBackground());
  addImage(list, "iconsettings", 24, 24, "right drop-down menu entry \"设置\"",
           Recipes::glyph(K::Gear, palette::white, 0.8));
  addImage(list, "iconaboutus", 24, 24, "right drop-down menu entry \"关于\"",
           Recipes::glyph(K::Info, palette::white, 0.8));
  addImage(list, "rightmenu_separator", 4, 1, "right drop-down menu: separator pattern image",
           Recipes::hairline(Colour::rgb(28, 28, 27)));
  // Both text fields are const char*, so swapping stem and title in a row would still compile and
  // put the title in the file name.
  struct Entry { const char* stem; const char* title; Colour colour; K kind; };
  const Entry leftMenu[] = {
      {"iconxianlu", "线路查询", palette::brand, K::Route},     {"iconzhandian", "站点查询", palette::blue, K::Station},
      {"icondaocheng", "导乘", palette::green, K::Trip},         {"iconzhoubian", "周边", palette::orange, K::Nearby},
      {"iconzixun", "资讯信息", palette::indigo, K::News},        {"iconshoucang", "我的收藏", palette::yellow, K::Star},
      {"iconshiwuzhaoling", "失物招领", palette::brown, K::Box}, {"iconyijianfankui", "意见反馈", palette::pink, K::Bubble},
  };
  for (const Entry& e : leftMenu) {
    addImage(list, e.stem, 30, 30, std::string("left menu row \"") + e.title + "\"", Recipes::tile(e.colour, e.kind));
  }
  // Stems are written out, so the order of the rows has no effect on file names. The Box, News,
  // Bubble and Star rows use the same colours as in leftMenu; change both tables to keep them
  // matched.
  const Entry morePage[] = {
      {"more_1", "失物招领", palette::brown, K::Box},     {"more_2", "资讯消息", palette::indigo, K::News},
      {"more_8", "意见反馈", palette::pink, K::Bubble},   {"more_3", "我的收藏", palette::yellow, K::Star},
      {"tips_btn", "小贴士", palette::orange, K::Lightbulb}, {"more_5", "系统设置", palette::grey, K::Gear},
      {"more_6", "关于我们", palette::blue, K::Info},     {"more_7", "法律声明", palette::purple, K::Document},
      {"more_9", "退出系统", palette::red, K::Power},
  };
  for (const Entry& e : morePage) {
    addImage(list, std::string(e.stem) + ".png", 30, 30, std::string("more page row \"") + e.title + "\"",
             Recipes::tile(e.colour, e.kind));
  }
  addImage(list, "news_bar_close.png", 40, 40, "news ticker: close button",
           Recipes::glyph(K::Cross, palette::white, 0.4));
}

void FrameImages::addPopupMenu(ImageList& list) {
  addImage(list, "bg-addbutton.png", 44, 44, "popup action menu: start button background",
           [](cairo_t* cr, double w, double h) {
             // White goes first: the brand disc has radius 20 against 22, which leaves a 2 point
             // white ring. In the reverse order the white would cover it.
             Shapes::fillCircle(cr, w / 2, h / 2, w / 2, palette::white.withAlpha(0.9));
             Shapes::fillCircle(cr, w / 2, h / 2, w / 2 - 2, palette::brand);
           });
  addImage(list, "icon-plus.png", 44, 44, "popup action menu: start button content",
           Recipes::glyph(K::Plus, palette::white, 0.45));
  addImage(list, "icon-plus-highlighted.png", 44, 44, "popup action menu: start button content, pressed",
           Recipes::glyph(K::Plus, palette::white.withAlpha(0.7), 0.45));
  addImage(list, "bg-menuitem.png", 40, 40, "popup action menu: item background",
           [](cairo_t* cr, double w, double h) {
             // The 1 point stroke is centred on the path, so a radius of 19.5 puts its outer edge
             // at 20, the picture's border. A radius of 20 would cut off half the line.
             Shapes::circle(cr, w / 2, h / 2, w / 2 - 0.5);
             palette::white.use(cr);
             // Keeps the path for the stroke below; plain cairo_fill would clear it and no outline
             // would appear.
             cairo_fill_preserve(cr);
             palette::lightGrey.use(cr);
             cairo_set_line_width(cr, 1);
             cairo_stroke(cr);
           });
  addImage(list, "bg-menuitem-highlighted.png", 40, 40, "popup action menu: item background, pressed",
           [](cairo_t* cr, double w, double h) { Shapes::fillCircle(cr, w / 2, h / 2, w / 2, palette::line); });
  struct Item { const char* stem; const char* usage; K kind; Colour colour; };
  const Item items[] = {
      {"share_btn.png", "popup menu item \"分享\"", K::Share, palette::brand},
      {"advice_btn.png", "popup menu item \"意见反馈\"", K::Bubble, palette::orange},
      {"map_btn.png", "popup menu item \"地图\"; tips icon", K::Map, palette::green},
      {"favorites_btn.png", "popup menu item \"收藏\" (not a favourite); tips icon", K::StarOutline, palette::grey},
      {"favorites_btn_red.png", "popup menu item \"收藏\" (a favourite)", K::Star, palette::red},
      {"lineannouncement_btn.png", "popup menu item \"线路公告\" / \"站点公告\"", K::News, palette::blue},
      {"lineschedule_btn.png", "popup menu item \"时刻表\"; tips icon", K::Clock, palette::purple},
  };
  for (const Item& item : items) {
    addImage(list, item.stem, 40, 40, item.usage, Recipes::glyph(item.kind, item.colour, 0.55));
  }
}

void FrameImages::addListParts(ImageList& list) {
  addImage(list, "list_line1.png", 320, 1, "row separator line of most lists, settings dividers",
           Recipes::hairline(palette::line));
  addImage(list, "list_line.png", 320, 1,
           "separator of the station panel, the line-at-station row and the search row; older row background",
           Recipes::hairline(Colour::rgb(230, 230, 230)));
  addImage(list, "delete2", 26, 26, "favourite/history row: delete button (40x40 button, 7 pt insets)",
           Recipes::disc(palette::red, K::Cross, palette::white, 0.5));
  addImage(list, "blueArrow.png", 20, 25, "pull-to-refresh header arrow", Recipes::glyph(K::ArrowDown, palette::blue, 0.9));
}

void FrameImages::addTabBar(ImageList& list) {
  addImage(list, "icon_1.png", 320, 49, "custom tab bar background; article list tab image",
           [](cairo_t* cr, double w, double) {
             palette::white.use(cr);
             cairo_paint(cr);
             palette::line.use(cr);
             cairo_rectangle(cr, 0, 0, w, 1);
             cairo_fill(cr);
           });
  addImage(list, "bottomfocus.png", 64, 49, "custom tab bar: focus image", [](cairo_t* cr, double w, double h) {
    // The surface starts out transparent, so this 8% tint lets whatever lies behind the picture
    // show through.
    palette::brand.withAlpha(0.08).use(cr);
    cairo_paint(cr);
    palette::brand.use(cr);
    cairo_rectangle(cr, 0, h - 3, w, 3);
    cairo_fill(cr);
  });
  // Read in step with captions by the same index, so a new tab needs an entry in both arrays, a
  // higher loop bound and a narrower size: five tabs of 64 points make up the 320 of the bar.
  const K tabs[] = {K::Bus, K::Trip, K::Nearby, K::Dots, K::Star};
  const char* captions[] = {"公交", "导乘", "周边", "更多", "(no caption)"};
  for (int i = 0; i < 5; ++i) {
    const std::string number = std::to_string(i + 1);
    // Both states share kind and geometry and differ just in colour, so selecting a tab does not
    // move its picture. For i = 0 the names are nav_1.png and nav_1_h.png.
    addImage(list, "nav_" + number + ".png", 64, 49, std::string("custom tab bar: tab ") + captions[i],
             tabButton(tabs[i], palette::grey));
    addImage(list, "nav_" + number + "_h.png", 64, 49, std::string("custom tab bar: tab ") + captions[i] + ", selected",
             tabButton(tabs[i], palette::brand));
  }
}
