#pragma once

// The store's keys that more than one class reads or writes, each named once.
// The keys are the store's own and stay byte for byte: files written by
// earlier versions are read under them.
namespace StoreKeys {

// The one active arrival reminder (`ArrivalAlertRecord`); cleared at start-up.
inline constexpr const char* kArrivalAlert = "Alert";
// Whether the rider closed the news ticker for good.
inline constexpr const char* kHideNewsBar = "IsHideNewsBar";
// The trip page's start field fills with the own position once the nearby
// page asks it to.
inline constexpr const char* kMyPlace = "set_myplace";

// Rider settings, read with their defaults through PublicMethod::getSetData.
// The refresh period of the real-time pages, in seconds.
inline constexpr const char* kRefreshInterval = "RefreshInterval";
// The nearby search's radius, in metres.
inline constexpr const char* kNearbyRadius = "set_faiwei";
// The arrival reminder's sound ("1" on) and vibration ("1" or unset on).
inline constexpr const char* kReminderSound = "isVoiceOP";
inline constexpr const char* kReminderVibration = "isShockOP";
// The arrival reminder's tone: empty for the default, else "sms-received<n>".
inline constexpr const char* kReminderTone = "VoiceFile";

}  // namespace StoreKeys
