#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HeadlessAppRun.h"
#include "TestEnvironment.h"

namespace {

constexpr const char* kVehicleReply =
    R"({"BusID":300003,"BusName":"苏A83354","ExpInfo":"(苏A83354)距离文昌商城还有2站"})";

// The built application, headless, ending its run while the arrival tone
// still sounds: the reminder rings four plays of a tone of three quarters of
// a second, so a script that stops as soon as its notification is posted
// quits in the middle of it. Tearing the pages down
// then stops the tone through the run loop and the audio device.
class HeadlessToneIntegrationTest : public ::testing::Test {
 protected:
  HeadlessToneIntegrationTest() { std::ofstream(overrides_.file("Require_BusPosition.json")) << kVehicleReply; }

  // The script's every command passed and the process ended with status 0,
  // the sanitizers silent.
  static void expectCleanEnd(const HeadlessAppRun::Result& run, int commands) {
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("all " + std::to_string(commands) + " commands passed"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("AddressSanitizer"), std::string::npos) << run.err;
  }

  TemporaryFolder overrides_;
  HeadlessAppRun app_{{"--override", overrides_.path().string()}};
};

TEST_F(HeadlessToneIntegrationTest, QuittingWhileTheReminderToneSoundsEndsCleanly) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait-for text=\"13路\"\n"
      "header section=0\n"
      "tap text=\"到站提醒\"\n"
      "tap tag=128\n"
      "alert \"声音＋震动\"\n"
      "tap tag=127\n"
      "alert \"提前五站提醒\"\n"
      "tap text=\"打开\"\n"
      "wait-for notification=\"13路(苏A83354)距离文昌商城还有2站，请提前做好准备！\"\n"
      "expect sound=\"shengyin\"\n");
  expectCleanEnd(run, 12);
}

// The voice dialog plays its end tone as it closes with what the rider said; the
// script ends there, within a second of the tone.
TEST_F(HeadlessToneIntegrationTest, EndingRightAfterAVoiceInputEndsCleanly) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open BusPage XianLuOrZhanDian=0\n"
      "tap tag=120\n"
      "voice \"13路\"\n"
      "expect sound=\"voice-record-end\"\n");
  expectCleanEnd(run, 5);
}

}  // namespace
