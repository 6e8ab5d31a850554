/*
 * Logs a vibration for kVibrate; other sound numbers have no effect.
 */
#include "sound/SystemSound.h"

#include "sound/SoundLog.h"

namespace sound {

void SystemSound::play(int soundId) {
  if (soundId == kVibrate) SoundLog::shared().recordVibration();
}

}  // namespace sound
