/*
 * Plays tones by queueing their samples on an SDL device, while a recording backend keeps the time
 * and hands out the playback ids. A play loads or reuses the converted samples, registers with the
 * timeline, clears the previous tone and queues the new one. The id in sounding_ ties the two
 * together: it names the play whose bytes are in the device's queue, and stopping it clears both.
 */
#include "SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The format the tones are shipped in; SDL converts for the hardware.
constexpr int kFrequency = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferFrames = 1024;

int mixVolume(double volume) {
  // SDL's full volume is 128, so 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * SDL_MIX_MAXVOLUME));
}

// Converts SDL's WAV buffer into the queue's format; empty when it cannot.
std::vector<std::uint8_t> converted(const SDL_AudioSpec& from, const Uint8* bytes, Uint32 length) {
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, from.format, from.channels, from.freq, kFormat, kChannels, kFrequency) < 0) {
    return {};
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes with
  // a len_mult of 4 need 4000. Afterwards it is cut to the length really produced.
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(length) * std::max(1, conversion.len_mult));
  if (length > 0) std::memcpy(samples.data(), bytes, length);
  if (conversion.needed) {
    conversion.len = static_cast<int>(length);
    conversion.buf = samples.data();
    if (SDL_ConvertAudio(&conversion) != 0) return {};
    samples.resize(static_cast<std::size_t>(conversion.len_cvt));
  } else {
    samples.resize(length);
  }
  return samples;
}

}  // namespace

bool SdlAudioBackend::isAudibleDriver(const char* name) {
  if (!name) return false;
  const std::string driver = name;
  return driver != "dummy" && driver != "disk";
}

std::shared_ptr<sound::AudioBackend> SdlAudioBackend::openForWindow() {
  std::shared_ptr<sound::AudioBackend> device;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (isAudibleDriver(SDL_GetCurrentAudioDriver())) device = open();
    // SDL counts subsystem starts, so this undoes just the one above; a device from open() holds
    // its own until it is destroyed.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!device) device = std::make_shared<sound::RecordingAudioBackend>();
  return device;
}

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = kFormat;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to the hardware, the queue keeps ours.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device) : device_(device) {}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<std::uint8_t>* SdlAudioBackend::samplesOf(const std::string& path) {
  auto found = samples_.find(path);
  if (found != samples_.end()) return &found->second;
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &length)) return nullptr;
  auto samples = converted(format, bytes, length);
  SDL_FreeWAV(bytes);
  if (samples.empty()) return nullptr;
  // Map entries stay put when others are added, so the returned pointer remains good. Failures are
  // not stored, and the next play tries the file again.
  return &samples_.emplace(path, std::move(samples)).first->second;
}

sound::AudioBackend::PlaybackId SdlAudioBackend::play(const std::string& path, double volume, int plays) {
  const auto* samples = samplesOf(path);
  if (!samples) return kNoPlayback;
  const PlaybackId id = timeline_.play(path, volume, plays);
  if (id == kNoPlayback) return kNoPlayback;
  // Runs after both refusals above, so a play that fails leaves the current tone sounding. Here
  // sounding_ still holds the old id, and the new play is not stopped.
  stopSounding();
  // The volume is applied once to a copy; every repeat queues that copy.
  std::vector<std::uint8_t> atVolume(samples->size(), 0);
  // Mixing adds to what the target holds, so the copy starts as zeros, which is silence in this
  // signed format.
  SDL_MixAudioFormat(atVolume.data(), samples->data(), kFormat, static_cast<Uint32>(samples->size()),
                     mixVolume(volume));
  // A count of zero or less still queues the tone once.
  for (int play = 0; play < std::max(1, plays); ++play) {
    SDL_QueueAudio(device_, atVolume.data(), static_cast<Uint32>(atVolume.size()));
  }
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device_, 0);
  sounding_ = id;
  return id;
}

bool SdlAudioBackend::isPlaying(PlaybackId id) const { return timeline_.isPlaying(id); }

void SdlAudioBackend::stop(PlaybackId id) {
  // An id that has been replaced must not clear the queue, which now holds a newer tone.
  if (id == sounding_) stopSounding();
  timeline_.stop(id);
}

void SdlAudioBackend::stopSounding() {
  SDL_ClearQueuedAudio(device_);
  if (sounding_ != kNoPlayback) timeline_.stop(sounding_);
  sounding_ = kNoPlayback;
}

double SdlAudioBackend::duration(const std::string& path) const { return timeline_.duration(path); }

std::uint32_t SdlAudioBackend::queuedBytes() const { return SDL_GetQueuedAudioSize(device_); }
