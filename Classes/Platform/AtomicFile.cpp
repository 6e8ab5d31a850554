/*
 * Writes the bytes to a staging file next to the target and renames it over the target once the
 * writing has succeeded. Failure at either step removes the staging file and returns false.
 */
#include "AtomicFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

bool AtomicFile::write(const std::string& path, const std::string& bytes) {
  // The process id keeps two programs writing the same file apart.
  const std::string staging = path + ".part-" + std::to_string(getpid());
  bool written = false;
  {
    std::ofstream out(staging, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out, so a write error such as a full disk shows in the stream
    // state read next.
    out.flush();
    written = static_cast<bool>(out);
  }
  std::error_code error;
  // The stream is closed by now, and the staging file shares the target's directory, so the rename
  // need not cross file systems.
  if (written) std::filesystem::rename(staging, path, error);
  if (!written || error) {
    std::error_code ignored;
    std::filesystem::remove(staging, ignored);
    return false;
  }
  return true;
}

}  // namespace platform
