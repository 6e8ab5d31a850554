/*
 * Shows one station of a route: its next one or two vehicles, or a notice when there are none,
 * above a row of five buttons. build() creates the controls to suit the number of vehicles and
 * show() fills them in, so setVehicles rebuilds only when that number changes. Taps go to the
 * host, change the favourite or open the reminder; the host is held weakly, and without it they do
 * nothing. Favourite and reminder images follow the stored records, which show() reads anew each
 * time.
 */
#include "SubCateViewController.h"

#include "ArrivalAlertRecord.h"
#include "ArrivalReminderLauncher.h"
#include "FavouritesAndHistories.h"
#include "PublicMethod.h"
#include "PublicMethodViews.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

const ui::Color kGrey = ui::Color::rgb(68, 68, 68);
const ui::Color kButtonTitle = ui::Color::rgb(82, 85, 104);
constexpr double kWidth = 320;
constexpr double kRowGap = 80;
// The plate starts at 50 and so ends at 118, just short of the photo button at 120; widening it
// means moving that button.
constexpr double kPlateWidth = 68;
constexpr double kPlateMinimumFontSize = 9;

std::shared_ptr<ui::Label> greyLabel(ui::Rect frame, const std::string& text, double fontSize) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(ui::Font::system(fontSize));
  label->setTextColor(kGrey);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

std::shared_ptr<ui::ImageView> icon(ui::Rect frame, const std::string& image) {
  auto view = std::make_shared<ui::ImageView>(frame);
  view->setImage(ui::Image::named(image));
  return view;
}

}  // namespace

SubCateViewController::SubCateViewController(LineStationRecord station,
                                             std::weak_ptr<SubCateViewControllerDelegate> host, std::string routeId,
                                             std::vector<RealtimeBusRecord> vehicles, std::string noVehicleText)
    : subCates_(std::move(station)),
      host_(std::move(host)),
      routeID_(std::move(routeId)),
      carArray_(std::move(vehicles)),
      noVehicleText_(std::move(noVehicleText)) {}

void SubCateViewController::viewDidLoad() {
  build();
  show();
}

void SubCateViewController::setVehicles(std::vector<RealtimeBusRecord> vehicles, std::string noVehicleText) {
  carArray_ = std::move(vehicles);
  noVehicleText_ = std::move(noVehicleText);
  // Before the view loads only the data is kept; viewDidLoad builds and shows it later.
  if (!isViewLoaded()) return;
  // The exact count is compared, so going from two vehicles to three rebuilds as well, though both
  // draw two.
  if (builtFor_ != carArray_.size()) build();
  show();
}

void SubCateViewController::build() {
  view()->removeAllSubviews();
  // The labels must go with their views: if two sets stayed after a drop to one vehicle, show()
  // would read carArray_[1] past the end.
  vehicleLabels_.clear();
  notice_.reset();
  builtFor_ = carArray_.size();
  const double height = heightFor(builtFor_);
  view()->setFrame({0, 0, kWidth, height});
  view()->setBackgroundColor(ui::Color::whiteColor());
  // The background starts 6 above the view and is 6 taller, so its lower edge still meets that of
  // the view.
  auto background = icon({0, -6, kWidth, height + 6}, "xinxibeijing.png");
  background->setImage(ui::Image::named("xinxibeijing.png").stretchable(80, 20));
  view()->addSubview(background);

  if (builtFor_ == 0) {
    addNoVehicleNotice();
  } else if (builtFor_ == 1) {
    addVehicle(0, kOnlyPhoto);
  } else {
    // Two or more vehicles come here, and those after the second are not drawn.
    addVehicle(0, kFirstPhoto);
    view()->addSubview(icon({0, 90, kWidth, 1}, "list_line.png"));
    // The offset moves the whole block down by 80: the second position icon lies at 100 and the
    // second plate at 140.
    addVehicle(kRowGap, kSecondPhoto);
  }
  addButtons(height);
}

