// The store's archives: the blob of every stored value is read back through
// ValueArchive, whatever another program or a damaged file left in it.
#include "ValueArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Value value = store::ValueArchive::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  // Whatever was read is written and read back byte for byte the same, NaN
  // payloads and number kinds included.
  const std::string archive = store::ValueArchive::encode(value);
  if (store::ValueArchive::encode(store::ValueArchive::decode(archive)) != archive) std::abort();
  return 0;
}
