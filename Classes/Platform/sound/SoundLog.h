#pragma once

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
  void clear();

  const std::vector<PlayedSound>& playedSounds() const { return played_; }
  std::vector<std::string> playedSoundNames() const;
  bool wasPlayed(const std::string& name) const;
  const std::vector<double>& vibrations() const { return vibrations_; }
  std::size_t vibrationCount() const { return vibrations_.size(); }

 private:
  std::vector<PlayedSound> played_;
  std::vector<double> vibrations_;
};

}  // namespace sound
