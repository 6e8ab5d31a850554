#include "sound/AudioOutput.h"

#include "sound/RecordingAudioBackend.h"

namespace sound {

namespace {

std::shared_ptr<AudioBackend>& slot() {
  static std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioOutput::backend() { return *slot(); }

void AudioOutput::setBackend(std::shared_ptr<AudioBackend> backend) {
  slot() = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
}

}  // namespace sound
