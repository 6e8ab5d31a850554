/*
 * Lays out the open row of a station's line and passes its button taps to the delegate. Views and
 * texts are handled apart: setview rebuilds the views only when the number of vehicles changes,
 * then fills the texts every time from the stored entry. The delegate is looked up at each tap,
 * but the text for a row without vehicles is read only while filling, so it has to be set before
 * setview to show.
 */
#include "DZTXDetailView.h"

#include "ProgressHud.h"

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

const ui::Color kGrey = ui::Color::rgb(68, 68, 68);
// These titles also tell the buttons apart in btnPressed, so the three must stay different from
// one another.
constexpr const char* kRemind = "到站提醒";
constexpr const char* kShowLine = "查看路线";
constexpr const char* kRefresh = "刷新";
constexpr double kWidth = 320;
constexpr double kDeparturesMinimumFontSize = 9;

std::shared_ptr<ui::Label> greyLabel(ui::Rect frame, const std::string& text, double fontSize) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(ui::Font::system(fontSize));
  label->setTextColor(kGrey);
  return label;
}

std::shared_ptr<ui::ImageView> icon(ui::Rect frame, const std::string& image) {
  auto view = std::make_shared<ui::ImageView>(frame);
  view->setImage(ui::Image::named(image));
  return view;
}

}  // namespace

double DZTXDetailView::heightFor(const StationRouteRecord& entry) { return heightFor(entry.RealtimeInfoList.size()); }

// One vehicle or none gives 140, two give 220.
double DZTXDetailView::heightFor(std::size_t vehicleCount) { return vehicleCount == 2 ? kTallHeight : kShortHeight; }

void DZTXDetailView::setview(const std::optional<StationRouteRecord>& entry, int sectionNum) {
  hasEntry_ = entry.has_value();
  // A blank record stands in for a missing entry, so the layout code needs no null check;
  // hasEntry_ keeps the difference for btnPressed.
  eachDictInfo_ = entry.value_or(StationRouteRecord{});
  section_ = sectionNum;
  const std::size_t vehicleCount = eachDictInfo_.RealtimeInfoList.size();
  // builtFor_ starts without a value, which differs from every count, so the first call builds
  // even for 0 vehicles.
  if (builtFor_ != vehicleCount) build(vehicleCount);
  fillTexts();
  const ui::Rect frame = this->frame();
  setFrame({frame.x(), frame.y(), frame.width(), heightFor(vehicleCount)});
  takeBusyIndicatorOffWindow();
}

void DZTXDetailView::build(std::size_t vehicleCount) {
  removeAllSubviews();
  // The old labels must go along with their views: fillTexts runs one step per label, and going
  // from two vehicles to one with labels left over would read past the end of the vehicle list.
  vehicleLabels_.clear();
  notice_.reset();
  builtFor_ = vehicleCount;
  setBackgroundColor(ui::Color::whiteColor());
  const double height = heightFor(vehicleCount);

  // Starts 6 above the row and is 6 taller, so its lower edge still meets the row's: from -6 to
  // 140 in a short row.
  auto background = icon({0, -6, kWidth, height + 6}, "daliebiao_bg.png");
  background->setImage(ui::Image::named("daliebiao_bg.png").stretchable(80, 20));
  addSubview(background);
  departures_ = greyLabel({25, 0, 290, 30}, "", 12);
  // First, last and extra departures together are wider than the row: the
  // line shrinks to show them whole.
  departures_->setAdjustsFontSizeToFitWidth(true);
  departures_->setMinimumFontSize(kDeparturesMinimumFontSize);
  addSubview(departures_);
  if (vehicleCount == 1) {
    addVehicle(40, 70);
  } else if (vehicleCount == 2) {
    // The first vehicle's icons end at 90, above the separator at 95; the second's run from 110 to
    // 170, above the one at 175.
    addVehicle(30, 70);
    addVehicle(110, 150);
    addSeparator(175);
  } else if (vehicleCount == 0) {
    addNoVehicleNotice();
  }
  addButtons(height);
  addSeparator(26);
  addSeparator(95);
}

