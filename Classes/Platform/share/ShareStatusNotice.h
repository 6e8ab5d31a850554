#pragma once

#include <string>

namespace share {

// The kit's own word on how a share went: a thin strip over the status
// bar of the key window that goes away by itself.
class ShareStatusNotice {
 public:
  static constexpr double kShownSeconds = 2.0;
  static constexpr double kHeight = 20;

  // Shows the text; nothing happens without a key window.
  static void show(const std::string& text);
};

}  // namespace share
