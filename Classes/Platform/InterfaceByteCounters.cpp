/*
 * Lists the traffic counters of the machine's network interfaces. A reader that has been set
 * answers in place of the system; otherwise the system's address list is walked, entries without
 * usable link statistics are passed over, and each remaining name is turned into one record. The
 * platforms differ only in the link-level address family and in how a record is filled.
 */
#include "InterfaceByteCounters.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#if defined(__linux__)
#include <linux/if_link.h>
#include <netpacket/packet.h>
#endif

namespace platform {

namespace {

InterfaceByteCounters::Reader& readerSlot() {
  static InterfaceByteCounters::Reader reader;
  return reader;
}

#if defined(__linux__)
constexpr int kLinkFamily = AF_PACKET;

// A 64-bit counter of /sys/class/net/<name>/statistics, or nothing.
std::optional<std::uint64_t> statisticsFileCounter(const std::string& name, const char* counter) {
  // An interface name is one path component; anything else is not looked up.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
  std::ifstream file(std::filesystem::path("/sys/class/net") / name / "statistics" / counter);
  std::uint64_t value = 0;
  // A file that is missing or holds no number fails here, and the caller then keeps the value from
  // the statistics block.
  if (!(file >> value)) return std::nullopt;
  return value;
}

// Relies on isCounted having accepted the entry: the name and the statistics pointer are used
// unchecked.
InterfaceTraffic trafficOf(const ifaddrs& entry) {
  const auto* block = static_cast<const rtnl_link_stats*>(entry.ifa_data);
  InterfaceTraffic traffic{entry.ifa_name, block->rx_bytes, block->tx_bytes};
  if (auto received = statisticsFileCounter(traffic.name, "rx_bytes")) traffic.receivedBytes = *received;
  if (auto sent = statisticsFileCounter(traffic.name, "tx_bytes")) traffic.sentBytes = *sent;
  return traffic;
}
#else
constexpr int kLinkFamily = AF_LINK;

InterfaceTraffic trafficOf(const ifaddrs& entry) {
  const auto* block = static_cast<const if_data*>(entry.ifa_data);
  return {entry.ifa_name, block->ifi_ibytes, block->ifi_obytes};
}
#endif

bool isCounted(const ifaddrs& entry) {
  // The list has separate entries for an interface's IP addresses; only the link-level one carries
  // the statistics block read here. An entry may have no address, so that is tested first.
  if (!entry.ifa_addr || entry.ifa_addr->sa_family != kLinkFamily) return false;
  // Either flag is enough; only an interface with neither is left out.
  if ((entry.ifa_flags & (IFF_UP | IFF_RUNNING)) == 0) return false;
  return entry.ifa_data != nullptr && entry.ifa_name != nullptr;
}

}  // namespace

std::optional<InterfaceByteCounters::Interfaces> InterfaceByteCounters::interfaces() {
  if (readerSlot()) return readerSlot()();
  return readSystem();
}

void InterfaceByteCounters::setReader(Reader reader) { readerSlot() = std::move(reader); }

void InterfaceByteCounters::resetShared() { readerSlot() = nullptr; }

std::optional<InterfaceByteCounters::Interfaces> InterfaceByteCounters::readSystem() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) return std::nullopt;
  // Frees the list on leaving the function. The records copy the names, so they outlive it.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(raw, freeifaddrs);

  Interfaces found;
  std::set<std::string> seen;
  for (const ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
    if (!isCounted(*entry)) continue;
    // An interface may be listed more than once; its counters count once.
    if (!seen.insert(entry->ifa_name).second) continue;
    found.push_back(trafficOf(*entry));
  }
  return found;
}

}  // namespace platform
