#pragma once

#include <string>

namespace platform {

// Writes a whole file so that a reader sees either the old content or the
// new one, never a half-written file: the bytes go to a temporary file
// beside it, which then replaces the file in one rename.
class AtomicFile {
 public:
  // Tells whether the file now holds the bytes; on failure the file is as
  // it was and no temporary file is left behind.
  static bool write(const std::string& path, const std::string& bytes);
};

}  // namespace platform
