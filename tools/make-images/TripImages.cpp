/*
 * Fills the image list with entries made of a file stem, a size, a usage text and a Paint, which
 * is a function that draws with cairo for a given width and height. Plain icons take their Paint
 * from Recipes, while the helpers at the top build the shapes used only here. Those helpers
 * capture colours and kinds by value, so a Paint stays valid after the call that made it has
 * returned.
 */
#include "TripImages.h"

#include "Recipes.h"
#include "Shapes.h"
#include "TextPainter.h"

#include <cmath>
#include <string>

namespace {

using K = Pictogram::Kind;

// The fill covers the whole surface first and the line goes over its last unit of height, so the
// order matters. At height 48 the line occupies y 47 to 48.
Paint rowWithBottomLine(Colour fill) {
  return [=](cairo_t* cr, double w, double h) {
    fill.use(cr);
    cairo_paint(cr);
    palette::line.use(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    cairo_fill(cr);
  };
}

Paint dashedRouteLine() {
  return [](cairo_t* cr, double w, double h) {
    const double dash[] = {4, 3};
    // Dashes of 4 and gaps of 3 repeat every 7 units. A height of 40 holds five repeats (35
    // units), then one more dash of 4 and 1 unit of gap.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 3);
    palette::brand.use(cr);
    Shapes::line(cr, w / 2, 0, w / 2, h);
    cairo_stroke(cr);
  };
}

// A list-row pin whose round head leaves room for the row number drawn over it.
Paint numberPin(Colour colour) {
  // The pin is one closed path, an arc open at the bottom joined to a tip at the bottom centre. At
  // 20 by 30 the radius is 9.6, the centre lies at y 10.6 and the tip at y 30. The height must be
  // at least 0.96 w + 1, or the asin argument exceeds 1 and the angles become NaN.
  return [=](cairo_t* cr, double w, double h) {
    const double radius = w * 0.48, cx = w / 2, cy = radius + 1;
    const double spread = std::asin(radius / (h - cy));
    // Keeps cairo_arc from drawing a line from any current point left on the context to the start
    // of the arc.
    cairo_new_sub_path(cr);
    // With y pointing down, the angle M_PI / 2 faces the tip. The arc starts spread past it and
    // runs over the top to spread before it, leaving an opening of twice spread. At 20 by 30
    // spread is asin(9.6 / 19.4), about 30 degrees. Adding 2 * M_PI keeps the end angle above the
    // start angle.
    cairo_arc(cr, cx, cy, radius, M_PI / 2 + spread, M_PI / 2 - spread + 2 * M_PI);
    cairo_line_to(cr, cx, h);
    cairo_close_path(cr);
    colour.use(cr);
    cairo_fill(cr);
    // Drawn after the coloured shape so that it stays on top; at width 20 its radius is about 6.9,
    // leaving a coloured ring of about 2.7.
    Shapes::fillCircle(cr, cx, cy, radius * 0.72, palette::white);
  };
}

// Category button of the nearby panel: a coloured disc in the upper part; the
// button's own title stands under it.
Paint categoryIcon(Colour colour, K kind) {
  // The disc has a fixed size and position: it spans y 4 to 36 whatever the height, which leaves
  // 29 units below it in a picture 65 high. Only the horizontal centring follows the width.
  return [=](cairo_t* cr, double w, double) {
    const double radius = 16;
    Shapes::fillCircle(cr, w / 2, 4 + radius, radius, colour);
    // The pictogram's box is 18.4 square. Its half diagonal is about 13, under the radius of 16,
    // so the whole box lies within the disc.
    const double p = radius * 1.15;
    Pictogram::draw(cr, kind, (w - p) / 2, 4 + radius - p / 2, p, p, palette::white);
  };
}

}  // namespace

// Stems must stay distinct across all four groups, because writeImages in main.cpp stops when two
// listed pictures map to the same file stem.
void TripImages::addTo(ImageList& list) {
  addTripPage(list);
  addPlanRows(list);
  addNearby(list);
  addPlanMapMarkers(list);
}

void TripImages::addTripPage(ImageList& list) {
  addImage(list, "daocheng_dingwei.png", 30, 30,
           "trip page: point-sheet button of each row; nearby point panel button \"周边快查\"",
           Recipes::glyph(K::Crosshair, palette::brand, 0.72));
  addImage(list, "guided", 30, 30, "nearby point panel: button \"导乘\"", Recipes::glyph(K::Trip, palette::brand, 0.75));
  addImage(list, "inputBg.png", 220, 30, "trip page: background of the voice button and field of each row",
           Recipes::bordered(palette::white, palette::lightGrey, 5));
  // Both star pictures share size and glyph scale, and differ only in kind and colour, so changing
  // one alone would make the star jump when it is toggled.
  addImage(list, "favorites_gray.png", 30, 30, "trip page: favourite-station star (not a favourite)",
           Recipes::glyph(K::StarOutline, palette::lightGrey, 0.68));
  addImage(list, "favorites_red.png", 30, 30, "trip page: favourite-station star (a favourite)",
           Recipes::glyph(K::Star, palette::red, 0.68));
  addImage(list, "qiehuan.png", 40, 40, "trip page: swap start and end", Recipes::glyph(K::SwapVertical, palette::brand, 0.6));
  addImage(list, "qiehuan_h.png", 40, 40, "trip page: swap start and end, pressed",
           Recipes::disc(palette::line, K::SwapVertical, palette::brandDark, 0.6));
}

void TripImages::addPlanRows(ImageList& list) {
  addImage(list, "bus.png", 10, 13, "plan list row: before the stop count", Recipes::glyph(K::Bus, palette::brand, 1.0));
  addImage(list, "buxing.png", 10, 13, "plan list row: before the walking distance; plan step view walking step",
           Recipes::glyph(K::Walk, palette::green, 1.0));
  addImage(list, "end.png", 10, 13, "plan list row: before the length", Recipes::glyph(K::Flag, palette::red, 1.0));
  addImage(list, "arrow.png", 15, 14, "list rows: disclosure chevron (plans, stations, news, feedback, lost and found)",
           Recipes::glyph(K::ChevronRight, palette::lightGrey, 0.95));
  // The fill is laid on at 12 percent alpha, giving the open title a faint tint, while the bottom
  // line keeps its own colour.
  addImage(list, "cx_list_bg1.png", 320, 48, "plan accordion: title of the open plan",
           rowWithBottomLine(palette::brand.withAlpha(0.12)));
  addImage(list, "cx_list_bg2.png", 320, 48, "plan accordion: title of a closed plan", rowWithBottomLine(palette::white));
  addImage(list, "tab_bg_buslist.png", 320, 40, "plan detail pager: tab strip background", rowWithBottomLine(palette::white));
  addImage(list, "vforward.png", 10, 40, "plan step view: route line (stretched vertically)", dashedRouteLine());
  addImage(list, "gongjiao.png", 20, 16, "plan step view: bus step icon", Recipes::glyph(K::Bus, palette::brand, 1.0));
}

void TripImages::addNearby(ImageList& list) {
  // Row 1 differs from the other rows by colour alone; the shared shape and size keep the row
  // number in the same place on both.
  addImage(list, "zhoubian_place1.png", 20, 30, "nearby result rows: place marker under the row number",
           numberPin(palette::brand));
  addImage(list, "zhoubian_place2.png", 20, 30, "nearby result rows: marker of row 1", numberPin(palette::red));
  addImage(list, "result_btn.png", 45, 44, "nearby page: result list button", Recipes::glyph(K::List, palette::text, 0.42));
  addImage(list, "history_btn.png", 45, 44, "nearby page: history button",
           Recipes::glyph(K::History, palette::text, 0.46));
  addImage(list, "position_btn.png", 30, 30, "nearby page: own-position button on the top bar",
           Recipes::glyph(K::Crosshair, palette::white, 0.72));
  addImage(list, "export_btn.png", 30, 30, "nearby page: export button on the top bar; tips icon",
           Recipes::disc(palette::white, K::Filter, palette::brand, 0.56));
  addImage(list, "hotel", 16, 21, "nearby page: point panel icon", Recipes::pinMarker(palette::red, ""));
  // Paints the same as rowWithBottomLine(palette::white): at height 45 the line covers y 44 to 45.
  addImage(list, "naverBar_bg.png", 320, 45, "nearby category panel: bar image",
           [](cairo_t* cr, double w, double h) {
             palette::white.use(cr);
             cairo_paint(cr);
             palette::line.use(cr);
             cairo_rectangle(cr, 0, h - 1, w, 1);
             cairo_fill(cr);
           });
  addImage(list, "myplace_fw_bg.png", 80, 25, "nearby category panel: radius button background",
           Recipes::bordered(palette::white, palette::lightGrey, 4));
  addImage(list, "myplace_arrow.png", 13, 8, "nearby category panel: arrow of the radius button",
           [](cairo_t* cr, double w, double h) {
             palette::grey.use(cr);
             // A triangle pointing down, one unit inside the edges: at 13 by 8 its corners are (1,
             // 1), (12, 1) and (6.5, 7).
             cairo_move_to(cr, 1, 1);
             cairo_line_to(cr, w - 1, 1);
             cairo_line_to(cr, w / 2, h - 1);
             cairo_close_path(cr);
             cairo_fill(cr);
           });
  addImage(list, "myplace_search_bg.png", 45, 25, "nearby category panel: \"搜索\" button background",
           Recipes::bordered(palette::white, palette::lightGrey, 4));
  struct Category { const char* stem; const char* title; Colour colour; K kind; };
  // The title goes only into the usage text and is not painted. The stems do not follow number
  // order, so match a row by its stem and not by its position.
  const Category categories[] = {
      {"map_tc_icon005.png", "公交站点", Colour::rgb(153, 112, 168), K::Bus},
      {"map_tc_icon006.png", "IC卡充值点", Colour::rgb(216, 170, 84), K::Card},
      {"map_tc_icon001.png", "美食", Colour::rgb(226, 98, 89), K::Food},
      {"map_tc_icon002.png", "住宿", Colour::rgb(78, 93, 150), K::Bed},
      {"map_tc_icon003.png", "银行", Colour::rgb(52, 156, 193), K::Bank},
      {"map_tc_icon004.png", "休闲娱乐", Colour::rgb(159, 128, 84), K::Music},
  };
  for (const Category& c : categories) {
    // The std::string comes first because two C strings cannot be joined with +.
    addImage(list, c.stem, 75, 65, std::string("nearby category panel button \"") + c.title + "\" (title under the icon)",
             categoryIcon(c.colour, c.kind));
  }
}

// The two ends of the route are pins told apart by colour and character, while walking, bus and
// rail are discs told apart by colour and pictogram.
void TripImages::addPlanMapMarkers(ImageList& list) {
  addImage(list, "icon_nav_walk", 20, 20, "plan map: walking mark (turned by its angle)",
           Recipes::disc(palette::green, K::Walk, palette::white, 0.62));
  addImage(list, "mapapi.bundle/images/icon_nav_start.png", 24, 34, "plan map: start mark (map kit bundle image)",
           Recipes::pinMarker(palette::green, "起"));
  addImage(list, "mapapi.bundle/images/icon_nav_end.png", 24, 34, "plan map: end mark (map kit bundle image)",
           Recipes::pinMarker(palette::red, "终"));
  addImage(list, "mapapi.bundle/images/icon_nav_bus.png", 22, 22, "plan map: bus step mark (map kit bundle image)",
           Recipes::disc(palette::brand, K::Bus, palette::white, 0.6));
  addImage(list, "mapapi.bundle/images/icon_nav_rail.png", 22, 22, "plan map: rail step mark (map kit bundle image)",
           Recipes::disc(palette::purple, K::Rail, palette::white, 0.6));
}
