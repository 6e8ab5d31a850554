#pragma once

#include "RunLoop.h"
#include "sound/AudioBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace sound {

// Plays one sound file of the application: a volume, a number of repeats
// after the first play, play and stop. Every play is written to the
// SoundLog under the resource name. The finish callback runs on the main
// run loop when the last repeat ends, unless the player was stopped.
class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
 public:
  // A player over the resource "<name>.<type>" (see SoundResources); null
  // when the application has no such sound.
  static std::shared_ptr<AudioPlayer> withResource(const std::string& name, const std::string& type);

  AudioPlayer(std::string name, std::string path);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  const std::string& name() const { return name_; }
  double volume() const { return volume_; }
  void setVolume(double volume);
  int numberOfLoops() const { return loops_; }
  void setNumberOfLoops(int loops) { loops_ = loops < 0 ? 0 : loops; }
  // Seconds of one play.
  double duration() const;
  bool prepareToPlay();
  bool play();
  void stop();
  bool isPlaying() const;
  void setDidFinishPlaying(std::function<void()> callback) { didFinish_ = std::move(callback); }

 private:
  // Stops the sound on its device, leaving the run loop alone.
  void silence();

  std::string name_;
  std::string path_;
  double volume_ = 1;
  int loops_ = 0;
  AudioBackend::PlaybackId playback_ = AudioBackend::kNoPlayback;
  // The device the playback runs on: its id means nothing to another one,
  // and the player may outlive the shared slot when the process ends.
  std::shared_ptr<AudioBackend> playingOn_;
  platform::RunLoop::CallId finishCall_ = 0;
  std::function<void()> didFinish_;
};

}  // namespace sound
