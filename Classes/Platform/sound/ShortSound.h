#pragma once

#include <string>

namespace sound {

// A short sound of the application played once by something that may be
// gone before it ends (a screen that closes as it beeps): the player is
// kept until the sound is over.
class ShortSound {
 public:
  // False, with a console line, when there is no such sound.
  static bool play(const std::string& name, const std::string& type);
};

}  // namespace sound
