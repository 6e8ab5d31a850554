/*
 * Adds the splash, guide, carousel, home page and QR pictures to an image list, with each
 * picture's drawing held in a Paint callback. The callbacks run later, once per scale, and work in
 * points. Later calls paint over earlier ones, so the drawing goes from background to foreground.
 * The skyline and the logo are shared between pictures, so a change to either shows in more than
 * one place.
 */
#include "HomeImages.h"

#include "QrSymbol.h"
#include "Recipes.h"
#include "Shapes.h"
#include "TextPainter.h"

#include <algorithm>
#include <string>

namespace {

using K = Pictogram::Kind;

// A row of simple buildings along the bottom edge, for the large backgrounds.
void skyline(cairo_t* cr, double w, double baseY, double scale, Colour colour) {
  // Each pair is the left edge as a fraction of the width and the height as a multiple of scale.
  // The largest multiple is 1.1, so a scale of 80 gives a tallest block of 88 points.
  const double blocks[][2] = {{0.0, 0.5}, {0.07, 0.8}, {0.14, 0.6}, {0.2, 1.0}, {0.27, 0.7}, {0.35, 0.45},
                              {0.42, 0.9}, {0.5, 0.65}, {0.58, 1.1}, {0.65, 0.55}, {0.72, 0.85}, {0.8, 0.6},
                              {0.87, 0.95}, {0.94, 0.5}};
  colour.use(cr);
  for (const auto& block : blocks) {
    const double height = block[1] * scale;
    cairo_rectangle(cr, block[0] * w, baseY - height, w * 0.065, height);
  }
  cairo_rectangle(cr, 0, baseY, w, 4);
  // The blocks and the ground strip are filled as one path. The blocks at 0.14 and 0.2, each 0.065
  // wide, overlap slightly; filled one by one in a translucent colour, the overlap would come out
  // darker.
  cairo_fill(cr);
}

// The measures are fractions of size, so the mark looks the same at 72 and 80 points. At 80 the
// bus box is 48 wide and starts 16 in.
void logo(cairo_t* cr, double x, double y, double size) {
  Shapes::fillRoundedRect(cr, x, y, size, size, size * 0.22, palette::brand);
  Shapes::fillCircle(cr, x + size * 0.78, y + size * 0.22, size * 0.1, palette::orange);
  const double p = size * 0.6;
  Pictogram::draw(cr, K::Bus, x + (size - p) / 2, y + size * 0.22, p, p, palette::white);
}

Paint splashPicture() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::verticalGradient(cr, 0, 0, w, h, palette::brand, palette::brandDark);
    Shapes::fillCircle(cr, w * 0.85, h * 0.12, 90, palette::white.withAlpha(0.06));
    Shapes::fillCircle(cr, w * 0.1, h * 0.3, 60, palette::white.withAlpha(0.05));
    TextPainter::centred(cr, "掌上公交", 0, h * 0.52, w, 40, 32, palette::white);
    TextPainter::centred(cr, "实时公交 · 到站提醒 · 换乘导乘", 0, h * 0.52 + 48, w, 20, 14, palette::white.withAlpha(0.85),
                         false);
    skyline(cr, w, h - 70, 80, palette::white.withAlpha(0.12));
    Pictogram::draw(cr, K::BusSide, w * 0.3, h - 110, 80, 48, palette::white.withAlpha(0.9));
  };
}

