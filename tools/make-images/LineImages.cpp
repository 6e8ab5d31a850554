/*
 * Builds the ImageList entries for the bus pages: each entry has a name, a size, a line saying
 * where the picture is used and a Paint that draws it. The helpers at the top return Paint
 * closures over a cairo context and the picture's width and height, so nothing is drawn while the
 * list is being filled. addTo runs the page groups in turn on the one list they share, and no
 * group reads what another has added. Simple pictures take their Paint straight from Recipes, and
 * the helpers cover the shapes that are particular to these pages.
 */
#include "LineImages.h"

#include "Recipes.h"
#include "Shapes.h"
#include "TextPainter.h"

#include <algorithm>
#include <string>

namespace {

using K = Pictogram::Kind;

// The fill covers the whole surface first and the line goes over it, inside the height: a 40 high
// row has its line from y 39 to 40. A translucent fill stays translucent, since nothing opaque is
// laid beneath it.
Paint rowWithBottomLine(Colour fill) {
  return [=](cairo_t* cr, double w, double h) {
    fill.use(cr);
    cairo_paint(cr);
    palette::line.use(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    cairo_fill(cr);
  };
}

// The closure holds its own copy of the caption, because the copy capture takes the string and not
// the reference. That matters as the Paint runs after the caller's temporary string is gone. An
// empty caption leaves the picture symbol alone.
Paint placeholderPicture(const std::string& caption) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::fillRoundedRect(cr, 0, 0, w, h, 6, Colour::rgb(236, 238, 240));
    const double p = std::min(w, h) * 0.34;
    // The symbol is centred at 42% of the height to leave room for the caption at 68%. In a 300 x
    // 250 picture p is 85, so the symbol spans y 62.5 to 147.5 and the caption band starts at y
    // 170.
    Pictogram::draw(cr, K::Picture, (w - p) / 2, h * 0.42 - p / 2, p, p, palette::lightGrey);
    if (!caption.empty()) TextPainter::centred(cr, caption, 0, h * 0.68, w, 24, 14, palette::grey, false);
  };
}

Paint vehiclePhoto() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::verticalGradient(cr, 0, 0, w, h * 0.7, Colour::rgb(196, 222, 236), Colour::rgb(232, 240, 245));
    Colour::rgb(160, 166, 172).use(cr);
    cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
    cairo_fill(cr);
    // The box is wider than the bus needs, so its height sets the size. At 300 x 250 the box is
    // 228 x 120, the bus becomes 200 wide and 120 high from y 75, and its wheels end at y 182,
    // just below the top of the road at y 175.
    Pictogram::draw(cr, K::BusSide, w * 0.12, h * 0.3, w * 0.76, h * 0.48, palette::brand.withAlpha(0.75));
  };
}

// Folding header of a line's station: a numbered disc at the left, a chevron at the right.
Paint stationHeader(Colour badge, K chevron) {
  // The disc has a fixed place, x 11 to 35, and is left blank here. Only the chevron and the
  // bottom line depend on the width, so a wider header keeps the disc where it is.
  return [=](cairo_t* cr, double w, double h) {
    Shapes::fillCircle(cr, 23, h / 2, 12, badge);
    Pictogram::draw(cr, chevron, w - 26, (h - 14) / 2, 14, 14, palette::lightGrey);
    palette::line.use(cr);
    cairo_rectangle(cr, 0, h - 0.5, w, 0.5);
    cairo_fill(cr);
  };
}

// Only the chevron is painted. The rest stays transparent, so the row's own background shows
// through.
Paint chevronAtRight(K chevron) {
  return [=](cairo_t* cr, double w, double h) {
    Pictogram::draw(cr, chevron, w - 28, (h - 14) / 2, 14, 14, palette::grey);
  };
}

// A side-view bus; a last-vehicle marker carries a small "末" badge.
Paint busMarker(Colour colour, bool lastVehicle) {
  return [=](cairo_t* cr, double w, double h) {
    // The bus gives up 30% of the width to make room for the badge. In a 30 x 16 marker it gets
    // 21, while the badge is 11.52 square and starts at x 18.48. The two overlap slightly, and the
    // badge is drawn last to stay on top.
    const double busWidth = lastVehicle ? w * 0.7 : w;
    Pictogram::draw(cr, K::BusSide, 0, 0, busWidth, h, colour);
    if (!lastVehicle) return;
    const double side = h * 0.72;
    Shapes::fillRoundedRect(cr, w - side, 0, side, side, 2, colour);
    TextPainter::centred(cr, "末", w - side, 0, side, side, side * 0.8, palette::white);
  };
}

