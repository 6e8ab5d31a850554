/*
 * Builds the whole panel once, in the constructor: the icon, two text lines, two separator lines
 * and then two buttons, each added as a subview. The horizontal layout is worked out from the
 * width the frame has at that moment. Both buttons are also kept in members, and button() picks
 * between them by tag, so a caller needs no search through the subviews.
 */
#include "NearbyPointPanel.h"

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLineHeight = 20;
constexpr double kButtonsTop = 40;
constexpr double kButtonHeight = 30;
const ui::Color kLineColour = ui::Color::rgb(220, 220, 220);

std::shared_ptr<ui::Label> textLine(ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::system(12));
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

NearbyPointPanel::NearbyPointPanel(ui::Rect frame) : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  const double width = frame.width();
  auto icon = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 16, 21});
  icon->setImage(ui::Image::named("hotel"));
  addSubview(icon);
  title_ = textLine({30, 0, width - 40, kLineHeight});
  addSubview(title_);
  detail_ = textLine({30, kLineHeight, width - 40, kLineHeight});
  addSubview(detail_);
  addLines();
  addButtons();
}

void NearbyPointPanel::addLines() {
  const double width = frame().width();
  // The first line runs across the panel, the second down between the buttons. At a width of 320
  // they are x 8 to 312 at y 40, and x 160 from y 40 to 70.
  for (const ui::Rect line : {ui::Rect{8, kButtonsTop, width - 16, 1}, ui::Rect{width / 2, kButtonsTop, 1, 30}}) {
    auto view = std::make_shared<ui::View>(line);
    view->setBackgroundColor(kLineColour);
    addSubview(view);
  }
}

void NearbyPointPanel::addButtons() {
  const double half = frame().width() / 2;
  const struct {
    int tag;
    const char* title;
    const char* image;
    // The address of the member that receives this button. Without that store button() would
    // return null for the tag.
    std::shared_ptr<ui::Button>* kept;
  } buttons[] = {{kSearchButtonTag, "周边快查", "daocheng_dingwei", &searchButton_},
                 {kRouteButtonTag, "导乘", "guided", &routeButton_}};
  // Each button takes half the width: at 320 the first starts at 0 and the second at 160.
  double x = 0;
  for (const auto& each : buttons) {
    auto button = std::make_shared<ui::Button>(ui::Rect{x, kButtonsTop, half, kButtonHeight});
    button->setTag(each.tag);
    button->setTitle(each.title);
    button->setImage(ui::Image::named(each.image));
    button->setTitleColor(ui::Color::blackColor());
    button->setTitleFont(ui::Font::system(12));
    addSubview(button);
    *each.kept = button;
    x += half;
  }
}

std::shared_ptr<ui::Button> NearbyPointPanel::button(int tag) const {
  if (tag == kSearchButtonTag) return searchButton_;
  if (tag == kRouteButtonTag) return routeButton_;
  return nullptr;
}
