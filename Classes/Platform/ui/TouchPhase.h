#pragma once

namespace ui {

// Where a finger is in its life on the screen.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace ui
