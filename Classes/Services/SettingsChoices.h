#pragma once

#include <string>
#include <vector>

// What the settings page offers and how it reads the stored settings: the
// reminder tones, the refresh intervals and the nearby radii, each with the
// texts of its sheet and its button.
class SettingsChoices {
 public:
  static const std::vector<std::string>& toneSheetTitles();
  static const std::vector<int>& refreshIntervals();
  static const std::vector<int>& searchRadii();
  static std::vector<std::string> refreshSheetTitles();
  static std::vector<std::string> radiusSheetTitles();

  // The title of the tone button for a tone number 0 to 6 ("系统默认铃声").
  static std::string toneButtonTitle(int tone);
  // The "VoiceFile" value of a tone: empty for 0, else "sms-received<n>".
  static std::string voiceFileOf(int tone);

  // The stored values as the page shows them: the tone (0 when unset or
  // empty; a text the page never writes reads as the reminder reads it), the
  // refresh interval (10 when unset, 0 or unreadable) and the radius (1000
  // when unset or unreadable).
  static int storedTone();
  static int storedRefreshInterval();
  static int storedRadius();
  static bool storedSound();
  static bool storedVibration();
};
