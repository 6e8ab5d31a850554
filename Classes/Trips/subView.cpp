/*
 * Draws a transit plan as rows stacked down a scroll view and keeps the live-bus labels of its
 * rides up to date. viewDidLoad passes a running y through the draw methods, each returning where
 * the next row starts. Ride blocks register their labels in dicLabelInfo_ under keys made from the
 * step index, and refreshStationBusInfo rebuilds the same keys, so a reply finds its own block.
 * answered_ remembers which blocks have had a reply, which decides whether a failure may overwrite
 * the status.
 */
#include "subView.h"

#include "BusServiceUrls.h"
#include "PlanRowTexts.h"
#include "RealtimeRefreshInterval.h"
#include "StationRealtimeExRecord.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextLayout.h"
#include "ui/Window.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNameFontSize = 15;
constexpr double kLiveFontSize = 13;
const ui::Color kStopColor = ui::Color::rgb(255, 120, 0);
const ui::Color kLiveColor = ui::Color::rgb(68, 68, 68);

// The height an instruction needs at 15 points within 270, in whole points,
// plus a margin of 10.
double instructionHeight(const std::string& text) {
  const ui::TextStyle style{ui::Font::system(kNameFontSize), ui::Color::blackColor(), ui::TextAlignment::Left,
                            ui::LineBreakMode::CharWrap, 0};
  // The unlimited height lets the text wrap freely at width 270; a measured height of 36.8 becomes
  // 36 + 10 = 46.
  const ui::Size size = ui::TextLayout::measure(text, style, {270, std::numeric_limits<double>::max()});
  return std::floor(size.height) + 10;
}

// For step 2 the keys are "step2Bus", "step2Station0", "step2Station1", "step2Number0" and
// "step2Number1".
std::string busKey(const std::string& prefix) { return prefix + "Bus"; }
std::string stationKey(const std::string& prefix, int column) { return prefix + "Station" + std::to_string(column); }
std::string numberKey(const std::string& prefix, int column) { return prefix + "Number" + std::to_string(column); }

}  // namespace

// Counts every step of the plan, walks included, so drawing and refreshing must both pass the
// index in plan_->steps and not a count of rides.
std::string subView::blockPrefix(std::size_t stepIndex) { return "step" + std::to_string(stepIndex); }

std::shared_ptr<ui::Label> subView::liveLabel(const std::string& key) const {
  const auto found = dicLabelInfo_.find(key);
  // Looks up with find, since operator[] would add an empty entry for a block that was never
  // drawn; callers test for null.
  return found == dicLabelInfo_.end() ? nullptr : found->second;
}

void subView::viewDidLoad() {
  using Kind = mapkit::TransitStep::Kind;
  view()->setBackgroundColor(ui::Color::clearColor());
  double height = std::floor(ui::Window::kScreenHeight - 64);
  // The tab header takes its height from the scroll view, so the view ends 40 points sooner when
  // one is shown.
  if (isShowTabHeader_) height -= kTabHeaderHeight;
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, ui::Window::kScreenWidth, height});
  scrollView_->setShowsVerticalScrollIndicator(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  view()->addSubview(scrollView_);

  addLabel({15, 0, 300, 40}, plan_ ? PlanRowTexts::of(*plan_).chainText() : std::string{}, 17);
  addImage("begin_point.png", {15, 40, 20, 28});
  addLabel({45, 40, 270, 28}, beginPointName_, 17);
  addImage("list_line1.png", {0, 68, 320, 1});

  double y = 70;
  // Without a plan the two end rows are still drawn, one directly after the other.
  if (plan_) {
    for (std::size_t index = 0; index < plan_->steps.size(); ++index) {
      const mapkit::TransitStep& step = plan_->steps[index];
      if (step.kind == Kind::Bus || step.kind == Kind::Subway) {
        y = drawBusStep(step, blockPrefix(index), y);
      } else if (step.kind == Kind::Walking) {
        y = drawWalkStep(step, y);
      }
    }
  }
  addImage("end_point.png", {15, y, 20, 28});
  addLabel({45, y, 270, 28}, overPointName_, 17);
  // The end row is 28 high, so 60 leaves 32 points free beneath it.
  scrollView_->setContentSize({320, y + 60});

  // Runs after the drawing, because replies write into labels that the ride blocks have to
  // register first.
  refreshStationBusInfo();
  timer_.start(RealtimeRefreshInterval::seconds(), [this] { refreshStationBusInfo(); });
}

