/*
 * Turns the stored reminder settings into a starting mode and a tone name. Both read the store at
 * each call and keep nothing, so a changed setting counts from the next call on.
 */
#include "ArrivalReminderSettings.h"

#include "ArrivalReminderChoices.h"
#include "PublicMethod.h"
#include "StoreKeys.h"

#include <cctype>

namespace {

constexpr std::size_t kVoiceFilePrefixLength = 12;  // "sms-received"
constexpr int kHighestTone = 6;

bool isUnset(const Value& value) { return !value || value->is_null(); }

// The leading whole number of the text, as a setting reader sees it; 0
// when it does not start with one.
long long leadingNumber(const std::string& text) {
  // The unsigned char casts below matter for bytes above 127: where char is signed, isspace and
  // isdigit would get a negative value, which is undefined.
  std::size_t index = 0;
  while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index]))) ++index;
  bool negative = false;
  // The index moves past either sign, but only "-" negates: "+3" gives 3, "-3" gives -3, which
  // toneNumber then turns into 1.
  if (index < text.size() && (text[index] == '-' || text[index] == '+')) negative = text[index++] == '-';
  long long number = 0;
  for (; index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index) {
    number = number * 10 + (text[index] - '0');
    // Stopping here also keeps a long run of digits from overflowing: "12" ends at 12, "999999"
    // already at 9.
    if (number > kHighestTone) break;  // anything larger falls back alike
  }
  return negative ? -number : number;
}

}  // namespace

std::string ArrivalReminderSettings::initialMode() {
  const Value voice = PublicMethod::getObjectForKey(StoreKeys::kReminderSound);
  const Value shock = PublicMethod::getObjectForKey(StoreKeys::kReminderVibration);
  const bool sound = textValueOf(voice) == "1";
  // An unset vibration setting counts as on, so with neither setting stored the panel starts with
  // vibration alone.
  const bool vibration = isUnset(shock) || textValueOf(shock) == "1";
  if (sound && vibration) return ArrivalReminderChoices::kSoundAndVibration;
  if (sound) return ArrivalReminderChoices::kSound;
  if (vibration) return ArrivalReminderChoices::kVibration;
  return ArrivalReminderChoices::kMessageOnly;
}

int ArrivalReminderSettings::toneNumber(const std::string& voiceFile) {
  // substr throws when the start lies past the end, hence the length test. Only the prefix's
  // length counts, not its letters: "sms-received3" leaves "3".
  const std::string rest = voiceFile.size() > kVoiceFilePrefixLength ? voiceFile.substr(kVoiceFilePrefixLength) : "";
  const long long number = leadingNumber(rest);
  return number >= 1 && number <= kHighestTone ? static_cast<int>(number) : 1;
}

std::string ArrivalReminderSettings::toneName() {
  const std::string voiceFile = textValueOf(PublicMethod::getObjectForKey(StoreKeys::kReminderTone));
  if (voiceFile.empty()) return kDefaultTone;
  return "alert" + std::to_string(toneNumber(voiceFile));
}
