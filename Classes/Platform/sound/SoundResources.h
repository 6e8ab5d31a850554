#pragma once

#include <string>

namespace sound {

// The application's sound files, in one folder. A sound asked for as
// "<name>.<type>" is that file when it exists, else "<name>.wav" (the
// resources carry every tone as WAV whatever type the code asks for).
class SoundResources {
 public:
  static void setSearchPath(const std::string& directory);
  static std::string searchPath();
  // The file's path, or the empty text when neither file exists.
  static std::string pathFor(const std::string& name, const std::string& type);
};

}  // namespace sound
