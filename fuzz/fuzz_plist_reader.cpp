// Property lists, XML or binary: the configuration, the version texts, the
// strings table and the application's own caches all go through this reader.
#include "PlistReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Nesting counted the way the reader counts it: the root is level 1.
int depthOf(const Json& tree) {
  int deepest = 1;
  if (tree.is_array() || tree.is_object()) {
    for (const auto& child : tree) {
      const int depth = 1 + depthOf(child);
      if (depth > deepest) deepest = depth;
    }
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Value tree = PlistReader::readBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  // Scalars at the innermost level add one more.
  if (tree && depthOf(*tree) > PlistReader::kMaxDepth + 1) std::abort();
  return 0;
}