Paint card(Colour border) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::borderedRoundedRect(cr, 0, 0, w, h, 6, palette::white, border, 1);
  };
}

// Lines run along the top and right edges only, so buttons placed side by side get one divider
// between them and not two. The icon takes x 3 to 17, and no title is drawn.
Paint panelButton(K kind, Colour fill, Colour iconColour) {
  return [=](cairo_t* cr, double w, double h) {
    fill.use(cr);
    cairo_paint(cr);
    palette::line.use(cr);
    // Both strips go into one path with a single fill, so the corner where they cross is painted
    // once and would not turn darker with a translucent line colour.
    cairo_rectangle(cr, 0, 0, w, 0.5);
    cairo_rectangle(cr, w - 0.5, 0, 0.5, h);
    cairo_fill(cr);
    Pictogram::draw(cr, kind, 3, (h - 14) / 2, 14, 14, iconColour);
  };
}

Paint reminderBackground() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::borderedRoundedRect(cr, 0, 0, w, h, 8, palette::white, palette::lightGrey, 1);
    // The title bar is a plain rectangle, so it is clipped to the panel's rounded outline; without
    // the clip its square corners would stick out at the top. The restore drops the clip again
    // before the text is drawn.
    cairo_save(cr);
    Shapes::roundedRect(cr, 0, 0, w, h, 8);
    cairo_clip(cr);
    palette::brand.use(cr);
    cairo_rectangle(cr, 0, 0, w, 22);
    cairo_fill(cr);
    cairo_restore(cr);
    TextPainter::centred(cr, "到站提醒", 0, 0, w, 22, 13, palette::white);
  };
}

// The fill is the only thing that varies, so the normal and pressed pictures keep the same border
// and chevron place.
Paint sheetButton(Colour fill) {
  return Recipes::layered({Recipes::bordered(fill, palette::lightGrey, 5), [](cairo_t* cr, double w, double h) {
                             Pictogram::draw(cr, K::ChevronDown, w - 22, (h - 12) / 2, 12, 12, palette::grey);
                           }});
}

// The inner closure copies the text for the same reason as placeholderPicture: it is used long
// after this call has returned.
Paint directionButton(const std::string& text, Colour fill) {
  return Recipes::layered({Recipes::bordered(fill, palette::lightGrey, 6), [=](cairo_t* cr, double w, double h) {
                             TextPainter::centred(cr, text, 0, 0, w, h, 13, palette::brand);
                           }});
}

Paint trafficButton(bool on) {
  return [=](cairo_t* cr, double w, double h) {
    Shapes::borderedRoundedRect(cr, 0, 0, w, h, 6, palette::white, palette::lightGrey, 1);
    // Everything is derived from the picture size. At 40 x 40 the body is 12.8 x 29.6 with its top
    // at y 5.2, and a corner radius of half its width rounds both ends fully.
    const double bodyW = w * 0.32, bodyH = h * 0.74;
    const double x = (w - bodyW) / 2, y = (h - bodyH) / 2;
    Shapes::fillRoundedRect(cr, x, y, bodyW, bodyH, bodyW / 2, on ? palette::text : palette::lightGrey);
    const Colour lights[] = {palette::red, palette::yellow, palette::green};
    for (int i = 0; i < 3; ++i) {
      const Colour light = on ? lights[i] : palette::white;
      // The lights sit at 20%, 50% and 80% of the body height. At 40 x 40 that is y 11.12, 20 and
      // 28.88 with radius 3.84, so the step of 8.88 leaves a gap between neighbours.
      Shapes::fillCircle(cr, w / 2, y + bodyH * (0.2 + i * 0.3), bodyW * 0.3, light);
    }
  };
}

// The width is left unnamed because the layout is fixed: the badge covers x 0 to 58 and the
// chevron x 60 to 76. A picture narrower than 76 would cut the chevron off.
Paint lineBadge() {
  return [](cairo_t* cr, double, double h) {
    Shapes::fillRoundedRect(cr, 0, 0, 58, h, 6, palette::brand);
    Pictogram::draw(cr, K::ChevronRight, 60, (h - 16) / 2, 16, 16, palette::brand);
  };
}

}  // namespace

