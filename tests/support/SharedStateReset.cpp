/*
 * Wraps each test in a full reset of the process-wide state. The constructor remembers the search
 * paths, the resources directory and the data home it finds; each reset puts the first three back,
 * and the end of a test restores the data home. A test's start resets again before it sets up a
 * new data folder and console recorder, so state touched between tests does not leak in.
 */
#include "SharedStateReset.h"

#include "AudioSession.h"
#include "BDVRSConfig.h"
#include "BlockingWait.h"
#include "Config.h"
#include "DataFolder.h"
#include "DemoPoiObject.h"
#include "FileDownloader.h"
#include "mapkit/OfflineMapKit.h"
#include "HttpClient.h"
#include "KeyValueStore.h"
#include "MapEngine.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/DeviceLocation.h"
#include "PageRegistry.h"
#include "RunLoop.h"
#include "ServiceClock.h"
#include "SharingKit.h"
#include "share/ShareKit.h"
#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageCache.h"
#include "ui/ImageLoader.h"
#include "ui/LocalNotificationCenter.h"
#include "ui/NotificationCenter.h"
#include "voice/RecognizerClient.h"
#include "InterfaceByteCounters.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr const char* kDataHome = "XDG_DATA_HOME";

}  // namespace

// Whatever is set at this moment becomes the baseline, so paths the tests rely on must be set
// before the listener is constructed.
SharedStateReset::SharedStateReset()
    : imageSearchPath_(ui::Image::searchPath()),
      soundSearchPath_(sound::SoundResources::searchPath()),
      resourcesDirectory_(Config::resourcesDirectory()) {
  // dataHome_ stays empty when the variable is not set, which lets OnTestEnd tell "unset it" from
  // "restore an empty value".
  if (const char* dataHome = std::getenv(kDataHome)) dataHome_ = dataHome;
}

void SharedStateReset::OnTestStart(const ::testing::TestInfo& /*test*/) {
  resetAll();
  dataFolder_ = std::make_unique<TemporaryFolder>();
  setenv(kDataHome, dataFolder_->path().c_str(), 1);
  console_ = std::make_unique<ConsoleRecorder>();
}

void SharedStateReset::OnTestEnd(const ::testing::TestInfo& test) {
  resetAll();
  if (dataHome_) {
    setenv(kDataHome, dataHome_->c_str(), 1);
  } else {
    unsetenv(kDataHome);
  }
  // The folder is deleted only after resetAll() has let go of the shared store and the variable no
  // longer points into it.
  dataFolder_.reset();
  // The lines are copied out first because the reset below destroys the recorder that holds them.
  const std::string lines = console_ ? console_->text() : std::string();
  console_.reset();
  if (test.result() != nullptr && test.result()->Failed() && !lines.empty()) {
    std::cout << "The test's console lines:\n" << lines << std::flush;
  }
}

void SharedStateReset::resetAll() {
  // Pages and views first: they cancel their requests and timers on the
  // transport and run loop, which go last.
  ui::Application::resetShared();
  ui::NotificationCenter::defaultCenter() = ui::NotificationCenter();
  ui::LocalNotificationCenter::shared() = ui::LocalNotificationCenter();
  // Loads still under way are cancelled before the caches are emptied, so that a late one does not
  // fill them again.
  ui::ImageLoader::shared().cancelAll();
  ui::ImageCache::shared().clearMemory();
  ui::Image::clearCache();
  ui::Image::setSearchPath(imageSearchPath_);
  PageRegistry::resetShared();

  sound::SoundLog::shared() = sound::SoundLog();
  sound::AudioOutput::setBackend(nullptr);
  sound::SoundResources::setSearchPath(soundSearchPath_);
  share::ShareKit::shared().reset();
  platform::SharingKit::resetShared();
  platform::AudioSession::resetShared();
  platform::MapEngine::resetShared();
  mapkit::CityMapStore::resetShared();
  mapkit::DeviceLocation::resetShared();
  // This object is not replaced; only its location goes back to a default coordinate.
  DemoPoiObject::sharedDemoPoiObject().setNowlocation(Coordinate2D{});
  voice::RecognizerClient::resetShared();
  BDVRSConfig::resetShared();
  platform::InterfaceByteCounters::resetShared();
  mapkit::OfflineMapKit::resetShared();
  net::FileDownloader::resetShared();
  net::ServiceClock::resetShared();
  platform::BlockingWait::setHook(nullptr);

  // A transport may hold a reference to the run loop, as FakeTransport does, so it is released
  // before the main loop is cleared at the end.
  net::HttpClient::setTransport(nullptr);
  store::KeyValueStore::setShared(nullptr);
  Config::setResourcesDirectory(resourcesDirectory_);
  Config::resetForTesting();
  DataFolder::useDefault();
  platform::RunLoop::setMain(nullptr);
}
