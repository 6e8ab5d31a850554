#pragma once

#include "PageRequests.h"
#include "PageTimer.h"
#include "SXViewDelegate.h"
#include "sound/AudioPlayerOwner.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/TextFieldDelegate.h"
#include "ui/View.h"

#include <memory>
#include <string>

namespace sound {
class AudioPlayer;
}
namespace ui {
class ActionSheet;
class Button;
class TextField;
}  // namespace ui

// The arrival-reminder panel ("到站提醒"), laid over the whole window. The
// rider picks how to be told, how many stops ahead and optionally a vehicle
// number; "打开" hides the panel and polls the service every 5 s until it
// names a vehicle, then alerts once (vibration, tone, notification) and the
// reminder ends. A panel that is done leaves the window (an alerted one
// once its tone has ended), and a new panel takes every older one off the
// window, so a lookup by tag always reaches the latest panel.
class SXView : public ui::View,
               public ui::ActionSheetDelegate,
               public ui::TextFieldDelegate,
               public sound::AudioPlayerOwner {
 public:
  static constexpr int kTag = 1300;
  static constexpr double kPollInterval = 5;
  static constexpr double kPollTimeout = 60;
  static constexpr int kModeButtonTag = 128;
  static constexpr int kStopButtonTag = 127;
  static constexpr int kVehicleFieldTag = 102;
  static constexpr int kOpenButtonTag = 188;

  // Builds the panel with its controls and the mode the settings give.
  static std::shared_ptr<SXView> initWithFrame(ui::Rect frame);
  explicit SXView(ui::Rect frame);
  ~SXView() override;

  // The latest panel on the window (the one added last), if any.
  static std::shared_ptr<SXView> onWindow(ui::View& window);

  const std::string& RouteID() const { return routeId_; }
  void setRouteID(std::string routeId) { routeId_ = std::move(routeId); }
  const std::string& RouteName() const { return routeName_; }
  void setRouteName(std::string routeName) { routeName_ = std::move(routeName); }
  const std::string& StationID() const { return stationId_; }
  void setStationID(std::string stationId) { stationId_ = std::move(stationId); }
  const std::string& ExpInfo() const { return expInfo_; }
  const std::string& BusName() const { return busName_; }
  void setDelegate(std::weak_ptr<SXViewDelegate> delegate) { delegate_ = std::move(delegate); }

  const std::shared_ptr<platform::Timer>& timer() const { return pollTimer_.timer(); }
  // sound::AudioPlayerOwner: the tone's player once the panel has alerted.
  const std::shared_ptr<sound::AudioPlayer>& audioPlayer() const override { return audioPlayer_; }
  bool isPolling() const;
  bool hasAlerted() const { return alerted_; }
  // Stops the poll timer for good and cancels a poll under way.
  void stopPolling();
  // Ends whatever the panel still does (polling, its tone) and takes it
  // off the window.
  void dismiss();

  // Controls.
  void ActionSheetalterModePressed();
  void ActionSheetbuttonPressed();
  void postBtnPressed();
  void cancel();

  // ui::ActionSheetDelegate
  void didDismissWithButtonIndex(ui::ActionSheet& sheet, int buttonIndex) override;
  // ui::TextFieldDelegate
  bool textFieldShouldReturn(ui::TextField& field) override;

  std::string className() const override { return "SXView"; }

 private:
  void build();
  std::shared_ptr<ui::Button> addChoiceButton(ui::Rect frame, int tag, const std::string& title, bool longButton);
  std::shared_ptr<SXView> self();
  void openReminder();
  void closeReminder();
  void leaveWindow();

  void qingqiushuju();
  void newtheed();
  void pollAnswered(const Json& reply);
  // Polling ends with the reminder it was for; true when it has.
  bool stopWhenReminderEnded();
  void newthread();
  void gomainthread();

  std::string routeId_;
  std::string routeName_;
  std::string stationId_;
  std::string expInfo_;
  std::string busName_;
  // The rider's choices, taken from the controls at "打开".
  std::string mode_;
  std::string preStaNum_;
  std::string vehicleNumber_;
  bool alerted_ = false;

  std::shared_ptr<ui::Button> modeButton_;
  std::shared_ptr<ui::Button> stopButton_;
  std::shared_ptr<ui::TextField> vehicleField_;
  std::shared_ptr<ui::Button> openButton_;
  std::weak_ptr<ui::ActionSheet> modeSheet_;
  PageTimer pollTimer_{*this};
  // A failed poll tells the rider nothing; the next tick polls again.
  PageRequests polls_{*this, PageRequests::OnFailure::Silence};
  std::shared_ptr<sound::AudioPlayer> audioPlayer_;
  std::weak_ptr<SXViewDelegate> delegate_;
};
