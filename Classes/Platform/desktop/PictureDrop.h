#pragma once

#include <string>

namespace desktop {

// A file dropped on the window: the camera of the QR scanner screen, when
// one is up, sees the picture. True when a scanner took it.
class PictureDrop {
 public:
  static bool deliver(const std::string& path);
};

}  // namespace desktop
