#pragma once

#include <string>

// What the rider's settings say about reminders: the mode a new panel
// starts with, and the tone an alert plays.
class ArrivalReminderSettings {
 public:
  static constexpr const char* kDefaultTone = "shengyin";

  // Sound is on only when "isVoiceOP" holds "1"; vibration is on when
  // "isShockOP" is unset or holds "1".
  static std::string initialMode();
  // "shengyin" for an unset or empty "VoiceFile"; else "alert<n>" with the
  // number after the "sms-received" prefix, 1 when that is missing or not
  // within 1 to 6.
  static std::string toneName();
  // The tone number of a "VoiceFile" text, by the rule above.
  static int toneNumber(const std::string& voiceFile);
};
