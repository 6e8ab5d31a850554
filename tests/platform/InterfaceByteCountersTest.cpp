/*
 * Checks the reading of network byte counters and the totals that PublicMethod builds from them.
 * One test reads the real machine and compares with the kernel's files under /sys/class/net. The
 * others put a fixed list in place of the reader, so that sums, limits and console lines can be
 * predicted exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ConsoleRecorder.h"
#include "InterfaceByteCounters.h"
#include "PublicMethod.h"

namespace {

using platform::InterfaceByteCounters;
using platform::InterfaceTraffic;

constexpr std::uint64_t kGiB = 1024ULL * 1024 * 1024;

// Gives nothing when the file can't be opened or holds no number, and the caller then skips its
// comparison.
std::optional<std::uint64_t> sysCounter(const std::string& name, const char* counter) {
  std::ifstream file(std::filesystem::path("/sys/class/net") / name / "statistics" / counter);
  std::uint64_t value = 0;
  if (!(file >> value)) return std::nullopt;
  return value;
}

TEST(InterfaceByteCountersTest, TheMachinesInterfacesAreListedOnceEachWithTheirRunningCounters) {
  const auto interfaces = InterfaceByteCounters::readSystem();
  ASSERT_TRUE(interfaces) << "getifaddrs works here";
  std::set<std::string> names;
  for (const auto& interface : *interfaces) {
    // The set's insert reports false for a name it already holds, which exposes a duplicate.
    EXPECT_TRUE(names.insert(interface.name).second) << interface.name << " twice";
    // The counters only grow, so a read afterwards is at least as high.
    if (auto received = sysCounter(interface.name, "rx_bytes")) {
      EXPECT_LE(interface.receivedBytes, *received);
    }
    if (auto sent = sysCounter(interface.name, "tx_bytes")) {
      EXPECT_LE(interface.sentBytes, *sent);
    }
  }
  EXPECT_TRUE(names.count("lo")) << "the loopback interface is up";
}

class InterfaceTotalsTest : public ::testing::Test {
 protected:
  // The reader keeps its own copy of the list, so it can be called repeatedly. An empty optional
  // plays the part of a failed read.
  void use(std::optional<std::vector<InterfaceTraffic>> interfaces) {
    InterfaceByteCounters::setReader([interfaces] { return interfaces; });
  }
  // The reader is shared state; without the reset, later tests would still see this list.
  ~InterfaceTotalsTest() override { InterfaceByteCounters::resetShared(); }
};

TEST_F(InterfaceTotalsTest, CellularAloneOrEverythingButLoopback) {
  use({{{"lo", 100, 100}, {"lo0", 7, 7}, {"pdp_ip0", 10, 20}, {"en0", 1000, 2000}, {"pdp_ip1", 1, 1},
        {"wlo1", 300, 400}}});
  // Only pdp_ip0 counts as cellular here: 10 + 20 = 30, while pdp_ip1 is left out. The wider total
  // adds en0 with 3000, pdp_ip1 with 2 and wlo1 with 700, giving 3732. The name wlo1 contains "lo"
  // but does not begin with it.
  EXPECT_EQ(PublicMethod::getGprs3GFlowIOBytes(), 30);
  EXPECT_EQ(PublicMethod::getInterfaceBytes(), 30 + 3000 + 2 + 700) << "names beginning with lo only are left out";
}

TEST_F(InterfaceTotalsTest, TotalsAboveFourGibibytesDoNotWrap) {
  // Cellular is 3 + 2 = 5 GiB and en0 adds 5 + 1, making 11. Sums kept in 32 bits would wrap at 4
  // GiB.
  use({{{"pdp_ip0", 3 * kGiB, 2 * kGiB}, {"en0", 5 * kGiB, kGiB}}});
  EXPECT_EQ(PublicMethod::getGprs3GFlowIOBytes(), static_cast<long long>(5 * kGiB));
  EXPECT_EQ(PublicMethod::getInterfaceBytes(), static_cast<long long>(11 * kGiB));
  // Both counters are at the largest unsigned value, so the sum has to stop at the largest long
  // long.
  use({{{"en0", ~0ULL, ~0ULL}, {"en1", 1, 1}}});
  EXPECT_EQ(PublicMethod::getInterfaceBytes(), std::numeric_limits<long long>::max()) << "never negative";
}

TEST_F(InterfaceTotalsTest, NoInterfaceOrAnUnreadableListGivesZeroWithoutALine) {
  ConsoleRecorder console;
  use(std::nullopt);
  EXPECT_EQ(PublicMethod::getInterfaceBytes(), 0);
  use({{{"lo", 5, 5}}});
  EXPECT_EQ(PublicMethod::getInterfaceBytes(), 0);
  EXPECT_EQ(PublicMethod::getGprs3GFlowIOBytes(), 0);
  EXPECT_TRUE(console.lines().empty());
}

TEST_F(InterfaceTotalsTest, EachCountedInterfaceWritesTheRunningTotals) {
  ConsoleRecorder console;
  use({{{"en0", 10, 20}, {"lo", 1, 1}, {"en1", 1, 2}}});
  PublicMethod::getInterfaceBytes();
  // The second line holds sums, not en1's own numbers: 10 + 1 = 11 and 20 + 2 = 22. The loopback
  // entry between them adds nothing and writes no line.
  EXPECT_EQ(console.text(), "en0 :iBytes is 10, oBytes is 20\nen1 :iBytes is 11, oBytes is 22\n");
}

}  // namespace