void LineImages::addTo(ImageList& list) {
  addQueryHome(list);
  addLineDetail(list);
  addVehicleMarkers(list);
  addStationRows(list);
  addStationPanel(list);
  addReminder(list);
  addMapControls(list);
}

// Names appear with and without ".png" because they are written as the pages use them.
// ImageWriter::fileStem reduces both spellings to one stem, so "search" and "search.png" must not
// stand for two different pictures.
void LineImages::addQueryHome(ImageList& list) {
  addImage(list, "search", 30, 30, "search button: bus query home; nearby page place field",
           Recipes::glyph(K::Magnifier, palette::grey, 0.62));
  addImage(list, "voice_btn.png", 30, 30, "voice input button: bus query home; trip page rows",
           Recipes::glyph(K::Mic, palette::brand, 0.68));
  addImage(list, "erweima.png", 30, 30, "bus query home: QR scan button", Recipes::glyph(K::QrMark, palette::brand, 0.66));
  addImage(list, "input_bg.png", 300, 30, "text field background: bus query home, nearby category panel, nearby page",
           Recipes::bordered(palette::white, palette::lightGrey, 5));
  addImage(list, "btn_bg.png", 140, 30,
           "brand button background / tab underline and focus bar (query button, submit buttons, settings values)",
           Recipes::solid(palette::brand, 4));
  addImage(list, "map_list_bg_h.png", 302, 40, "completion list row background (bus query home, trip page)",
           rowWithBottomLine(palette::white));
  addImage(list, "map_list_bg.png", 302, 40, "selected row background of the feedback row (never visible)",
           rowWithBottomLine(palette::brand.withAlpha(0.1)));
}

void LineImages::addLineDetail(ImageList& list) {
  // The brand strip is a second layer over the bordered box, 2 high along the full width: y 28 to
  // 30 in this picture.
  addImage(list, "tab_bg1.png", 300, 30, "line detail page: direction tab strip of a circular line",
           Recipes::layered({Recipes::bordered(palette::white, palette::brand, 4), [](cairo_t* cr, double w, double h) {
                               palette::brand.use(cr);
                               cairo_rectangle(cr, 0, h - 2, w, 2);
                               cairo_fill(cr);
                             }}));
  // This picture and nopic.png share size, caption and recipe, so they look the same. They are
  // separate entries because two pages ask for them by different names, and a changed look has to
  // be made in both calls.
  addImage(list, "noImage3.png", 300, 250, "line detail page: vehicle photo overlay when the service has no photo",
           placeholderPicture("暂无图片"));
  addImage(list, "abcd", 300, 250, "line detail page: vehicle photo overlay, shown before the photo loads",
           vehiclePhoto());
  addImage(list, "nopic.png", 300, 250, "vehicle photo page: placeholder and no-photo picture",
           placeholderPicture("暂无图片"));
  // Closed and open headers differ in disc colour and chevron direction alone. Their equal size
  // lets a page swap one for the other without moving anything.
  addImage(list, "org_shouqi.png", 320, 35, "line station header (closed): number disc and chevron",
           stationHeader(palette::orange, K::ChevronRight));
  addImage(list, "lv_zhankai2.png", 320, 35, "line station header (open): number disc and chevron",
           stationHeader(palette::green, K::ChevronDown));
  addImage(list, "lv_zhankai.png", 320, 35, "older station row background, open look",
           stationHeader(palette::green, K::ChevronDown));
}

void LineImages::addVehicleMarkers(ImageList& list) {
  addImage(list, "bus_greed.png", 30, 16, "line station header: vehicles that left the station",
           busMarker(palette::green, false));
  addImage(list, "bus_red.png", 30, 16, "line station header: vehicles at the station", busMarker(palette::red, false));
  // The last-vehicle markers keep the 30 x 16 size of the ordinary ones, so the bus itself is
  // drawn smaller to fit the badge.
  addImage(list, "last_bus_greed_1.png", 30, 16, "line station header: last-vehicle marker (BusType 1)",
           busMarker(palette::green, true));
  addImage(list, "last_bus_red_1.png", 30, 16, "line station header: last-vehicle marker (BusType 2)",
           busMarker(palette::red, true));
  addImage(list, "icon_position.png", 20, 20, "vehicle block: where the vehicle is (station rows, panel, plan steps)",
           Recipes::glyph(K::Pin, palette::brand, 0.9));
  addImage(list, "icon_bus.png", 20, 20, "vehicle block: vehicle name", Recipes::glyph(K::Bus, palette::brand, 0.9));
  addImage(list, "icon_pai.png", 20, 20, "vehicle block: forecast / stops to go",
           Recipes::glyph(K::Station, palette::orange, 0.9));
  addImage(list, "icon_tobig.png", 20, 20, "station panel: vehicle photo button",
           Recipes::glyph(K::ZoomPhoto, palette::blue, 0.9));
}

