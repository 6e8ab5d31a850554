/*
 * Lays out a row once, from a table of frames keyed by view tag, and afterwards only fills, hides
 * and moves those views as the row is reused. setCellInfo clips the vehicle list to two, and that
 * count decides which blocks show, how far the buttons move up and how tall the background is. The
 * buttons report from dictInfo_, not from the record given to setCellInfo, so a host has to set
 * both for the same line. Presses reach the host through a weak delegate.
 */
#include "EachBusInZhanDianCell.h"

#include <algorithm>
#include <array>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

struct Place {
  int tag;
  double x, y, width, height;
  ui::Rect frame() const { return {x, y, width, height}; }
};

// Every tagged view where the full layout (two vehicles) has it.
constexpr std::array<Place, 19> kLayout{{{41, 0, 5, 55, 34},
                                         {42, 100, 5, 90, 32},
                                         {43, 210, 5, 90, 32},
                                         {44, 10, 50, 20, 20},
                                         {45, 40, 50, 260, 20},
                                         {46, 10, 80, 20, 20},
                                         {47, 40, 80, 100, 20},
                                         {48, 150, 80, 20, 20},
                                         {49, 180, 80, 100, 20},
                                         {56, 10, 105, 300, 1},
                                         {50, 10, 110, 20, 20},
                                         {51, 40, 110, 260, 20},
                                         {52, 10, 140, 20, 20},
                                         {53, 40, 140, 100, 20},
                                         {54, 150, 140, 20, 20},
                                         {55, 180, 140, 100, 20},
                                         {58, 10, 170, 148, 30},
                                         {59, 160, 170, 148, 30},
                                         {57, 0, 210, 320, 1}}};

constexpr double kFullHeight = 210;
// The step between blocks in kLayout: the first starts at y 50, the second at 110, the buttons at
// 170. It must change together with those rows, or shortened rows would show gaps or overlaps.
constexpr double kVehicleBlockHeight = 60;

ui::Rect frameOf(int tag) {
  for (const Place& place : kLayout) {
    if (place.tag == tag) return place.frame();
  }
  // A tag missing from kLayout gets a default Rect, so a new tagged view needs its entry there.
  return {};
}

ui::Color textColor() { return ui::Color::rgb(68, 68, 68); }

// The hours and minutes of a "yyyy-MM-dd HH:mm:ss" text; a text of another
// form shows as it came.
std::string clockOf(const std::string& dateTime) {
  constexpr std::size_t kStart = 11;
  constexpr std::size_t kLength = 5;
  // The date and the space after it fill positions 0 to 10, so the five characters from 11 are
  // "06:30" when the time is 06:30:00. A text under 16 bytes cannot hold them and is returned
  // whole.
  if (dateTime.size() < kStart + kLength) return dateTime;
  const std::string clock = dateTime.substr(kStart, kLength);
  // Sizes count bytes, so a long Chinese text could be cut inside a character; a byte of 0x80 or
  // more in the cut returns the whole text. The cast matters where char is signed, since such a
  // byte would otherwise compare as negative and pass.
  const bool ascii =
      std::all_of(clock.begin(), clock.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? clock : dateTime;
}

}  // namespace

EachBusInZhanDianCell::EachBusInZhanDianCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, std::move(reuseIdentifier)) {
  setFrame({0, 0, 320, kFullHeight});
  setSelectionStyle(SelectionStyle::None);
  build();
}

EachBusInZhanDianCell::~EachBusInZhanDianCell() {
  reminderButton_->removeAllActions();
  lineButton_->removeAllActions();
}

double EachBusInZhanDianCell::heightFor(const StationRouteRecord& info) {
  // Clipped before the subtraction because 2 - shown is unsigned: five vehicles would wrap it to a
  // huge number. With one vehicle the height is 210 - 60 = 150.
  const std::size_t shown = std::min<std::size_t>(info.RealtimeInfoList.size(), 2);
  return kFullHeight - kVehicleBlockHeight * static_cast<double>(2 - shown);
}

void EachBusInZhanDianCell::build() {
  // The row's background stays behind every other view.
  background_ = addImage(kBackgroundTag, "daliebiao_bg.png");
  auto badge = std::make_shared<ui::ImageView>(ui::Image::named("xianlu_bg.png"));
  badge->setFrame({0, 5, 80, 38});
  contentView()->addSubview(badge);

  lineName_ = addLabel(kLineNameTag);
  lineName_->setTextColor(ui::Color::whiteColor());
  lineName_->setTextAlignment(ui::TextAlignment::Center);
  lineName_->setFont(ui::Font::boldSystem(16));
  firstTime_ = addLabel(kFirstTimeTag);
  lastTime_ = addLabel(kLastTimeTag);

  firstVehicle_ = addVehicleViews(44);
  secondVehicle_ = addVehicleViews(50);
  divider_ = addImage(kDividerTag, "list_line.png");
  reminderButton_ = addButton(kReminderButtonTag, kReminderTitle, "naozhong.png", 1);
  lineButton_ = addButton(kLineButtonTag, kLineTitle, "diqiu.png", 0);
}

