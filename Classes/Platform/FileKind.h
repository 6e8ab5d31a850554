#pragma once

#include <functional>
#include <string>

namespace net {

// What a downloaded file must be, beyond every byte of the size the server
// stated, before it counts as whole: the bytes every file of its kind
// begins with, and a check of the whole file by what it says of itself
// (its own header, a checksum). Either may be empty.
struct FileKind {
  std::string leadingBytes;
  std::function<bool(const std::string& path)> isWhole;
};

}  // namespace net