void SubCateViewController::addVehicle(double top, int photoTag) {
  view()->addSubview(icon({20, top + 20, 20, 20}, "icon_position.png"));
  view()->addSubview(icon({20, top + 60, 20, 20}, "icon_bus.png"));
  view()->addSubview(icon({150, top + 60, 20, 20}, "icon_pai.png"));
  auto photo = std::make_shared<ui::Button>(ui::Rect{120, top + 59, 20, 20});
  photo->setTag(photoTag);
  photo->setBackgroundImage(ui::Image::named("icon_tobig.png"));
  photo->addTarget(weakSelf(this), &SubCateViewController::toImageAction);
  view()->addSubview(photo);
  // The plate is one line beside the bus icon, as wide as the room before
  // the photo button; a longer one shrinks rather than breaking in two.
  NextVehicleLabels labels{greyLabel({50, top + 20, 250, 20}, "", 13),
                           greyLabel({50, top + 60, kPlateWidth, 20}, "", 13),
                           greyLabel({180, top + 60, 140, 20}, "", 13)};
  labels.plate->setAdjustsFontSizeToFitWidth(true);
  labels.plate->setMinimumFontSize(kPlateMinimumFontSize);
  view()->addSubview(labels.position);
  view()->addSubview(labels.plate);
  view()->addSubview(labels.forecast);
  vehicleLabels_.push_back(std::move(labels));
}

void SubCateViewController::addNoVehicleNotice() {
  notice_ = greyLabel({0, 0, kWidth, 80}, "", 14);
  notice_->setTextAlignment(ui::TextAlignment::Center);
  view()->addSubview(notice_);
}

void SubCateViewController::show() {
  for (std::size_t index = 0; index < vehicleLabels_.size(); ++index) {
    // The index stays in range because build() makes no more label sets than there are vehicles,
    // and a changed count rebuilds before this runs.
    vehicleLabels_[index].show(carArray_[index]);
  }
  if (notice_) notice_->setText(noVehicleText_);
  // Kept as the other pages read it; this page's own buttons carry their
  // station with them.
  PublicMethod::setObject(Json(subCates_.StationName + "||" + subCates_.StationID), kStationKey);
  // Both calls are needed after a rebuild, which leaves the favourite and reminder buttons with
  // their plain images.
  showFavouriteImage();
  arriveAlertChanged();
}

void SubCateViewController::addButtons(double height) {
  static const char* const kTitles[] = {"电子站牌", "收藏本站", "刷新", "到站提醒", "附近"};
  // n counts from 1 as the image names do, while array index and tag offset are n - 1: n = 4 gives
  // the left edge 192, index 3 and tag kStationPage + 3. button() relies on these tags being
  // consecutive.
  for (int n = 1; n <= 5; ++n) {
    auto button = std::make_shared<ui::Button>(ui::Rect{64.0 * (n - 1), height - kButtonHeight, 64, kButtonHeight});
    button->setTag(kStationPage + n - 1);
    const std::string image = "gj_info_btn" + std::to_string(n);
    button->setBackgroundImage(ui::Image::named(image + ".png"));
    button->setBackgroundImage(ui::Image::named(image + "_h.png"), ui::ControlStateHighlighted);
    button->setTitle(kTitles[n - 1]);
    button->setTitleColor(kButtonTitle);
    button->setTitleFont(ui::Font::system(10));
    button->setTitleEdgeInsets({2, 15, 0, 0});
    button->addTarget(weakSelf(this), &SubCateViewController::subCateBtnAction);
    view()->addSubview(button);
    buttons_[static_cast<std::size_t>(n - 1)] = button;
  }
}

// Needs the buttons from build(), which is why show() calls it only afterwards. Without a host
// there is no route or segment to look up, so the plain image is shown.
void SubCateViewController::showFavouriteImage() {
  const auto host = host_.lock();
  const bool favourite =
      host && FavouritesAndHistories::isFavouriteRouteStation(host->routeID(), host->segmentID(), subCates_.StationID);
  button(kFavourite)->setBackgroundImage(ui::Image::named(favourite ? "gj_info_btn2_red.png" : "gj_info_btn2.png"));
}

