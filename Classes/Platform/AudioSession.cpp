/*
 * Records audio settings in one process-wide object. Each setter stores the new value and appends
 * a "name:value" entry to the log, even when the value is unchanged.
 */
#include "AudioSession.h"

namespace platform {

namespace {

AudioSession& sharedSlot() {
  static AudioSession session;
  return session;
}

}  // namespace

AudioSession& AudioSession::shared() { return sharedSlot(); }

// Assigns a fresh session into the same object, so references obtained from shared() earlier stay
// valid and see the reset state.
void AudioSession::resetShared() { sharedSlot() = AudioSession(); }

void AudioSession::setCategory(const std::string& category) {
  category_ = category;
  calls_.push_back("category:" + category);
}

void AudioSession::setMode(const std::string& mode) {
  mode_ = mode;
  calls_.push_back("mode:" + mode);
}

void AudioSession::setMixWithOthers(bool mixes) {
  mixesWithOthers_ = mixes;
  calls_.push_back(std::string("mixWithOthers:") + (mixes ? "1" : "0"));
}

void AudioSession::setActive(bool active) {
  active_ = active;
  calls_.push_back(std::string("active:") + (active ? "1" : "0"));
}

}  // namespace platform