void LineImages::addStationRows(ImageList& list) {
  addImage(list, "guanbi.png", 320, 35, "station page: line header (closed) chevron", chevronAtRight(K::ChevronRight));
  addImage(list, "dakai.png", 320, 35, "station page: line header (open) chevron", chevronAtRight(K::ChevronDown));
  // The corner radius of 6 is smaller than either cap, so stretching the picture leaves the
  // corners round.
  addImage(list, "daliebiao_bg.png", 320, 140,
           "station page open row background (stretched, caps 80/20); line-at-station row background",
           card(palette::line));
  addImage(list, "detail_line.png", 250, 2, "station page open row: separators", Recipes::hairline(palette::line));
  // A radius of 15 is half the height of 30, which turns both ends into half circles. The icons
  // are separate 22 x 22 pictures, so one background serves all three buttons.
  addImage(list, "beijing1.png", 90, 30, "station page open row: button background (到站提醒, 查看路线, 刷新)",
           Recipes::bordered(palette::white, palette::lightGrey, 15));
  addImage(list, "naozhong1.png", 22, 22, "station page open row: icon of \"到站提醒\"",
           Recipes::glyph(K::Alarm, palette::orange, 0.9));
  addImage(list, "ditu1.png", 22, 22, "station page open row: icon of \"查看路线\"", Recipes::glyph(K::Map, palette::green, 0.9));
  addImage(list, "shuaxin1.png", 22, 22, "station page open row: icon of \"刷新\"",
           Recipes::glyph(K::Refresh, palette::blue, 0.9));
  addImage(list, "xianlu_bg.png", 80, 38, "line-at-station row: badge behind the line name", lineBadge());
  addImage(list, "naozhong.png", 148, 30, "line-at-station row: \"到站提醒\" button background",
           Recipes::buttonWithIcon(palette::white, palette::lightGrey, K::Alarm, palette::orange));
  addImage(list, "diqiu.png", 148, 30, "line-at-station row: \"查看路线\" button background",
           Recipes::buttonWithIcon(palette::white, palette::lightGrey, K::Globe, palette::green));
}

void LineImages::addStationPanel(ImageList& list) {
  addImage(list, "xinxibeijing.png", 320, 220, "station panel of the line page: background (stretched, caps 80/20)",
           card(palette::line));
  const Colour normal = Colour::rgb(250, 250, 250), pressed = Colour::rgb(226, 232, 236);
  struct Button { int n; const char* title; K kind; };
  const Button buttons[] = {{1, "电子站牌", K::Station}, {2, "收藏本站", K::StarOutline}, {3, "刷新", K::Refresh},
                            {4, "到站提醒", K::Alarm},   {5, "附近", K::Nearby}};
  // Each row yields a normal and a pressed picture. For n = 3 these are gj_info_btn3.png and
  // gj_info_btn3_h.png, with the same symbol on a darker ground and in the brand colour when
  // pressed.
  for (const Button& b : buttons) {
    const std::string stem = "gj_info_btn" + std::to_string(b.n);
    // The first literal is made a std::string so that each + joins text; adding two literals
    // directly would not compile.
    const std::string usage = std::string("station panel button ") + std::to_string(b.n) + " \"" + b.title + "\"";
    addImage(list, stem + ".png", 64, 37, usage, panelButton(b.kind, normal, palette::grey));
    addImage(list, stem + "_h.png", 64, 37, usage + ", pressed", panelButton(b.kind, pressed, palette::brand));
  }
  // The red variants stand outside the loop as only buttons 2 and 4 have them. Button 2 also
  // changes from the outlined star to the filled one, and the pressed form of button 4 stays red
  // where the loop would use the brand colour.
  addImage(list, "gj_info_btn2_red.png", 64, 37, "station panel button 2 while the station is a favourite",
           panelButton(K::Star, normal, palette::red));
  addImage(list, "gj_info_btn4_red.png", 64, 37, "station panel button 4 while a reminder is set here",
           panelButton(K::Alarm, normal, palette::red));
  addImage(list, "gj_info_btn4_red_h.png", 64, 37, "station panel button 4 while a reminder is set here, pressed",
           panelButton(K::Alarm, pressed, palette::red));
}