// Gives null for a tag outside the row of buttons, and for a button that build() has not made yet.
std::shared_ptr<ui::Button> SubCateViewController::button(int tag) const {
  const int index = tag - kStationPage;
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void SubCateViewController::subCateBtnAction(ui::Button& button) {
  auto host = host_.lock();
  if (!host) return;
  switch (button.tag()) {
    case kStationPage:
    case kRefresh:
    case kNearby:
      // The station travels with the tag, so the host need not work out which station the tapped
      // button belongs to.
      host->subCateBtnAction(button.tag(), subCates_);
      break;
    case kFavourite:
      toggleFavourite(button);
      break;
    case kReminder:
      // The cast selects the delegate base, so the reminder panel can report back through
      // arriveAlertChanged() while holding this page only weakly.
      ArrivalReminderLauncher::openReminder(routeID_, host->routeName(), subCates_.StationID,
                                            weakSelf(static_cast<SXViewDelegate*>(this)));
      break;
    default:
      break;
  }
}

void SubCateViewController::toggleFavourite(ui::Button& button) {
  auto host = host_.lock();
  if (!host) return;
  const std::string& stationId = subCates_.StationID;
  // Route, segment and station together identify the favourite, so the same station on another
  // segment is a separate one.
  if (FavouritesAndHistories::isFavouriteRouteStation(host->routeID(), host->segmentID(), stationId)) {
    FavouritesAndHistories::deleteFavouriteRouteStation(host->routeID(), host->segmentID(), stationId);
    // The image is changed here along with the stored favourite, because no show() follows the
    // tap; the same holds for the saving branch.
    button.setBackgroundImage(ui::Image::named("gj_info_btn2.png"));
    PublicMethod::setAlertInfo("取消收藏成功", *view());
  } else {
    // The names are passed only for saving; lookup and removal need just the three IDs.
    FavouritesAndHistories::saveFavouriteRouteStation(host->routeID(), host->routeName(), host->segmentID(),
                                                      host->segmentName(), stationId, subCates_.StationName);
    button.setBackgroundImage(ui::Image::named("gj_info_btn2_red.png"));
    PublicMethod::setAlertInfo("收藏成功", *view());
  }
}

void SubCateViewController::toImageAction(ui::Button& button) {
  // Any tag but kSecondPhoto means the first vehicle, which covers both kOnlyPhoto and
  // kFirstPhoto.
  const std::size_t index = button.tag() == kSecondPhoto ? 1 : 0;
  auto host = host_.lock();
  if (!host || index >= carArray_.size()) return;
  host->lookImageActionWithDic(carArray_[index], host->segmentID());
}

void SubCateViewController::arriveAlertChanged() {
  // The record is read afresh rather than trusting the call to say what changed, so a reminder
  // that now belongs to another station turns this button plain again.
  if (ArrivalAlertRecord::isActiveFor(routeID_, subCates_.StationID)) {
    showReminderImages();
    return;
  }
  auto reminder = button(kReminder);
  // A reminder may change before this view is built; there is no button to redraw then, and show()
  // catches up later.
  if (!reminder) return;
  reminder->setBackgroundImage(ui::Image::named("gj_info_btn4.png"));
  reminder->setBackgroundImage(ui::Image::named("gj_info_btn4_h.png"), ui::ControlStateHighlighted);
}

void SubCateViewController::showReminderImages() {
  auto reminder = button(kReminder);
  if (!reminder) return;
  // Both control states get a red image, or the button would turn plain while pressed.
  reminder->setBackgroundImage(ui::Image::named("gj_info_btn4_red.png"));
  reminder->setBackgroundImage(ui::Image::named("gj_info_btn4_red_h.png"), ui::ControlStateHighlighted);
}
