#pragma once

#include <string>

namespace sound {

// Short system sounds by number. The number kVibrate shakes the device;
// a desktop cannot, so a vibration is only written to the SoundLog.
class SystemSound {
 public:
  static constexpr int kVibrate = 4095;

  static void play(int soundId);
  static void vibrate() { play(kVibrate); }
};

}  // namespace sound