// A vehicle block: position, name and stops, each with its icon.
EachBusInZhanDianCell::VehicleViews EachBusInZhanDianCell::addVehicleViews(int firstTag) {
  // Even offsets from firstTag are icons and odd ones labels, so 44 gives labels 45, 47 and 49;
  // these must match kLayout and the header's tag constants. The icons are kept only in all, which
  // lets a block be hidden whole.
  VehicleViews views;
  views.all.push_back(addImage(firstTag, "icon_position.png"));
  views.where = addLabel(firstTag + 1);
  views.all.push_back(views.where);
  views.all.push_back(addImage(firstTag + 2, "icon_bus.png"));
  views.name = addLabel(firstTag + 3);
  views.all.push_back(views.name);
  views.all.push_back(addImage(firstTag + 4, "icon_pai.png"));
  views.stops = addLabel(firstTag + 5);
  views.all.push_back(views.stops);
  return views;
}

std::shared_ptr<ui::ImageView> EachBusInZhanDianCell::addImage(int tag, const char* image) {
  auto view = std::make_shared<ui::ImageView>(ui::Image::named(image));
  view->setFrame(frameOf(tag));
  view->setTag(tag);
  contentView()->addSubview(view);
  return view;
}

std::shared_ptr<ui::Label> EachBusInZhanDianCell::addLabel(int tag) {
  auto label = std::make_shared<ui::Label>(frameOf(tag));
  label->setTag(tag);
  label->setBackgroundColor(ui::Color::clearColor());
  label->setTextColor(textColor());
  label->setFont(ui::Font::system(13));
  contentView()->addSubview(label);
  return label;
}

std::shared_ptr<ui::Button> EachBusInZhanDianCell::addButton(int tag, const char* title, const char* background,
                                                             double insetTop) {
  auto button = std::make_shared<ui::Button>(frameOf(tag));
  button->setTag(tag);
  button->setTitle(title);
  button->setTitleColor(textColor());
  button->setTitleFont(ui::Font::system(14));
  button->setBackgroundImage(ui::Image::named(background));
  button->setTitleEdgeInsets({insetTop, 35, 0, 0});
  // The row's destructor takes this action away again, so a button that
  // outlives its row calls nothing.
  button->addAction([this](ui::Control& sender) {
    if (auto* pressed = dynamic_cast<ui::Button*>(&sender)) btnPressed(*pressed);
  });
  contentView()->addSubview(button);
  return button;
}

void EachBusInZhanDianCell::setCellInfo(const StationRouteRecord& info) {
  lineName_->setText(info.RouteName);
  firstTime_->setText("早班：" + clockOf(info.FirstTime));
  lastTime_->setText("末班：" + clockOf(info.LastTime));

  const auto& vehicles = info.RealtimeInfoList;
  const std::size_t shown = std::min<std::size_t>(vehicles.size(), 2);
  // Undoes what an earlier use of the row hid. It has to come before showVehicleBlocks, whose
  // hiding it would otherwise cancel.
  cellShowAll();
  showVehicleBlocks(shown);
  placeButtonsUp(kVehicleBlockHeight * static_cast<double>(2 - shown));
  // kLayout gives the background a strip one point high at y 210; here it takes the row's whole
  // height.
  background_->setFrame({0, 0, 320, heightFor(info)});
  // The count guards the indexes; a block without a vehicle keeps its old text, but it is hidden.
  if (shown > 0) showVehicle(vehicles[0], firstVehicle_);
  if (shown > 1) showVehicle(vehicles[1], secondVehicle_);
}

void EachBusInZhanDianCell::showVehicle(const RealtimeBusRecord& vehicle, const VehicleViews& views) {
  views.where->setText(vehicle.ArriveStaName + "(" + vehicle.RunTime + "秒前 出发)");
  views.name->setText(vehicle.BusName);
  views.stops->setText("还有 " + vehicle.SpaceNum + " 站");
}

void EachBusInZhanDianCell::btnPressed(const ui::Button& button) {
  auto host = delegate_.lock();
  if (!host) return;
  // Matched by object rather than by tag or title, so a button that is not one of this row's two
  // does nothing.
  if (&button == lineButton_.get()) {
    host->ChaKanXianLu(dictInfo_.RouteID);
  } else if (&button == reminderButton_.get()) {
    host->daoZhanTiXing(dictInfo_.RouteID, dictInfo_.RouteName, dictInfo_.StationID);
  }
}

void EachBusInZhanDianCell::cellShowAll() {
  for (const auto& view : contentView()->subviews()) view->setHidden(false);
}

// The divider parts the two blocks, so it shows only with both.
void EachBusInZhanDianCell::showVehicleBlocks(std::size_t shown) {
  for (const auto& view : firstVehicle_.all) view->setHidden(shown < 1);
  for (const auto& view : secondVehicle_.all) view->setHidden(shown < 2);
  divider_->setHidden(shown < 2);
}

// The buttons sit under the last shown block: the full layout's place,
// moved up by the height of the blocks not shown.
void EachBusInZhanDianCell::placeButtonsUp(double points) {
  for (const auto& button : {reminderButton_, lineButton_}) {
    // Measured from kLayout and not from the present frame, so repeated calls do not add up. With
    // one vehicle points is 60 and the buttons go from y 170 to 110, ending 10 points above the
    // row's foot at 150.
    const ui::Rect full = frameOf(button->tag());
    button->setFrame({full.x(), full.y() - points, full.width(), full.height()});
  }
}
