/*
 * Gives the lines tests a known starting state and a few shared helpers. The constructor resets
 * process-wide objects that outlive a single test, such as the notification centre, the sound log
 * and the audio session, and points sounds and images at the source tree's resources. The
 * destructor clears the notifications and the image path again. The helpers build service URLs and
 * Beijing times, fix the device clock and turn a view's children into text that can be compared.
 */
#include "LinesFixture.h"

#include "AudioSession.h"
#include "ServiceClock.h"
#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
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

std::chrono::system_clock::time_point LinesFixture::beijingMoment(int secondOfDay) {
  using namespace std::chrono;
  // Beijing is eight hours ahead of UTC, so second 0 of 7 May is 16:00 UTC on 6 May.
  return sys_days{year{2026} / May / 7} - hours{8} + seconds{secondOfDay};
}

void LinesFixture::setDeviceClock(std::chrono::system_clock::time_point moment) {
  // The moment is captured by value, so this clock stands still however long the test runs.
  net::ServiceClock::shared().setDeviceClock([moment] { return moment; });
}

std::vector<std::string> LinesFixture::shownChildren(const ui::View& parent) {
  std::vector<std::string> shown;
  for (const auto& child : parent.subviews()) {
    const ui::Rect frame = child->frame();
    std::string line = child->className() + " #" + std::to_string(child->tag()) + " " + std::to_string(frame.x()) +
                       "," + std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
                       std::to_string(frame.height());
    if (auto label = std::dynamic_pointer_cast<ui::Label>(child)) line += " " + label->text();
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(child)) line += " " + image->image().name();
    if (auto button = std::dynamic_pointer_cast<ui::Button>(child)) {
      line += " " + button->title() + " " + button->backgroundImage().name() + " " +
              button->backgroundImage(ui::ControlStateHighlighted).name();
    }
    shown.push_back(std::move(line));
  }
  return shown;
}