double subView::drawWalkStep(const mapkit::TransitStep& step, double top) {
  // A walk of no distance takes no row: returning top unchanged lets the next step start in its
  // place.
  if (step.distance <= 0) return top;
  const double height = instructionHeight(step.instruction);
  // Centres the 16-point icon on the text: a height of 46 puts it 15 points below top.
  addImage("buxing.png", {15, top + (height - 16) / 2, 20, 16}, true);
  addWrappedLabel({45, top, 270, height}, step.instruction);
  addImage("list_line1.png", {0, top + height, 320, 1});
  return top + height;
}

double subView::drawBusStep(const mapkit::TransitStep& step, const std::string& prefix, double top) {
  const double c = instructionHeight(step.instruction);
  // l is the length of the arrow above the bus icon. With c = 46 it is 58: the first arrow covers
  // top to top + 58, the icon starts at top + 60, and the second arrow runs from top + 78 for 128
  // points to top + 206. The block closes at top + 231, so the arrow stops 25 points short of the
  // line whatever c is.
  const double l = (c + 70) / 2;
  const double m = top + c;
  addImage("vforward.png", {20, top, 10, l});
  addImage("gongjiao.png", {15, top + l + 2, 20, 16}, true);
  addImage("vforward.png", {20, top + l + 20, 10, l + 70});
  addWrappedLabel({45, top, 270, c}, step.instruction);

  addLabel({45, m, 45, 30}, "上车：", kNameFontSize);
  addLabel({90, m, 225, 30}, step.entrance.title, kNameFontSize)->setTextColor(kStopColor);
  // The live block uses m + 30 to m + 120, between the boarding row and the stops-passed row at m
  // + 125; making it taller means moving the rows below and the returned 185.
  addLiveBusBlock(prefix, m, step.kind == mapkit::TransitStep::Kind::Bus);
  // The rows below have fixed offsets, so a ride without vehicle information leaves this band
  // blank and the block keeps its height.
  if (step.vehicleInfo) {
    addLabel({45, m + 125, 300, 30}, "途经：" + std::to_string(step.vehicleInfo->passStationNum) + "站", kNameFontSize);
  }
  addLabel({45, m + 155, 45, 30}, "下车：", kNameFontSize);
  addLabel({90, m + 155, 225, 30}, step.exit.title, kNameFontSize)->setTextColor(kStopColor);
  addImage("list_line1.png", {0, m + 185, 320, 1});
  return m + 185;
}

// Only bus rides are asked for their vehicles: a subway ride has none to show.
void subView::addLiveBusBlock(const std::string& prefix, double top, bool asked) {
  // Subway blocks get their final text here, as refreshStationBusInfo skips them and no reply will
  // replace it.
  auto status = addLabel({45, top + 30, 200, 20}, asked ? kAsking : kNoVehicles, kLiveFontSize);
  status->setTextColor(kLiveColor);
  dicLabelInfo_[busKey(prefix)] = status;

  auto panel = std::make_shared<ui::View>(ui::Rect{45, top + 55, 260, 65});
  panel->setBackgroundColor(ui::Color::whiteColor());
  scrollView_->addSubview(panel);
  // One column per vehicle, starting at x = 5 and x = 135 in the 260-wide panel. Each text begins
  // 25 further right and is 100 wide, so the columns cover 30 to 130 and 160 to 260. The loop in
  // requestStationBusInfoFinished must run over the same two columns.
  for (int column = 0; column < 2; ++column) {
    const double x = column == 0 ? 5 : 135;
    const auto liveLabel = [&](ui::Rect frame) {
      auto label = std::make_shared<ui::Label>(frame);
      label->setFont(ui::Font::system(kLiveFontSize));
      label->setTextColor(kLiveColor);
      label->setText(kNoVehicle);
      panel->addSubview(label);
      return label;
    };
    auto position = std::make_shared<ui::ImageView>(ui::Rect{x, 10, 20, 20});
    position->setImage(ui::Image::named("icon_position.png"));
    panel->addSubview(position);
    dicLabelInfo_[stationKey(prefix, column)] = liveLabel({x + 25, 10, 100, 20});
    auto plate = std::make_shared<ui::ImageView>(ui::Rect{x, 35, 20, 20});
    plate->setImage(ui::Image::named("icon_pai.png"));
    panel->addSubview(plate);
    dicLabelInfo_[numberKey(prefix, column)] = liveLabel({x + 25, 35, 100, 20});
  }
}

