/*
 * Checks how a reminder's stored settings and chosen labels become the values it acts on: the
 * VoiceFile setting gives a tone name, a stop label gives the number of stations sent, and a mode
 * label decides vibration and tone. The settings test writes to the shared store through
 * PublicMethod and so needs the headless environment; the choices are plain functions of their
 * text.
 */
#include <gtest/gtest.h>

#include "ArrivalReminderChoices.h"
#include "ArrivalReminderSettings.h"
#include "PublicMethod.h"
#include "TestEnvironment.h"

namespace {

class ArrivalReminderSettingsTest : public HeadlessTest {};

TEST_F(ArrivalReminderSettingsTest, TheToneComesFromTheVoiceFileSetting) {
  struct Case {
    Value voiceFile;
    const char* tone;
  };
  // An absent, null or empty setting gives "shengyin". Otherwise the number after "sms-received"
  // picks the tone from 1 to 6, and anything outside that range, even one too long for an integer,
  // gives "alert1". Text after the number is ignored: "2x" counts as 2.
  const Case cases[] = {
      {std::nullopt, "shengyin"},         {Json(""), "shengyin"},
      {Json(nullptr), "shengyin"},        {Json("sms-received3"), "alert3"},
      {Json("sms-received6"), "alert6"},  {Json("sms-received7"), "alert1"},
      {Json("sms-received"), "alert1"},   {Json("sms-received0"), "alert1"},
      {Json("sms-received12"), "alert1"}, {Json("sms-received99999999999999999999"), "alert1"},
      {Json("sms-received-2"), "alert1"}, {Json("sms-received2x"), "alert2"},
  };
  for (const Case& c : cases) {
    if (c.voiceFile)
      PublicMethod::setObject(c.voiceFile, "VoiceFile");
    else
      PublicMethod::removeObjectForKey("VoiceFile");
    EXPECT_EQ(ArrivalReminderSettings::toneName(), c.tone) << textValueOf(c.voiceFile);
  }
}

TEST(ArrivalReminderChoicesTest, EachStopChoiceSendsItsNumberOfStationsAhead) {
  EXPECT_EQ(ArrivalReminderChoices::preStaNum("本站提醒"), "0");
  const char* ahead[] = {"提前一站提醒", "提前二站提醒", "提前三站提醒", "提前四站提醒", "提前五站提醒"};
  for (int stops = 1; stops <= 5; ++stops)
    EXPECT_EQ(ArrivalReminderChoices::preStaNum(ahead[stops - 1]), std::to_string(stops));
  // An unknown label falls back to the station itself, not to an error.
  EXPECT_EQ(ArrivalReminderChoices::preStaNum("提前六站提醒"), "0");
}

TEST(ArrivalReminderChoicesTest, ModesDecideVibrationAndTone) {
  EXPECT_TRUE(ArrivalReminderChoices::vibrates("震动"));
  EXPECT_FALSE(ArrivalReminderChoices::playsTone("震动"));
  EXPECT_TRUE(ArrivalReminderChoices::vibrates("声音＋震动"));
  EXPECT_TRUE(ArrivalReminderChoices::playsTone("声音＋震动"));
  EXPECT_FALSE(ArrivalReminderChoices::vibrates("声音"));
  EXPECT_TRUE(ArrivalReminderChoices::playsTone("声音"));
  EXPECT_FALSE(ArrivalReminderChoices::vibrates("消息提醒"));
  EXPECT_FALSE(ArrivalReminderChoices::playsTone("消息提醒"));
}

}  // namespace
