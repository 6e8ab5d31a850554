#pragma once

#include "sound/AudioBackend.h"
#include "sound/RecordingAudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Plays the application's WAV tones through SDL's default audio output.
// One tone sounds at a time: a new play replaces the one sounding. The
// tone is queued `plays` times at its volume (no callback thread, so no
// shared state to guard). Whether a play is still going is timed on the
// main run loop's clock exactly as the recording device times it, so that
// it agrees with duration() and with the player's own finish call.
class SdlAudioBackend : public sound::AudioBackend {
 public:
  // The device for the window: SDL's output when it reaches a listener,
  // else the recording device (no sound card, SDL's dummy or disk driver,
  // or any failure), so that the application never fails for lack of sound.
  static std::shared_ptr<sound::AudioBackend> openForWindow();
  // SDL's default output on whatever driver SDL chose; null when it cannot
  // be opened.
  static std::shared_ptr<SdlAudioBackend> open();
  // Whether SDL's audio driver of this name is heard by someone: the dummy
  // driver discards the sound and the disk driver writes it to a file.
  static bool isAudibleDriver(const char* name);

  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  PlaybackId play(const std::string& path, double volume, int plays) override;
  bool isPlaying(PlaybackId id) const override;
  void stop(PlaybackId id) override;
  double duration(const std::string& path) const override;

  // Bytes of sound handed to the device and not yet played.
  std::uint32_t queuedBytes() const;

 private:
  explicit SdlAudioBackend(std::uint32_t device);
  // The file's samples in the device's format, read once; null when SDL
  // cannot read or convert it.
  const std::vector<std::uint8_t>* samplesOf(const std::string& path);
  // Clears the device and ends the tone that was sounding.
  void stopSounding();

  std::uint32_t device_;
  sound::RecordingAudioBackend timeline_;
  PlaybackId sounding_ = kNoPlayback;
  std::map<std::string, std::vector<std::uint8_t>> samples_;
};
