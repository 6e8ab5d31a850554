/*
 * Draws a station's folding header and pools the views for its vehicle counts. make registers taps
 * and builds the fixed labels, then show fills them and matches the real-time list against the
 * station by StationID. Each matching record takes the next slot of vehicleMarks_; slots outlive a
 * reuse, so show first detaches what the earlier section had drawn and then attaches only what the
 * new one needs.
 */
#include "QQSectionHeaderView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

constexpr double kLeftX = 230;
constexpr double kArrivedX = 200;
constexpr double kNumberWidth = 46;

std::shared_ptr<ui::Label> smallLabel(ui::Rect frame) {
  auto label = std::make_shared<ui::Label>(frame);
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
  auto header = make(frame);
  header->show(title, section, opened, std::move(delegate), realTimeArray, station);
  return header;
}

// The way to get a usable header: the constructor alone leaves titleLabel_ and numberLabel_ null,
// and show dereferences both.
std::shared_ptr<QQSectionHeaderView> QQSectionHeaderView::make(ui::Rect frame) {
  auto header = std::make_shared<QQSectionHeaderView>(frame);
  header->takeTaps();
  header->build();
  return header;
}

QQSectionHeaderView::QQSectionHeaderView(ui::Rect frame) : FoldingSectionHeaderView(frame, kReuseIdentifier) {}

void QQSectionHeaderView::build() {
  const double height = frame().height();
  setBackgroundColor(ui::Color::rgb(245, 245, 245));
  // The name begins where the number's box ends, clear of its circle.
  titleLabel_ = std::make_shared<ui::Label>(ui::Rect{kNumberWidth, 0, frame().width() - kNumberWidth, height});
  titleLabel_->setFont(ui::Font::system(14));
  titleLabel_->setTextColor(ui::Color::blackColor());
  titleLabel_->setBackgroundColor(ui::Color::clearColor());
  addSubview(titleLabel_);

  addDisclosureButton({0, 0, 320, height}, "org_shouqi.png", "lv_zhankai2.png");

  numberLabel_ = std::make_shared<ui::Label>(ui::Rect{0, 0, kNumberWidth, 33});
  numberLabel_->setTag(kNumberTag);
  numberLabel_->setFont(ui::Font::system(13));
  numberLabel_->setTextAlignment(ui::TextAlignment::Center);
  numberLabel_->setTextColor(ui::Color::whiteColor());
  numberLabel_->setBackgroundColor(ui::Color::clearColor());
  addSubview(numberLabel_);
}

void QQSectionHeaderView::show(const std::string& title, int section, bool opened,
                               std::weak_ptr<QQSectionHeaderViewDelegate> delegate,
                               const std::vector<RealtimeStationRecord>& realTimeArray,
                               const LineStationRecord& station) {
  showSection(section, opened, std::move(delegate));
  titleLabel_->setText(title);
  // Sections count from 0 and the shown numbers from 1, so section 0 shows "1".
  numberLabel_->setText(std::to_string(section + 1));
  // Must come before the loop: a station with fewer matches than the last would otherwise keep the
  // surplus marks on screen.
  removeVehicles();
  std::size_t shown = 0;
  for (const auto& record : realTimeArray) {
    if (record.StationID != station.StationID) continue;
    // The pool grows only when the matches exceed it; growing before the slot is referenced keeps
    // that reference valid while addVehicles uses it.
    if (shown == vehicleMarks_.size()) vehicleMarks_.emplace_back();
    addVehicles(vehicleMarks_[shown++], record);
  }
}

void QQSectionHeaderView::removeVehicles() {
  for (auto& marks : vehicleMarks_) {
    for (const Count* count : {&marks.first, &marks.second}) {
      // A slot may have no second count yet, so each pointer is tested. The view is only detached;
      // the slot still owns it.
      if (count->icon) count->icon->removeFromSuperview();
      if (count->label) count->label->removeFromSuperview();
    }
    if (marks.media) marks.media->removeFromSuperview();
  }
}

// Several records of one station draw over the same places, the last on top.
void QQSectionHeaderView::addVehicles(VehicleMarks& marks, const RealtimeStationRecord& record) {
  const std::string left = std::to_string(record.ExpArriveBusStaNum) + "辆离站";
  const std::string arrived = std::to_string(record.StopBusStaNum) + "辆到站";
  const bool anyLeft = record.ExpArriveBusStaNum != 0;
  const bool anyArrived = record.StopBusStaNum != 0;
  // The first count is built whichever branch follows, because each of them uses it.
  if (!marks.first.icon) marks.first = {std::make_shared<ui::ImageView>(ui::Rect{kLeftX, 5, 30, 16}),
                                        smallLabel({kLeftX, 20, 30, 15})};
  // A lone count takes the right-hand place: 2 left and 0 arrived gives "2辆离站" at x 230, while 0
  // and 1 gives "1辆到站" there too.
  if (anyLeft && !anyArrived) {
    addCount(marks.first, iconFor(record.BusType, true), left);
  } else if (!anyLeft && anyArrived) {
    addCount(marks.first, iconFor(record.BusType, false), arrived);
  } else {
    // Reached when both counts are non-zero or both are zero; the arrived count then goes beside
    // the first, at x 200.
    addCount(marks.first, iconFor(record.BusType, true), left);
    if (!marks.second.icon) marks.second = {std::make_shared<ui::ImageView>(ui::Rect{kArrivedX, 5, 30, 16}),
                                            smallLabel({kArrivedX, 20, 30, 15})};
    addCount(marks.second, iconFor(record.BusType, false), arrived);
  }
  if (!marks.media) {
    marks.media = smallLabel({260, 5, 35, 30});
    marks.media->setNumberOfLines(3);
  }
  // Set on each call, as a reused label still holds the previous record's text.
  marks.media->setText(record.MediaRouteName);
  addSubview(marks.media);
}

void QQSectionHeaderView::addCount(Count& count, const std::string& image, const std::string& text) {
  count.icon->setImage(ui::Image::named(image));
  count.icon->setContentMode(ui::ContentMode::AspectFit);
  addSubview(count.icon);
  count.label->setText(text);
  addSubview(count.label);
}
