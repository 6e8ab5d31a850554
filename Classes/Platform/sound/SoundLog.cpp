/*
 * Collects plays and vibrations in one shared log, in the order they are reported, until clear()
 * empties both lists.
 */
#include "sound/SoundLog.h"

#include "RunLoop.h"

#include <algorithm>

namespace sound {

SoundLog& SoundLog::shared() {
  static SoundLog log;
  return log;
}

void SoundLog::recordPlay(PlayedSound sound) { played_.push_back(std::move(sound)); }

void SoundLog::recordVibration() {
  vibrations_.push_back(platform::RunLoop::main().now());
  // The vibration is stored before the observer runs, so the observer already finds it in the
  // count.
  if (vibrationObserver_) vibrationObserver_();
}

void SoundLog::clear() {
  played_.clear();
  vibrations_.clear();
}

// A sound played twice is listed twice.
std::vector<std::string> SoundLog::playedSoundNames() const {
  std::vector<std::string> names;
  for (const auto& sound : played_) names.push_back(sound.name);
  return names;
}

bool SoundLog::wasPlayed(const std::string& name) const {
  return std::any_of(played_.begin(), played_.end(), [&](const PlayedSound& sound) { return sound.name == name; });
}

}  // namespace sound
