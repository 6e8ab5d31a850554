#include "sound/AudioOutput.h"

#include "RunLoop.h"
#include "sound/RecordingAudioBackend.h"

namespace sound {

namespace {

std::shared_ptr<AudioBackend>& slot() {
  // Devices time their plays on the main loop's clock: made first, the loop
  // outlives them.
  platform::RunLoop::main();
  static std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioOutput::backend() { return *slot(); }

std::shared_ptr<AudioBackend> AudioOutput::sharedBackend() { return slot(); }

void AudioOutput::setBackend(std::shared_ptr<AudioBackend> backend) {
  slot() = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
}

}  // namespace sound
