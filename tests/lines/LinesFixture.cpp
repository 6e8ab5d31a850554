#include "LinesFixture.h"

#include "AudioSession.h"
#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/Image.h"
#include "ui/LocalNotificationCenter.h"

LinesFixture::LinesFixture() {
  ui::LocalNotificationCenter::shared().clear();
  sound::SoundLog::shared().clear();
  sound::AudioOutput::setBackend(nullptr);
  platform::AudioSession::resetShared();
  sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
}

LinesFixture::~LinesFixture() {
  ui::LocalNotificationCenter::shared().clear();
  ui::Image::setSearchPath("");
}

std::string LinesFixture::serviceUrl(const std::string& operationAndQuery) {
  return std::string(kServer) + "BusService/" + operationAndQuery;
}
