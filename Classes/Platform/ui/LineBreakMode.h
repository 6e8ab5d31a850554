#pragma once

namespace ui {

// How text that does not fit its width is broken or cut.
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateTail, TruncateMiddle, TruncateHead };

}  // namespace ui
