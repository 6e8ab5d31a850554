/*
 * Drives one sound file through the current audio device and keeps the main run loop informed of
 * when it ends. Starting a sound stores the playback id, the device and a pending finish call;
 * stopping or finishing clears them together.
 */
#include "sound/AudioPlayer.h"

#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"

#include <algorithm>

namespace sound {

std::shared_ptr<AudioPlayer> AudioPlayer::withResource(const std::string& name, const std::string& type) {
  std::string path = SoundResources::pathFor(name, type);
  if (path.empty()) return nullptr;
  return std::make_shared<AudioPlayer>(name, std::move(path));
}

AudioPlayer::AudioPlayer(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

// The pending finish call holds the player weakly and does nothing once it is
// gone, so it is left to the loop: the player may be freed by the loop's own
// teardown (the process ending while a kept tone sounds).
AudioPlayer::~AudioPlayer() { silence(); }

// The device receives the volume when play() starts, so a change made during a sound counts from
// the next play.
void AudioPlayer::setVolume(double volume) { volume_ = std::clamp(volume, 0.0, 1.0); }

double AudioPlayer::duration() const { return AudioOutput::backend().duration(path_); }

bool AudioPlayer::prepareToPlay() { return duration() > 0; }

bool AudioPlayer::play() {
  // Any earlier sound ends here, even if the new one then fails to start.
  stop();
  const int plays = loops_ + 1;
  auto backend = AudioOutput::sharedBackend();
  playback_ = backend->play(path_, volume_, plays);
  if (playback_ == AudioBackend::kNoPlayback) return false;
  playingOn_ = std::move(backend);
  auto& loop = platform::RunLoop::main();
  SoundLog::shared().recordPlay({name_, volume_, loops_, loop.now()});
  std::weak_ptr<AudioPlayer> weakSelf = weak_from_this();
  const AudioBackend::PlaybackId playback = playback_;
  // A file of 1.5 seconds with two repeats is played three times, so the call is due after 4.5
  // seconds. The id check keeps a call from an older playback from ending a newer one.
  finishCall_ = loop.after(playingOn_->duration(path_) * plays, [weakSelf, playback] {
    auto self = weakSelf.lock();
    if (!self || self->playback_ != playback) return;
    self->finishCall_ = 0;
    self->playback_ = AudioBackend::kNoPlayback;
    self->playingOn_.reset();
    // The state is cleared first and the callback copied, so the callback may start the player
    // again or replace itself.
    if (self->didFinish_) {
      auto callback = self->didFinish_;
      callback();
    }
  });
  return true;
}

void AudioPlayer::stop() {
  // Cancelling the pending call is what keeps the finish callback from running after a stop.
  if (finishCall_ != 0) platform::RunLoop::main().cancelCall(finishCall_);
  finishCall_ = 0;
  silence();
}

void AudioPlayer::silence() {
  if (playback_ != AudioBackend::kNoPlayback && playingOn_) playingOn_->stop(playback_);
  playback_ = AudioBackend::kNoPlayback;
  playingOn_.reset();
}

bool AudioPlayer::isPlaying() const {
  return playback_ != AudioBackend::kNoPlayback && playingOn_ && playingOn_->isPlaying(playback_);
}

}  // namespace sound
