/*
 * Carries out an arrival reminder in one pass: the mode decides on vibration and tone, then a
 * local notification is built and scheduled whatever the mode. The tone comes first because its
 * outcome decides which sound file the notification names. The caller gets the player back and has
 * to hold it for as long as it wants control of the tone.
 */
#include "ArrivalAlerter.h"

#include "ArrivalReminderChoices.h"
#include "ArrivalReminderSettings.h"
#include "AudioSession.h"
#include "RunLoop.h"
#include "sound/AudioPlayer.h"
#include "sound/SystemSound.h"
#include "ui/Application.h"
#include "ui/LocalNotificationCenter.h"

std::shared_ptr<sound::AudioPlayer> ArrivalAlerter::alert(const std::string& mode, const ArrivalNotificationInfo& info,
                                                          const std::string& expInfo) {
  if (ArrivalReminderChoices::vibrates(mode)) sound::SystemSound::vibrate();
  std::shared_ptr<sound::AudioPlayer> player;
  std::optional<std::string> soundFile;
  if (ArrivalReminderChoices::playsTone(mode)) {
    const std::string tone = ArrivalReminderSettings::toneName();
    player = loadMusic(tone, kToneType);
    // A tone the application lacks plays nothing; the notification still goes out.
    if (player && player->play()) {
      // Named only once the tone has really started; a tone called bell gives "bell.mp3".
      soundFile = tone + "." + kToneType;
    } else {
      // Dropping a player that would not start lets the caller read a non-null result as a tone
      // that is playing.
      player.reset();
    }
  }
  pushLocalNotificationWith(createLocalNotificationWithContent(notificationText(info.RouteName, expInfo), soundFile, info));
  return player;
}

std::shared_ptr<sound::AudioPlayer> ArrivalAlerter::loadMusic(const std::string& name, const std::string& type) {
  auto player = sound::AudioPlayer::withResource(name, type);
  if (!player) return nullptr;
  player->setVolume(kToneVolume);
  player->setNumberOfLoops(kToneRepeats);
  player->prepareToPlay();
  auto& session = platform::AudioSession::shared();
  session.setActive(true);
  session.setCategory(kPlaybackCategory);
  return player;
}

std::string ArrivalAlerter::notificationText(const std::string& routeName, const std::string& expInfo) {
  return routeName + expInfo + "，请提前做好准备！";
}

ui::LocalNotification ArrivalAlerter::createLocalNotificationWithContent(const std::string& content,
                                                                         const std::optional<std::string>& audio,
                                                                         const ArrivalNotificationInfo& info) {
  // Cancelling happens while building, so a call to this method clears the pending notifications
  // even if the new one is not scheduled afterwards.
  ui::LocalNotificationCenter::shared().cancelAll();
  ui::LocalNotification notification;
  // The date is the run loop's present moment, so the notification is due as soon as it is
  // scheduled.
  notification.fireDate = platform::RunLoop::main().now();
  if (ui::Application::shared().state() == ui::Application::State::Active) {
    notification.soundName = ui::LocalNotificationCenter::kDefaultSoundName;
  } else if (audio) {
    // Reached only when the application is not in front; without a file the sound name stays as
    // the notification was constructed.
    notification.soundName = *audio;
  }
  notification.alertBody = content;
  notification.alertAction = "打开";
  notification.userInfo = info.toJson();
  return notification;
}

void ArrivalAlerter::pushLocalNotificationWith(const ui::LocalNotification& notification) {
  ui::LocalNotificationCenter::shared().schedule(notification);
}