std::shared_ptr<ui::Label> subView::addLabel(ui::Rect frame, const std::string& text, double fontSize) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::system(fontSize));
  label->setBackgroundColor(ui::Color::clearColor());
  label->setText(text);
  scrollView_->addSubview(label);
  return label;
}

void subView::addWrappedLabel(ui::Rect frame, const std::string& text) {
  auto label = addLabel(frame, text, kNameFontSize);
  // Zero means no limit on lines; the frame's height comes from instructionHeight, which measures
  // with the same font and wrapping.
  label->setNumberOfLines(0);
  label->setLineBreakMode(ui::LineBreakMode::CharWrap);
}

void subView::addImage(const std::string& name, ui::Rect frame, bool fits) {
  auto image = std::make_shared<ui::ImageView>(frame);
  image->setImage(ui::Image::named(name));
  if (fits) image->setContentMode(ui::ContentMode::AspectFit);
  scrollView_->addSubview(image);
}

void subView::refreshStationBusInfo() {
  if (!plan_) return;
  for (std::size_t index = 0; index < plan_->steps.size(); ++index) {
    const mapkit::TransitStep& step = plan_->steps[index];
    // Subway rides have no live vehicles to ask for.
    if (step.kind != mapkit::TransitStep::Kind::Bus) continue;
    const std::string lineId = step.vehicleInfo ? step.vehicleInfo->uid : std::string{};
    const std::string prefix = blockPrefix(index);
    // Each ride has its own request, and the callbacks copy prefix because the loop's string is
    // gone by the time a reply arrives. Replies may therefore come in any order.
    requests_.send(
        PageRequests::Request(BusServiceUrls::Query_ByStationIDEx(lineId, step.entrance.title))
            .timeout(kRequestTimeout)
            .expects(PageRequests::Expects::Array),
        [this, prefix](const Json& reply) { requestStationBusInfoFinished(prefix, reply); },
        [this, prefix] { requestStationBusInfoFailed(prefix); });
  }
}

void subView::requestStationBusInfoFinished(const std::string& prefix, const Json& reply) {
  // Marked before the reply is examined, so an answer without vehicles counts too and a later
  // failure leaves its text standing.
  answered_.insert(prefix);
  const auto first = StationRealtimeExRecord::firstFrom(reply);
  const std::vector<RealtimeBusRecord> vehicles = first ? first->RealtimeInfoList : std::vector<RealtimeBusRecord>{};
  if (auto status = liveLabel(busKey(prefix))) {
    status->setText(vehicles.empty() ? std::string(kNoVehicles) : "最近" + std::to_string(vehicles.size()) + "辆车");
  }
  for (int column = 0; column < 2; ++column) {
    // Both columns are rewritten every time: with one vehicle, column 1 goes back to kNoVehicle
    // and does not keep the previous reply's bus. Vehicles beyond the second show only in the
    // count.
    const bool named = static_cast<std::size_t>(column) < vehicles.size();
    if (auto stop = liveLabel(stationKey(prefix, column))) {
      stop->setText(named ? vehicles[column].ArriveStaName : std::string(kNoVehicle));
    }
    if (auto forecast = liveLabel(numberKey(prefix, column))) {
      forecast->setText(named ? vehicles[column].ForeCastInfo2 : std::string(kNoVehicle));
    }
  }
}

// The toast has told of the failure; a block that showed an answer keeps it.
void subView::requestStationBusInfoFailed(const std::string& prefix) {
  if (answered_.contains(prefix)) return;
  // Replaces the asking text of a block still waiting for its first answer.
  if (auto status = liveLabel(busKey(prefix))) status->setText(kUnavailable);
}
