#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sound {

// What the application did with sound, whatever the device: every tone it
// started and every vibration, in order, with the main run loop's time.
// Tests and the headless runner read it.
class SoundLog {
 public:
  struct PlayedSound {
    std::string name;  // the resource name asked for, without its type
    double volume = 1;
    int numberOfLoops = 0;  // repeats after the first play
    double time = 0;
  };

  static SoundLog& shared();

  void recordPlay(PlayedSound sound);
  void recordVibration();
  // Forgets what was recorded; the observer stays.
  void clear();
  // Called after each vibration is recorded, so that a face of the
  // application that can show one (the window shakes) does; null for none.
  void setVibrationObserver(std::function<void()> observer) { vibrationObserver_ = std::move(observer); }

  const std::vector<PlayedSound>& playedSounds() const { return played_; }
  std::vector<std::string> playedSoundNames() const;
  bool wasPlayed(const std::string& name) const;
  const std::vector<double>& vibrations() const { return vibrations_; }
  std::size_t vibrationCount() const { return vibrations_.size(); }

 private:
  std::vector<PlayedSound> played_;
  std::vector<double> vibrations_;
  std::function<void()> vibrationObserver_;
};

}  // namespace sound