void LineImages::addReminder(ImageList& list) {
  addImage(list, "tixingbg.png", 310, 160, "arrival reminder panel: background", reminderBackground());
  addImage(list, "long-button.png", 140, 35, "arrival reminder panel: mode and stop buttons",
           sheetButton(palette::white));
  addImage(list, "long-button-h.png", 140, 35, "arrival reminder panel: mode and stop buttons, pressed",
           sheetButton(palette::line));
  addImage(list, "short-button.png", 140, 35, "arrival reminder panel: \"打开\" and \"取消\" buttons",
           Recipes::solid(palette::brand, 5));
  addImage(list, "short-button-h.png", 140, 35, "arrival reminder panel: \"打开\" and \"取消\" buttons, pressed",
           Recipes::solid(palette::brandDark, 5));
}

void LineImages::addMapControls(ImageList& list) {
  addImage(list, "begin_point", 20, 28, "map marker of the first station (line map); start row of a plan step view",
           Recipes::pinMarker(palette::green, "起"));
  addImage(list, "end_point", 20, 28, "map marker of the last station (line map); end row of a plan step view",
           Recipes::pinMarker(palette::red, "终"));
  addImage(list, "circle_blue", 14, 14, "line map: marker of the other stations", [](cairo_t* cr, double w, double h) {
    Shapes::fillCircle(cr, w / 2, h / 2, w / 2, palette::white);
    // The blue disc is 2.5 smaller in radius than the white one, which leaves a white rim. At 14 x
    // 14 the radii are 7 and 4.5.
    Shapes::fillCircle(cr, w / 2, h / 2, w / 2 - 2.5, palette::blue);
  });
  addImage(list, "carNow", 26, 26, "line map: live vehicle marker", [](cairo_t* cr, double w, double h) {
    Shapes::fillCircle(cr, w / 2, h / 2, w / 2, palette::white);
    // Recipes::disc gives back a Paint, which is called at once with the same context and size so
    // that it lands on top of the white disc.
    Recipes::disc(palette::orange, K::Bus, palette::white, 0.6)(cr, w, h);
  });
  addImage(list, "shangxing.png", 45, 44, "line map: direction button while \"上行\" is shown",
           directionButton("上行", palette::white));
  addImage(list, "xiaxing.png", 45, 44, "line map: direction button while \"下行\" is shown",
           directionButton("下行", palette::white));
  // The pressed picture shows the swap arrows and no direction text, so this one picture serves
  // both directions.
  addImage(list, "shangxing_h.png", 45, 44, "line map: direction button, pressed",
           Recipes::layered({Recipes::bordered(palette::line, palette::lightGrey, 6),
                             Recipes::glyph(K::SwapVertical, palette::brand, 0.5)}));
  // Background and symbol are separate pictures of the same 45 x 49 size, so a symbol laid over
  // the background is centred without any offset.
  addImage(list, "select_bg.png", 45, 49, "map button background (zoom, result, history buttons)",
           Recipes::bordered(palette::white, palette::lightGrey, 6));
  addImage(list, "unselect_bg.png", 45, 49, "map button background, pressed",
           Recipes::bordered(palette::line, palette::lightGrey, 6));
  addImage(list, "zoom_in.png", 45, 49, "map zoom-in button", Recipes::glyph(K::Plus, palette::text, 0.4));
  addImage(list, "zoom_in_h.png", 45, 49, "map zoom-in button, pressed", Recipes::glyph(K::Plus, palette::brand, 0.4));
  addImage(list, "zoom_out.png", 45, 49, "map zoom-out button", Recipes::glyph(K::Minus, palette::text, 0.4));
  addImage(list, "zoom_out_h.png", 45, 49, "map zoom-out button, pressed", Recipes::glyph(K::Minus, palette::brand, 0.4));
  addImage(list, "luKuangSelect", 40, 40, "line map: traffic button, traffic layer on", trafficButton(true));
  addImage(list, "luKuang.png", 40, 40, "line map: traffic button, traffic layer off", trafficButton(false));
  // The symbol is white on a transparent ground and can be seen only over something dark.
  addImage(list, "shuaxin.png", 25, 25, "single-vehicle page: refresh button on the dark time bar",
           Recipes::glyph(K::Refresh, palette::white, 0.9));
}
