#include "EachBusInZhanDianCell.h"

#include <algorithm>
#include <array>

#include "RecordFields.h"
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
constexpr double kVehicleBlockHeight = 60;

ui::Rect frameOf(int tag) {
  for (const Place& place : kLayout) {
    if (place.tag == tag) return place.frame();
  }
  return {};
}

ui::Color textColor() { return ui::Color::rgb(68, 68, 68); }

std::size_t vehicleCount(const Json& info) { return RecordFields::list(info, "RealtimeInfoList").size(); }

// The hours and minutes of a "yyyy-MM-dd HH:mm:ss" text; a text of another
// form shows as it came.
std::string clockOf(const std::string& dateTime) {
  constexpr std::size_t kStart = 11;
  constexpr std::size_t kLength = 5;
  if (dateTime.size() < kStart + kLength) return dateTime;
  const std::string clock = dateTime.substr(kStart, kLength);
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
  for (const int tag : {kReminderButtonTag, kLineButtonTag}) {
    if (auto button = std::dynamic_pointer_cast<ui::Button>(contentView()->viewWithTag(tag)))
      button->removeAllActions();
  }
}

double EachBusInZhanDianCell::heightFor(const Json& info) {
  const std::size_t shown = std::min<std::size_t>(vehicleCount(info), 2);
  return kFullHeight - kVehicleBlockHeight * static_cast<double>(2 - shown);
}

void EachBusInZhanDianCell::build() {
  // The row's background stays behind every other view.
  addImage(kBackgroundTag, frameOf(kBackgroundTag), "daliebiao_bg.png");
  auto badge = std::make_shared<ui::ImageView>(ui::Image::named("xianlu_bg.png"));
  badge->setFrame({0, 5, 80, 38});
  contentView()->addSubview(badge);

  addLabel(kLineNameTag, frameOf(kLineNameTag));
  auto lineName = std::static_pointer_cast<ui::Label>(contentView()->viewWithTag(kLineNameTag));
  lineName->setTextColor(ui::Color::whiteColor());
  lineName->setTextAlignment(ui::TextAlignment::Center);
  lineName->setFont(ui::Font::boldSystem(16));
  addLabel(kFirstTimeTag, frameOf(kFirstTimeTag));
  addLabel(kLastTimeTag, frameOf(kLastTimeTag));

  // The two vehicle blocks: position, name and stops, each with its icon.
  for (const int first : {44, 50}) {
    addImage(first, frameOf(first), "icon_position.png");
    addLabel(first + 1, frameOf(first + 1));
    addImage(first + 2, frameOf(first + 2), "icon_bus.png");
    addLabel(first + 3, frameOf(first + 3));
    addImage(first + 4, frameOf(first + 4), "icon_pai.png");
    addLabel(first + 5, frameOf(first + 5));
  }
  addImage(kDividerTag, frameOf(kDividerTag), "list_line.png");
  addButton(kReminderButtonTag, frameOf(kReminderButtonTag), kReminderTitle, "naozhong.png", 1);
  addButton(kLineButtonTag, frameOf(kLineButtonTag), kLineTitle, "diqiu.png", 0);
}

void EachBusInZhanDianCell::addImage(int tag, ui::Rect frame, const char* image) {
  auto view = std::make_shared<ui::ImageView>(ui::Image::named(image));
  view->setFrame(frame);
  view->setTag(tag);
  contentView()->addSubview(view);
}

void EachBusInZhanDianCell::addLabel(int tag, ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setTag(tag);
  label->setBackgroundColor(ui::Color::clearColor());
  label->setTextColor(textColor());
  label->setFont(ui::Font::system(13));
  contentView()->addSubview(label);
}

void EachBusInZhanDianCell::addButton(int tag, ui::Rect frame, const char* title, const char* background,
                                      double insetTop) {
  auto button = std::make_shared<ui::Button>(frame);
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
}

void EachBusInZhanDianCell::setCellInfo(const Json& info) {
  restoreLayout();
  setText(kLineNameTag, RecordFields::text(info, "RouteName"));
  setText(kFirstTimeTag, "早班：" + clockOf(RecordFields::text(info, "FirstTime")));
  setText(kLastTimeTag, "末班：" + clockOf(RecordFields::text(info, "LastTime")));

  const Json& vehicles = RecordFields::list(info, "RealtimeInfoList");
  cellShowAll();
  if (vehicles.empty()) {
    hideTags(44, 56);
    moveButtonsUp(2 * kVehicleBlockHeight);
  } else if (vehicles.size() == 1) {
    hideTags(50, 56);
    moveButtonsUp(kVehicleBlockHeight);
  }
  if (auto background = contentView()->viewWithTag(kBackgroundTag)) background->setFrame({0, 0, 320, heightFor(info)});
  if (!vehicles.empty()) showVehicle(vehicles[0], kFirstWhereTag, kFirstNameTag, kFirstStopsTag);
  if (vehicles.size() > 1) showVehicle(vehicles[1], kSecondWhereTag, kSecondNameTag, kSecondStopsTag);
}

void EachBusInZhanDianCell::showVehicle(const Json& vehicle, int whereTag, int nameTag, int stopsTag) {
  setText(whereTag,
          RecordFields::text(vehicle, "ArriveStaName") + "(" + RecordFields::text(vehicle, "RunTime") + "秒前 出发)");
  setText(nameTag, RecordFields::text(vehicle, "BusName"));
  setText(stopsTag, "还有 " + RecordFields::text(vehicle, "SpaceNum") + " 站");
}

void EachBusInZhanDianCell::btnPressed(const ui::Button& button) {
  auto host = delegate_.lock();
  if (!host) return;
  const std::string routeId = RecordFields::text(dictInfo_, "RouteID");
  if (button.tag() == kLineButtonTag) {
    host->ChaKanXianLu(routeId);
  } else if (button.tag() == kReminderButtonTag) {
    host->daoZhanTiXing(routeId, RecordFields::text(dictInfo_, "RouteName"),
                        RecordFields::text(dictInfo_, "StationID"));
  }
}

void EachBusInZhanDianCell::cellShowAll() {
  for (const auto& view : contentView()->subviews()) view->setHidden(false);
}

void EachBusInZhanDianCell::restoreLayout() {
  for (const Place& place : kLayout) {
    if (auto view = contentView()->viewWithTag(place.tag)) view->setFrame(place.frame());
  }
}

void EachBusInZhanDianCell::hideTags(int first, int last) {
  for (int tag = first; tag <= last; ++tag) {
    if (auto view = contentView()->viewWithTag(tag)) view->setHidden(true);
  }
}

void EachBusInZhanDianCell::moveButtonsUp(double points) {
  for (const int tag : {kReminderButtonTag, kLineButtonTag}) {
    auto button = contentView()->viewWithTag(tag);
    if (!button) continue;
    ui::Rect frame = button->frame();
    button->setFrame({frame.x(), frame.y() - points, frame.width(), frame.height()});
  }
}

void EachBusInZhanDianCell::setText(int tag, const std::string& text) {
  if (auto label = std::dynamic_pointer_cast<ui::Label>(contentView()->viewWithTag(tag))) label->setText(text);
}
