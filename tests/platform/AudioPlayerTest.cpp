#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "sound/AudioOutput.h"
#include "sound/AudioPlayer.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/ShortSound.h"
#include "sound/SoundResources.h"
#include "sound/WavFile.h"
#include "ui/Application.h"
#include "ui/Window.h"

#include <cstdlib>

namespace {

const std::string kTone = BUSRIDER_SOURCE_DIR "/Resources/sounds/shengyin.wav";

class AudioPlayerTest : public HeadlessTest {
 protected:
  ~AudioPlayerTest() override { sound::AudioOutput::setBackend(nullptr); }
};

TEST_F(AudioPlayerTest, APlayLastsItsRepeatsAndIsStoppedOnTheDeviceItStartedOnEvenAfterAnotherIsInstalled) {
  auto first = std::make_shared<sound::RecordingAudioBackend>();
  sound::AudioOutput::setBackend(first);
  auto player = std::make_shared<sound::AudioPlayer>("shengyin", kTone);
  player->setNumberOfLoops(2);
  bool finished = false;
  player->setDidFinishPlaying([&] { finished = true; });
  ASSERT_TRUE(player->play());
  const double length = sound::WavFile::duration(kTone).value();

  // The window installs its device while the tone sounds on the first one.
  sound::AudioOutput::setBackend(std::make_shared<sound::RecordingAudioBackend>());
  advance(length * 2.5);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(finished);
  EXPECT_TRUE(first->isPlaying(1));
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(first->isPlaying(1));
  advance(length);
  EXPECT_FALSE(finished) << "a stopped player does not report its end";
}

TEST_F(AudioPlayerTest, TheFinishComesAfterEveryRepeat) {
  auto player = std::make_shared<sound::AudioPlayer>("shengyin", kTone);
  player->setNumberOfLoops(3);
  bool finished = false;
  player->setDidFinishPlaying([&] { finished = true; });
  ASSERT_TRUE(player->play());
  const double length = player->duration();
  advance(length * 4 - 0.01);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(finished);
  advance(0.02);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(finished);
}

// Something on screen holding a tone, as a reminder panel does.
class RingingView : public ui::View {
 public:
  std::shared_ptr<sound::AudioPlayer> player;
};

// The headless runner's order: the application is asked for before anything
// has made the main loop; the process then ends while a tone sounds. Tearing
// the application down stops the tone through the loop and the device, which
// must both still exist (the address sanitizer reports it otherwise).
void showARingingView(ui::Application& application) {
  auto window = std::make_shared<ui::Window>();
  auto view = std::make_shared<RingingView>();
  view->player = std::make_shared<sound::AudioPlayer>("shengyin", kTone);
  view->player->setNumberOfLoops(3);
  if (!view->player->play()) std::exit(2);
  window->addSubview(view);
  application.setKeyWindow(window);
}

[[noreturn]] void endTheProcessWhileATonePlays() {
  auto& application = ui::Application::shared();
  // Only the application holds the view once this returns: exit() unwinds no stack.
  showARingingView(application);
  std::exit(0);
}

TEST(AudioPlayerShutdownTest, TheProcessEndsCleanlyWhileATonePlays) {
  // A fresh process, so that the statics are made in the order above.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endTheProcessWhileATonePlays(), ::testing::ExitedWithCode(0), "");
}

// A short tone (the voice dialog's end, the scanner's beep) keeps its player on
// the run loop until it ends; the process ends before that.
[[noreturn]] void endTheProcessRightAfterAShortTone() {
  sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
  if (!sound::ShortSound::play("voice-record-end", "wav")) std::exit(2);
  std::exit(0);
}

TEST(AudioPlayerShutdownTest, TheProcessEndsCleanlyRightAfterAShortTone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endTheProcessRightAfterAShortTone(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
