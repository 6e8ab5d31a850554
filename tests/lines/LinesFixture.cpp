#include "LinesFixture.h"

#include "AudioSession.h"
#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/LocalNotificationCenter.h"

LinesFixture::LinesFixture() {
  ui::Application::resetShared();
  ui::LocalNotificationCenter::shared().clear();
  sound::SoundLog::shared().clear();
  sound::AudioOutput::setBackend(nullptr);
  platform::AudioSession::resetShared();
  sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
}

LinesFixture::~LinesFixture() {
  // The application and its window go before the run loop their calls were put on.
  window.reset();
  ui::Application::resetShared();
  ui::LocalNotificationCenter::shared().clear();
  ui::Image::setSearchPath("");
}

std::string LinesFixture::serviceUrl(const std::string& operationAndQuery) {
  return std::string(kServer) + "BusService/" + operationAndQuery;
}