Paint guidePicture() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::verticalGradient(cr, 0, 0, w, h, palette::white, palette::pageGrey);
    logo(cr, (w - 72) / 2, 70, 72);
    TextPainter::centred(cr, "欢迎使用掌上公交", 0, 160, w, 30, 22, palette::text);
    struct Feature { const char* title; const char* text; Colour colour; K kind; };
    const Feature features[] = {
        {"实时公交", "车辆位置与到站预测，每几秒刷新", palette::brand, K::Bus},
        {"到站提醒", "车辆临近时以声音和震动提醒", palette::orange, K::Alarm},
        {"换乘导乘", "三种策略规划公交出行方案", palette::green, K::Trip},
        {"周边查询", "站点、充值点、自行车租赁点", palette::blue, K::Nearby},
    };
    // Rows start at 230, 296, 362 and 428. A fifth would start at 494 and run into the skyline,
    // whose tallest block reaches up to 548 - 55 = 493.
    double y = 230;
    for (const Feature& f : features) {
      cairo_save(cr);
      // The tile is given a size but no position, so the origin is moved to the row; the restore
      // below brings back page coordinates for the texts.
      cairo_translate(cr, 40, y);
      Recipes::tile(f.colour, f.kind)(cr, 44, 44);
      cairo_restore(cr);
      TextPainter::leftAligned(cr, f.title, 100, y, 190, 22, 16, palette::text);
      TextPainter::leftAligned(cr, f.text, 100, y + 24, 190, 18, 11, palette::grey, false);
      y += 66;
    }
    skyline(cr, w, h - 20, 50, palette::brand.withAlpha(0.12));
  };
}

Paint carouselPicture(Colour colour, K kind, const std::string& title, const std::string& subtitle) {
  // Copies the strings as well: the references may point to temporaries that are gone when the
  // callback runs.
  return [=](cairo_t* cr, double w, double h) {
    colour.use(cr);
    cairo_paint(cr);
    Shapes::fillCircle(cr, w * 0.78, h * 0.5, 70, palette::white.withAlpha(0.1));
    Shapes::fillCircle(cr, w * 0.95, h * 0.1, 40, palette::white.withAlpha(0.08));
    TextPainter::centred(cr, title, 16, h * 0.22, w * 0.55, 34, 22, palette::white);
    TextPainter::centred(cr, subtitle, 16, h * 0.22 + 38, w * 0.55, 22, 12, palette::white.withAlpha(0.85), false);
    // Wide pictograms get a larger box, 100.8 instead of 84. Centred at x = 249.6 of 320 it starts
    // at 199.2, still clear of the text box that ends at 192.
    const double p = 84 * (Pictogram::aspect(kind) > 1 ? 1.2 : 1.0);
    Pictogram::draw(cr, kind, w * 0.78 - p / 2, (h - p) / 2, p, p, palette::white);
  };
}

Paint homeBottomPicture() {
  return [](cairo_t* cr, double w, double h) {
    palette::pageGrey.use(cr);
    cairo_paint(cr);
    // The skyline's 4 point ground strip runs from 104 to 108, exactly where the road begins (144
    // - 36).
    skyline(cr, w, h - 40, 60, palette::brand.withAlpha(0.14));
    Colour::rgb(210, 214, 218).use(cr);
    cairo_rectangle(cr, 0, h - 36, w, 36);
    cairo_fill(cr);
    palette::white.use(cr);
    // Dashes of 20 points every 40 from x = 10: at 320 wide there are eight, the last ending at
    // 310, so both margins are 10.
    for (double x = 10; x < w; x += 40) cairo_rectangle(cr, x, h - 19, 20, 2);
    cairo_fill(cr);
    Pictogram::draw(cr, K::BusSide, w * 0.55, h - 66, 80, 48, palette::brand);
  };
}

// The symbol of the address with the operator's mark over its centre (the
// symbol's error correction reads through it).
Paint qrPicture(const std::string& address, Colour accent, K markKind) {
  return [=](cairo_t* cr, double w, double h) {
    QrSymbol(address).draw(cr, 0, 0, std::min(w, h));
    // For 200 points the mark is 40 and the white patch 46, a 3 point rim. A bigger mark hides
    // more of the symbol and may make it unreadable. Centring the mark on the symbol relies on a
    // square picture.
    const double markSize = w * 0.2;
    Shapes::fillRoundedRect(cr, (w - markSize) / 2 - 3, (h - markSize) / 2 - 3, markSize + 6, markSize + 6, 6,
                            palette::white);
    cairo_save(cr);
    cairo_translate(cr, (w - markSize) / 2, (h - markSize) / 2);
    Recipes::tile(accent, markKind)(cr, markSize, markSize);
    cairo_restore(cr);
  };
}

}  // namespace

