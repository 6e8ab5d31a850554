/*
 * Plays a WAV file through SdlAudioBackend on SDL drivers picked by an environment variable. A
 * test sets the driver, opens a device and follows its plays by the ids that play returns;
 * queuedBytes tells what the device still holds. The run loop's time moves only when a test
 * advances it, so the end of a tone can be checked to a hundredth of a second.
 */
#include <gtest/gtest.h>

#include "RunLoop.h"
#include "SdlAudioBackend.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/WavFile.h"

#include <SDL.h>

#include <cstdlib>

namespace {

const std::string kTone = BUSRIDER_SOURCE_DIR "/Resources/sounds/shengyin.wav";

// SDL's audio on a named driver, none of which needs a sound card; the main
// loop on a virtual clock times the plays.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  SdlAudioBackendTest() { loop_ = &platform::RunLoop::installVirtual(); }
  // The driver variable and the main loop belong to the whole process, so both are cleared for the
  // tests that follow.
  ~SdlAudioBackendTest() override {
    ::unsetenv("SDL_AUDIODRIVER");
    platform::RunLoop::setMain(nullptr);
  }
  // SDL reads the variable when its audio starts, so this has to come before a device is opened.
  void useDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }

  platform::RunLoop* loop_ = nullptr;
};

TEST_F(SdlAudioBackendTest, TheWindowFallsBackToRecordingWhenNobodyCanHearTheDevice) {
  for (const char* driver : {"dummy", "disk", "no-such-driver"}) {
    useDriver(driver);
    auto device = SdlAudioBackend::openForWindow();
    ASSERT_TRUE(device) << driver;
    EXPECT_TRUE(std::dynamic_pointer_cast<sound::RecordingAudioBackend>(device)) << driver;
    EXPECT_NE(device->play(kTone, 1, 1), sound::AudioBackend::kNoPlayback) << driver;
  }
}

TEST_F(SdlAudioBackendTest, ATonePlaysItsRepeatsThenEndsAndStopEmptiesTheDevice) {
  useDriver("dummy");
  auto device = SdlAudioBackend::open();
  ASSERT_TRUE(device);
  const double length = sound::WavFile::duration(kTone).value();
  EXPECT_DOUBLE_EQ(device->duration(kTone), length);

  const auto first = device->play(kTone, 0.5, 3);
  ASSERT_NE(first, sound::AudioBackend::kNoPlayback);
  EXPECT_GT(device->queuedBytes(), 0u);
  // Three plays end at three lengths: 0.01 s before that the tone still sounds, and the next step
  // of 0.02 s lands 0.01 s past it.
  loop_->advance(length * 3 - 0.01);
  EXPECT_TRUE(device->isPlaying(first));
  loop_->advance(0.02);
  EXPECT_FALSE(device->isPlaying(first));

  const auto second = device->play(kTone, 1, 4);
  ASSERT_NE(second, sound::AudioBackend::kNoPlayback);
  EXPECT_NE(second, first);
  EXPECT_TRUE(device->isPlaying(second));
  device->stop(second);
  EXPECT_FALSE(device->isPlaying(second));
  EXPECT_EQ(device->queuedBytes(), 0u);
}

TEST_F(SdlAudioBackendTest, ANewToneReplacesTheOneSounding) {
  useDriver("dummy");
  auto device = SdlAudioBackend::open();
  ASSERT_TRUE(device);
  const auto first = device->play(kTone, 1, 5);
  const auto second = device->play(kTone, 1, 1);
  // No time has passed, so the first tone, due to play five times, was cut off by the second.
  EXPECT_FALSE(device->isPlaying(first));
  EXPECT_TRUE(device->isPlaying(second));
  // Stopping the replaced one leaves the new one sounding.
  device->stop(first);
  EXPECT_TRUE(device->isPlaying(second));
  EXPECT_GT(device->queuedBytes(), 0u);
}

TEST_F(SdlAudioBackendTest, AFileThatIsNoToneIsNotPlayed) {
  useDriver("dummy");
  auto device = SdlAudioBackend::open();
  ASSERT_TRUE(device);
  for (const std::string& path : {std::string("/no/such/tone.wav"), std::string(BUSRIDER_SOURCE_DIR "/CMakeLists.txt")}) {
    EXPECT_EQ(device->play(path, 1, 1), sound::AudioBackend::kNoPlayback) << path;
    EXPECT_EQ(device->duration(path), 0) << path;
  }
  EXPECT_EQ(device->queuedBytes(), 0u);
}

}  // namespace
