/*
 * Runs one arrival reminder from the rider's choices to its alert. Opening it copies the controls
 * into fields, stores the reminder record and starts the timer; each tick may send a poll, and a
 * qualifying reply leads through two main-queue turns, one to sound the alert and one to clear the
 * record and leave. The stored record is shared state that decides whether polling goes on: once
 * it no longer matches this route and station, the poll callbacks stop the timer. Route and
 * station must be set before opening, since record and request are built from them.
 */
#include "SXView.h"

#include "ArrivalAlertRecord.h"
#include "ArrivalAlerter.h"
#include "ArrivalNotificationInfo.h"
#include "ArrivalPollRecord.h"
#include "ArrivalReminderChoices.h"
#include "ArrivalReminderSettings.h"
#include "BusServiceUrls.h"
#include "PublicMethodViews.h"
#include "RunLoop.h"
#include "sound/AudioPlayer.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kOpenTitle = "打开";
constexpr const char* kCloseTitle = "关闭";

}  // namespace

// Building is kept out of the constructor because build() calls self(), and shared_from_this works
// only once a shared_ptr owns the object.
std::shared_ptr<SXView> SXView::initWithFrame(ui::Rect frame) {
  auto panel = std::make_shared<SXView>(frame);
  panel->build();
  return panel;
}

SXView::SXView(ui::Rect frame) : ui::View(frame) {}

SXView::~SXView() = default;

std::shared_ptr<SXView> SXView::self() { return std::static_pointer_cast<SXView>(shared_from_this()); }

std::shared_ptr<SXView> SXView::onWindow(ui::View& window) {
  const auto& views = window.subviews();
  // Walking backwards makes the first match the last one added; the cast below skips another kind
  // of view that carries the same tag.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if ((*view)->tag() != kTag) continue;
    if (auto panel = std::dynamic_pointer_cast<SXView>(*view)) return panel;
  }
  return nullptr;
}

std::shared_ptr<ui::Button> SXView::addChoiceButton(ui::Rect frame, int tag, const std::string& title,
                                                    bool longButton) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(tag);
  button->setTitle(title);
  const std::string image = longButton ? "long-button" : "short-button";
  button->setBackgroundImage(ui::Image::named(image + ".png"));
  button->setBackgroundImage(ui::Image::named(image + "-h.png"), ui::ControlStateHighlighted);
  button->setTitleFont(ui::Font::system(14));
  // The long choice buttons are light; the short action buttons dark.
  if (longButton) button->setTitleColor(ui::Color::rgb(68, 68, 68));
  button->setBackgroundColor(ui::Color::clearColor());
  addSubview(button);
  return button;
}

void SXView::build() {
  // A tap anywhere on the panel ends editing, and the panel takes every touch.
  std::weak_ptr<SXView> weak = self();
  // The panel keeps this handler, so the handler holds the panel weakly; a strong pointer would
  // form a cycle and keep the panel alive.
  setTapAction([weak] {
    if (auto panel = weak.lock(); panel && panel->vehicleField_) panel->vehicleField_->resignFirstResponder();
  });
  auto background = std::make_shared<ui::ImageView>(ui::Rect{5, 164, 310, 160});
  background->setImage(ui::Image::named("tixingbg.png"));
  addSubview(background);

  // The titles of the mode and stop buttons hold the rider's current choices: the sheets rewrite
  // them and openReminder reads them back.
  modeButton_ = addChoiceButton({10, 190, 140, 35}, kModeButtonTag, ArrivalReminderSettings::initialMode(), true);
  modeButton_->addTarget(weak, &SXView::ActionSheetalterModePressed);
  stopButton_ = addChoiceButton({170, 190, 140, 35}, kStopButtonTag, ArrivalReminderChoices::kAtThisStop, true);
  stopButton_->addTarget(weak, &SXView::ActionSheetbuttonPressed);

  vehicleField_ = std::make_shared<ui::TextField>(ui::Rect{10, 230, 300, 35});
  vehicleField_->setTag(kVehicleFieldTag);
  vehicleField_->setPlaceholder("车号");
  vehicleField_->setBackgroundColor(ui::Color::whiteColor());
  vehicleField_->setFont(ui::Font::system(16));
  vehicleField_->setReturnKeyType(ui::TextField::ReturnKey::Done);
  vehicleField_->setDelegate(std::weak_ptr<ui::TextFieldDelegate>(self()));
  addSubview(vehicleField_);

  openButton_ = addChoiceButton({10, 275, 140, 35}, kOpenButtonTag, kOpenTitle, false);
  openButton_->addTarget(weak, &SXView::postBtnPressed);
  auto cancelButton = addChoiceButton({170, 275, 140, 35}, 0, "取消", false);
  cancelButton->addTarget(weak, &SXView::cancel);
}

