/*
 * Registers pictures in the caller's list, pairing a file name and a size in points with a paint.
 * Nothing is drawn here: the paints run later, when the list's user calls them with a context.
 * Recipes supplies most looks, and the local helpers build those that need two states, a title
 * over a fill, or a shared placeholder. Entries are appended group by group, so the order of calls
 * is the order in the list.
 */
#include "ServiceImages.h"

#include "Recipes.h"
#include "Shapes.h"
#include "TextPainter.h"

#include <algorithm>
#include <string>

namespace {

using K = Pictogram::Kind;

Paint checkBox(bool on) {
  return [=](cairo_t* cr, double w, double h) {
    // The side is fixed rather than scaled: in a 40 by 40 picture it leaves a margin of 9 all
    // round. The tick is inset by 3 and so measures 16.
    const double side = 22, x = (w - side) / 2, y = (h - side) / 2;
    if (on) {
      Shapes::fillRoundedRect(cr, x, y, side, side, 5, palette::brand);
      Pictogram::draw(cr, K::Check, x + 3, y + 3, side - 6, side - 6, palette::white);
    } else {
      cairo_translate(cr, x, y);
      // The border is drawn inside the 22 unit side, so the box has the same outer size on and
      // off.
      Shapes::borderedRoundedRect(cr, 0, 0, side, side, 5, palette::white, palette::lightGrey, 1.5);
    }
  };
}

Paint titledButton(const std::string& title) {
  // The fill must come first, or it would cover the title. The title is captured by value because
  // the paint outlives this call's argument.
  return Recipes::layered({Recipes::solid(palette::brand, 5), [=](cairo_t* cr, double w, double h) {
                             TextPainter::centred(cr, title, 0, 0, w, h, 16, palette::white);
                           }});
}

Paint smallPicture() {
  return [](cairo_t* cr, double w, double h) {
    Shapes::fillRoundedRect(cr, 0, 0, w, h, 4, Colour::rgb(236, 238, 240));
    // For a 100 by 80 box the pictogram measures 40 and sits at (30, 20).
    const double p = std::min(w, h) * 0.5;
    Pictogram::draw(cr, K::Picture, (w - p) / 2, (h - p) / 2, p, p, palette::lightGrey);
  };
}

}  // namespace

void ServiceImages::addTo(ImageList& list) {
  addNewsAndTips(list);
  addFormsAndSettings(list);
  addPlaceholders(list);
}

void ServiceImages::addNewsAndTips(ImageList& list) {
  // The three badges in this group share one size and font size, and differ in text and colour.
  addImage(list, "new.png", 27, 13, "news list: unread marker", Recipes::badge(palette::red, "NEW", palette::white, 8));
  addImage(list, "station.png", 20, 20, "tips icon: electronic station board", Recipes::glyph(K::Station, palette::brand, 0.9));
  addImage(list, "slide.png", 20, 20, "tips icon: swipe left or right", Recipes::glyph(K::Slide, palette::brand, 0.95));
  addImage(list, "lingqu.png", 27, 13, "lost-and-found row: collected", Recipes::badge(palette::green, "已领", palette::white, 8));
  addImage(list, "weiqu.png", 27, 13, "lost-and-found row: not collected",
           Recipes::badge(palette::orange, "未领", palette::white, 8));
}

void ServiceImages::addFormsAndSettings(ImageList& list) {
  // Carries no text, unlike bus_submit.png below; both use the same fill and corner radius, so
  // change them together to keep the buttons alike.
  addImage(list, "search_btn.png", 280, 36, "second feedback page: submit button background",
           Recipes::solid(palette::brand, 5));
  addImage(list, "check_true.png", 40, 40, "settings page: check box on", checkBox(true));
  addImage(list, "check_false.png", 40, 40, "settings page: check box off", checkBox(false));
  addImage(list, "bus_rili.png", 20, 20, "charter request form: date row icon", Recipes::glyph(K::Calendar, palette::brand, 0.9));
  // A share of 0.8 makes this arrow 16 points in its 20 point picture, against 18 for the calendar
  // above.
  addImage(list, "bus_dropdown.png", 20, 20, "charter request form: vehicle type row icon",
           Recipes::glyph(K::ChevronDown, palette::grey, 0.8));
  addImage(list, "bus_submit.png", 280, 40, "charter request form: submit button (the text is part of the picture)",
           titledButton("提交需求"));
}

void ServiceImages::addPlaceholders(ImageList& list) {
  // Two names with one look: a change in smallPicture alters both files.
  addImage(list, "placeholder.png", 100, 80, "ad list row: picture placeholder while loading", smallPicture());
  addImage(list, "image_no.png", 100, 80, "charter vehicle types row: picture placeholder", smallPicture());
}
