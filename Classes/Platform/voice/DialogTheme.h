#pragma once

namespace voice {

// The looks the recognizer dialog comes in.
enum class DialogTheme { LightBlue, DarkBlue, LightRed, DarkRed, LightGreen, DarkGreen };

}  // namespace voice