bool SXView::isPolling() const { return pollTimer_.isRunning(); }

void SXView::stopPolling() {
  pollTimer_.stop();
  polls_.cancelAll();
}

void SXView::dismiss() {
  // leaveWindow may drop the last outside reference to the panel, so this one keeps it alive until
  // the function returns.
  auto keep = self();
  stopPolling();
  if (audioPlayer_) audioPlayer_->stop();
  leaveWindow();
}

// --- Sheets ---

void SXView::ActionSheetalterModePressed() {
  auto sheet = ui::ActionSheet::make("", std::weak_ptr<ui::ActionSheetDelegate>(self()), "取消", "",
                                     ArrivalReminderChoices::modes());
  // Remembered so that didDismissWithButtonIndex can tell the two sheets apart; the stop sheet is
  // not recorded.
  modeSheet_ = sheet;
  sheet->showInView(*this);
}

void SXView::ActionSheetbuttonPressed() {
  auto sheet = ui::ActionSheet::make("", std::weak_ptr<ui::ActionSheetDelegate>(self()), "取消",
                                     ArrivalReminderChoices::kAtThisStop, ArrivalReminderChoices::stopsAhead());
  sheet->showInView(*this);
}

void SXView::didDismissWithButtonIndex(ui::ActionSheet& sheet, int buttonIndex) {
  // Cancelling, or an index outside the buttons, leaves the earlier choice in place.
  if (buttonIndex == sheet.cancelButtonIndex() || buttonIndex < 0 || buttonIndex >= sheet.numberOfButtons()) return;
  // Any sheet other than the remembered one counts as the stop sheet. If the mode sheet is gone,
  // lock() gives null, which never equals the address of a live sheet.
  const bool isModeSheet = modeSheet_.lock().get() == &sheet;
  (isModeSheet ? modeButton_ : stopButton_)->setTitle(sheet.buttonTitle(buttonIndex));
}

bool SXView::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// --- "打开", "关闭", "取消" ---

void SXView::postBtnPressed() {
  auto keep = self();
  // The title doubles as the state: kCloseTitle stands on the button from openReminder until
  // closeReminder puts kOpenTitle back.
  if (openButton_->title() == kCloseTitle) {
    closeReminder();
  } else {
    openReminder();
  }
}

void SXView::openReminder() {
  setHidden(true);
  if (vehicleField_->isFirstResponder()) vehicleField_->resignFirstResponder();
  // The choices are copied here once, so the polls of this reminder keep the same values whatever
  // the controls show later.
  mode_ = modeButton_->title();
  preStaNum_ = ArrivalReminderChoices::preStaNum(stopButton_->title());
  vehicleNumber_ = vehicleField_->text();
  openButton_->setTitle(kCloseTitle);
  PublicMethod::setAlertInfo("到站提醒设置成功", *this);
  // The record has to be stored before polling starts and before the delegate is told: a poll
  // callback that finds no matching record ends the polling, and a delegate may read the record to
  // draw its button.
  ArrivalAlertRecord{routeId_, stationId_}.store();
  qingqiushuju();
  if (auto delegate = delegate_.lock()) delegate->arriveAlertChanged();
}

// Not reachable by the rider (the panel is hidden while it polls); kept
// so that a reminder can be ended from the panel itself.
void SXView::closeReminder() {
  setHidden(true);
  openButton_->setTitle(kOpenTitle);
  pollTimer_.pause();
  PublicMethod::setAlertInfo("到站提醒取消", *this);
  // With the record gone, a poll still in flight finds the reminder ended when it is answered, and
  // stops the timer then.
  ArrivalAlertRecord::clear();
  if (auto delegate = delegate_.lock()) delegate->arriveAlertChanged();
  leaveWindow();
}

