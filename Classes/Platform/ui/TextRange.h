#pragma once

#include <cstddef>

namespace ui {

// A stretch of a text counted in characters (Unicode code points).
struct TextRange {
  std::size_t location = 0;
  std::size_t length = 0;

  bool operator==(const TextRange&) const = default;
};

}  // namespace ui
