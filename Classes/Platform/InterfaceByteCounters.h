#pragma once

#include "InterfaceTraffic.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// The system's per-interface traffic counters, from the interface-address
// enumeration (getifaddrs): every interface that is up or running and has
// link-level statistics, each listed once, with 64-bit counters. Linux's
// statistics block holds 32-bit counters that wrap every 4 GiB, so the
// 64-bit counters of the interface's statistics folder are read in their
// place whenever the system has them.
class InterfaceByteCounters {
 public:
  using Interfaces = std::vector<InterfaceTraffic>;
  using Reader = std::function<std::optional<Interfaces>()>;

  // The interfaces in the system's order; nothing when the list cannot be read.
  static std::optional<Interfaces> interfaces();

  // Tests give the counters of a made-up machine.
  static void setReader(Reader reader);
  static void resetShared();

  // The system's own list (what interfaces() answers unless a test reader is set).
  static std::optional<Interfaces> readSystem();
};

}  // namespace platform
