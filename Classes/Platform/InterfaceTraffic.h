#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One network interface's link-level byte counters since it came up.
struct InterfaceTraffic {
  std::string name;
  std::uint64_t receivedBytes = 0;
  std::uint64_t sentBytes = 0;

  bool operator==(const InterfaceTraffic&) const = default;
};

}  // namespace platform
