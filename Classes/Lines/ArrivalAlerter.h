#pragma once

#include "ArrivalNotificationInfo.h"
#include "ui/LocalNotification.h"

#include <memory>
#include <optional>
#include <string>

namespace sound {
class AudioPlayer;
}

// The one alert of an arrival reminder: vibration and/or the rider's tone
// by the mode, and the notification that the application delegate turns
// into the arrival alert.
class ArrivalAlerter {
 public:
  static constexpr double kToneVolume = 0.5;
  static constexpr int kToneRepeats = 3;  // after the first play: four plays in all
  static constexpr const char* kToneType = "mp3";
  static constexpr const char* kPlaybackCategory = "playback";

  // Runs the alert; returns the tone's player while it plays (null in the
  // modes without a tone, or when the tone is missing).
  static std::shared_ptr<sound::AudioPlayer> alert(const std::string& mode, const ArrivalNotificationInfo& info,
                                                   const std::string& expInfo);

  // A prepared player over the tone (half volume, three repeats), with the
  // audio session set for playback; null when the application lacks it.
  static std::shared_ptr<sound::AudioPlayer> loadMusic(const std::string& name, const std::string& type);
  // "<line name><how far>，请提前做好准备！"
  static std::string notificationText(const std::string& routeName, const std::string& expInfo);
  // Cancels every notification still scheduled, then builds one that fires
  // now. Its sound is the platform default while the application is in
  // front, else the given file (none when none is given).
  static ui::LocalNotification createLocalNotificationWithContent(const std::string& content,
                                                                  const std::optional<std::string>& audio,
                                                                  const ArrivalNotificationInfo& info);
  static void pushLocalNotificationWith(const ui::LocalNotification& notification);
};