void DZTXDetailView::fillTexts() {
  const auto& second = eachDictInfo_.FirtLastShiftInfo2;
  // Without a second departure text the first stands alone; otherwise 19 spaces keep the two apart
  // on the one line.
  departures_->setText(second.isNull() ? eachDictInfo_.FirtLastShiftInfo
                                       : eachDictInfo_.FirtLastShiftInfo + std::string(19, ' ') + second.value);
  const auto& vehicles = eachDictInfo_.RealtimeInfoList;
  // Indexing the vehicles by label is in range because setview has just matched the views to the
  // current count.
  for (std::size_t index = 0; index < vehicleLabels_.size(); ++index) {
    vehicleLabels_[index].show(vehicles[index]);
  }
  if (notice_) notice_->setText(noVehicleText_);
}

void DZTXDetailView::addVehicle(double positionY, double busY) {
  addSubview(icon({20, positionY, 20, 20}, "icon_position.png"));
  addSubview(icon({20, busY, 20, 20}, "icon_bus.png"));
  addSubview(icon({150, busY, 20, 20}, "icon_pai.png"));
  NextVehicleLabels labels{greyLabel({50, positionY, 250, 20}, "", 13), greyLabel({50, busY, 100, 20}, "", 13),
                           greyLabel({180, busY, 140, 20}, "", 13)};
  addSubview(labels.position);
  addSubview(labels.plate);
  addSubview(labels.forecast);
  vehicleLabels_.push_back(std::move(labels));
}

void DZTXDetailView::addNoVehicleNotice() {
  notice_ = greyLabel({0, 10, kWidth, 80}, "", 14);
  notice_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(notice_);
}

void DZTXDetailView::addButtons(double height) {
  // The 30 high buttons end at 214 of 220 or at 134 of 140. The icons start 4 lower and are 22
  // high, which centres them on the buttons.
  const double buttonY = height == kTallHeight ? 184 : 104;
  const double iconY = height == kTallHeight ? 188 : 108;
  struct Action {
    const char* title;
    double x;
    const char* image;
    double titleTop;
  };
  // The buttons belong to this view, so they get a weak pointer to it rather than one that would
  // keep it alive in a cycle. shared_from_this needs the view to be held by a shared_ptr already,
  // so setview cannot run from a constructor.
  std::weak_ptr<DZTXDetailView> weak = std::static_pointer_cast<DZTXDetailView>(shared_from_this());
  for (const Action& action : {Action{kRemind, 10, "naozhong1.png", 1}, Action{kShowLine, 110, "ditu1.png", 0},
                               Action{kRefresh, 210, "shuaxin1.png", 0}}) {
    auto button = std::make_shared<ui::Button>(ui::Rect{action.x, buttonY, 90, 30});
    button->setBackgroundImage(ui::Image::named("beijing1.png"));
    button->setTitle(action.title);
    button->setTitleColor(kGrey);
    button->setTitleFont(ui::Font::system(11));
    // The title keeps clear of the icon laid over the button's left part.
    button->setTitleEdgeInsets({action.titleTop, 30, 0, 0});
    button->addTarget(weak, &DZTXDetailView::btnPressed);
    addSubview(button);
    addSubview(icon({action.x + 4, iconY, 22, 22}, action.image));
  }
}

// A separator spans the row, as the row spans its table.
void DZTXDetailView::addSeparator(double y) { addSubview(icon({0, y, kWidth, 2}, "detail_line.png")); }

// The page put a busy indicator on the window before it waited for this
// row's request; the first one found (depth first) goes.
void DZTXDetailView::takeBusyIndicatorOffWindow() {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return;
  ProgressHud::remove(*window);
}

void DZTXDetailView::btnPressed(ui::Button& button) {
  // The locked pointer keeps the delegate alive until the call below returns.
  auto delegate = delegate_.lock();
  // A row without an entry acts on its section's line, when it knows it.
  if (!delegate || (!hasEntry_ && !line_)) return;
  const std::string title = button.title();
  const auto& entry = hasEntry_ ? eachDictInfo_ : *line_;
  if (title == kRemind) {
    delegate->daoZhanTiXing(entry.RouteID, entry.RouteName, entry.StationID);
  } else if (title == kShowLine) {
    // All four arguments are strings, so a swapped pair would still compile: the station's name
    // and id come before the line's name.
    delegate->ChaKanXianLu(entry.RouteID, entry.StationName, entry.StationID, entry.RouteName);
  } else if (title == kRefresh) {
    delegate->shuaXin(section_);
  }
}