// Leaves the stored record alone, so a reminder set earlier stays in force when the rider backs
// out of this panel.
void SXView::cancel() {
  auto keep = self();
  setHidden(true);
  if (vehicleField_->isFirstResponder()) vehicleField_->resignFirstResponder();
  if (auto delegate = delegate_.lock()) delegate->arriveAlertChanged();
  leaveWindow();
}

void SXView::leaveWindow() {
  // A panel already off the window has no superview, so a repeated call does nothing.
  if (superview()) removeFromSuperview();
}

// --- Polling ---

void SXView::qingqiushuju() {
  // Cancels a poll left over from an earlier start, so that its late reply cannot count for this
  // reminder.
  stopPolling();
  pollTimer_.start(kPollInterval, [this] { newtheed(); });
}

void SXView::newtheed() {
  // At most one poll in flight. A tick while one runs leaves it running, so
  // that on a network slower than the period a reply still comes (within the
  // poll's time-out) and the reminder can fire.
  if (polls_.isBusy()) return;
  polls_.send(
      PageRequests::Request(BusServiceUrls::Require_BusPosition(routeId_, stationId_, preStaNum_, vehicleNumber_))
          .timeout(kPollTimeout)
          .expects(PageRequests::Expects::Object),
      [this](const Json& reply) { pollAnswered(reply); }, [this] { stopWhenReminderEnded(); });
}

// Only this panel's own, still active reminder may alert, and only once;
// a reply for an ended or replaced reminder ends this panel's polling.
bool SXView::stopWhenReminderEnded() {
  // alerted_ covers the gap between a qualifying reply and gomainthread, while the record is still
  // active and would otherwise allow a second alert.
  if (!alerted_ && ArrivalAlertRecord::isActiveFor(routeId_, stationId_)) return false;
  stopPolling();
  return true;
}

void SXView::pollAnswered(const Json& reply) {
  if (stopWhenReminderEnded()) return;
  const ArrivalPollRecord poll = ArrivalPollRecord::fromReply(reply);
  // Without a qualifying vehicle nothing changes, and the running timer brings the next poll.
  if (!poll.vehicleQualifies()) return;
  busName_ = poll.BusName;
  expInfo_ = poll.ExpInfo;
  alerted_ = true;
  std::weak_ptr<SXView> weak = self();
  // Posted rather than called, so the alert starts after this reply callback has returned; the
  // weak pointer drops it if the panel has gone by then.
  platform::RunLoop::main().post([weak] {
    if (auto panel = weak.lock()) panel->newthread();
  });
}

// --- The alert and the end of the reminder ---

void SXView::newthread() {
  // The player is kept in a member because gomainthread waits for its end and dismiss() has to be
  // able to stop it.
  audioPlayer_ = ArrivalAlerter::alert(mode_, {routeId_, routeName_, stationId_}, expInfo_);
  std::weak_ptr<SXView> weak = self();
  platform::RunLoop::main().post([weak] {
    if (auto panel = weak.lock()) panel->gomainthread();
  });
}

void SXView::gomainthread() {
  // Checked again because another reminder may have been stored since the reply came; clearing
  // without the check would end that one.
  if (ArrivalAlertRecord::isActiveFor(routeId_, stationId_)) ArrivalAlertRecord::clear();
  stopPolling();
  // The panel stays on the window while its tone plays, so that dismissing
  // the arrival alert can stop it; then it leaves.
  if (audioPlayer_ && audioPlayer_->isPlaying()) {
    std::weak_ptr<SXView> weak = self();
    // The panel owns the player and the player its handler, so a strong pointer here would close a
    // cycle.
    audioPlayer_->setDidFinishPlaying([weak] {
      if (auto panel = weak.lock()) panel->leaveWindow();
    });
    return;
  }
  // With no player, or one that is not playing, there is no end of a tone to wait for, so the
  // panel leaves at once.
  leaveWindow();
}