void HomeImages::addTo(ImageList& list) {
  addSplashAndLogo(list);
  addCarousel(list);
  addEntryGrid(list);
  addQrPictures(list);
}

void HomeImages::addSplashAndLogo(ImageList& list) {
  addImage(list, "splash_picture", 320, 568,
           "splash page: full-screen picture (ivAdvertise); leaves the upper middle free for the logo", splashPicture());
  addImage(list, "AppLogo", 80, 80, "application logo: about page (80x80 at 120,15); splash page logo (ivLogo)",
           [](cairo_t* cr, double w, double) { logo(cr, 0, 0, w); });
  addImage(list, "01_引导界面", 320, 568, "version page: guide picture (the page names it \"01_引导界面.jpg\")",
           guidePicture());
}

void HomeImages::addCarousel(ImageList& list) {
  addImage(list, "index01", 320, 125, "home page carousel picture 1 (HomeADCount >= 1)",
           carouselPicture(palette::brand, K::BusSide, "实时公交", "车辆到站 随时掌握"));
  addImage(list, "index02", 320, 125, "home page carousel picture 2 (HomeADCount >= 2)",
           carouselPicture(palette::orange, K::Trip, "换乘导乘", "三种方案 出行更便捷"));
  addImage(list, "index03", 320, 125, "home page carousel picture 3 (HomeADCount >= 3)",
           carouselPicture(palette::indigo, K::Alarm, "到站提醒", "声音震动 不再错过"));
  addImage(list, "home_bottom", 320, 144, "home page bottomView picture (stretched from y 360 to the bottom)",
           homeBottomPicture());
}

void HomeImages::addEntryGrid(ImageList& list) {
  // The tag names the file, as in home_entry_100, and the caption goes both into the picture and
  // the usage text.
  struct Entry { int tag; const char* caption; Colour colour; K kind; };
  const Entry entries[] = {
      {100, "线路查询", palette::brand, K::Route},   {101, "站点查询", palette::blue, K::Station},
      {102, "车辆查询", palette::green, K::Bus},     {103, "导乘", palette::orange, K::Trip},
      {104, "周边", palette::pink, K::Nearby},       {105, "资讯信息", palette::indigo, K::News},
      {106, "我的收藏", palette::yellow, K::Star},   {107, "失物招领", palette::brown, K::Box},
      {108, "意见反馈", palette::purple, K::Bubble}, {109, "定制班车", Colour::rgb(0, 159, 162), K::BusSide},
      {110, "系统设置", palette::grey, K::Gear},     {111, "二维码", palette::text, K::QrMark},
      {112, "节日专题", palette::red, K::Lantern},
  };
  for (const Entry& e : entries) {
    std::string usage = "home grid entry " + std::to_string(e.tag) + ": " + e.caption;
    if (e.tag == 111) usage += " (btnQRCode/ivQRCode, shown when ShowQRCode is 1)";
    if (e.tag == 112) usage += " (btnJie/ivJie, the festival entry)";
    addImage(list, "home_entry_" + std::to_string(e.tag), 70, 70, usage, Recipes::captionTile(e.colour, e.kind, e.caption));
  }
}

// The same constant feeds the usage text and the symbol, so the index cannot name a different
// address from the one encoded.
void HomeImages::addQrPictures(ImageList& list) {
  addImage(list, "AppQRCode", 200, 200,
           std::string("QR picture page, kind 0 \"二维码下载\" (download picture): QR code of ") + kDownloadAddress,
           qrPicture(kDownloadAddress, palette::brand, K::Bus));
  addImage(list, "WXQRCode", 200, 200,
           std::string("QR picture page, kind 1 \"Tavelo公众号\" (public account picture): QR code of ") +
               kPublicAccountAddress,
           qrPicture(kPublicAccountAddress, palette::green, K::Bubble));
}
