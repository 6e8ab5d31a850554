#pragma once

namespace ui {

// How an image view fits its picture into its bounds.
enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center, TopLeft };

}  // namespace ui
