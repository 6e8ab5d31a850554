#pragma once

#include <string>
#include <vector>

// The rider's choices on the reminder panel, by the texts the panel shows:
// how to be told (the mode) and how many stops ahead (the stop choice).
class ArrivalReminderChoices {
 public:
  static constexpr const char* kSound = "声音";
  static constexpr const char* kVibration = "震动";
  static constexpr const char* kSoundAndVibration = "声音＋震动";
  static constexpr const char* kMessageOnly = "消息提醒";
  static constexpr const char* kAtThisStop = "本站提醒";

  // The modes in the order of the mode sheet.
  static const std::vector<std::string>& modes();
  static bool vibrates(const std::string& mode);
  static bool playsTone(const std::string& mode);

  // The stop choices after "本站提醒", in the order of the stop sheet.
  static const std::vector<std::string>& stopsAhead();
  // "0" to "5" for the six choices; "0" for any other text.
  static std::string preStaNum(const std::string& stopChoice);
};
