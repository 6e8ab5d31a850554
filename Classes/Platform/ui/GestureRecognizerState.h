#pragma once

namespace ui {

// A recogniser waits (Possible) until it sees its gesture or gives up
// (Failed). A discrete gesture (a tap) goes straight to Ended; a continuous
// one (long press, pan, pinch) goes Began, Changed..., then Ended or
// Cancelled.
enum class GestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed };

}  // namespace ui
