#include "QQSectionHeaderView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLeftX = 230;
constexpr double kArrivedX = 200;
constexpr double kNumberWidth = 46;

std::shared_ptr<ui::Label> smallLabel(ui::Rect frame, const std::string& text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(ui::Font::system(8));
  label->setTextColor(ui::Color::blackColor());
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

// The last vehicles of the day wear their own marks, whichever way they go.
std::string iconFor(const std::string& busType, bool left) {
  if (busType == "1") return "last_bus_greed_1.png";
  if (busType == "2") return "last_bus_red_1.png";
  return left ? "bus_greed.png" : "bus_red.png";
}

}  // namespace

std::shared_ptr<QQSectionHeaderView> QQSectionHeaderView::initWithFrame(
    ui::Rect frame, const std::string& title, int section, bool opened,
    std::weak_ptr<QQSectionHeaderViewDelegate> delegate, const std::vector<RealtimeStationRecord>& realTimeArray,
    const LineStationRecord& station) {
  auto header = std::make_shared<QQSectionHeaderView>(frame);
  header->setUp(section, opened, std::move(delegate));
  header->build(title);
  for (const auto& record : realTimeArray) {
    if (record.StationID == station.StationID) header->addVehicles(record);
  }
  return header;
}

QQSectionHeaderView::QQSectionHeaderView(ui::Rect frame) : FoldingSectionHeaderView(frame) {}

void QQSectionHeaderView::build(const std::string& title) {
  const double height = frame().height();
  setBackgroundColor(ui::Color::rgb(245, 245, 245));
  // The name begins where the number's box ends, clear of its circle.
  titleLabel_ = std::make_shared<ui::Label>(ui::Rect{kNumberWidth, 0, frame().width() - kNumberWidth, height});
  titleLabel_->setText(title);
  titleLabel_->setFont(ui::Font::system(14));
  titleLabel_->setTextColor(ui::Color::blackColor());
  titleLabel_->setBackgroundColor(ui::Color::clearColor());
  addSubview(titleLabel_);

  addDisclosureButton({0, 0, 320, height}, "org_shouqi.png", "lv_zhankai2.png");

  auto number = std::make_shared<ui::Label>(ui::Rect{0, 0, kNumberWidth, 33});
  number->setTag(kNumberTag);
  number->setText(std::to_string(section() + 1));
  number->setFont(ui::Font::system(13));
  number->setTextAlignment(ui::TextAlignment::Center);
  number->setTextColor(ui::Color::whiteColor());
  number->setBackgroundColor(ui::Color::clearColor());
  addSubview(number);
}

void QQSectionHeaderView::addVehicles(const RealtimeStationRecord& record) {
  const std::string left = std::to_string(record.ExpArriveBusStaNum) + "辆离站";
  const std::string arrived = std::to_string(record.StopBusStaNum) + "辆到站";
  const bool anyLeft = record.ExpArriveBusStaNum != 0;
  const bool anyArrived = record.StopBusStaNum != 0;
  if (anyLeft && !anyArrived) {
    addCount(kLeftX, iconFor(record.BusType, true), left);
  } else if (!anyLeft && anyArrived) {
    addCount(kLeftX, iconFor(record.BusType, false), arrived);
  } else {
    addCount(kLeftX, iconFor(record.BusType, true), left);
    addCount(kArrivedX, iconFor(record.BusType, false), arrived);
  }
  auto media = smallLabel({260, 5, 35, 30}, record.MediaRouteName);
  media->setNumberOfLines(3);
  addSubview(media);
}

void QQSectionHeaderView::addCount(double x, const std::string& image, const std::string& text) {
  auto icon = std::make_shared<ui::ImageView>(ui::Rect{x, 5, 30, 16});
  icon->setImage(ui::Image::named(image));
  icon->setContentMode(ui::ContentMode::AspectFit);
  addSubview(icon);
  addSubview(smallLabel({x, 20, 30, 15}, text));
}
