/*
 * Checks the text of byte counts around each unit's threshold. The unit is chosen before rounding,
 * so 1048575 reads 1024.0KB and not 1.00MB, and decimals grow from none for bytes to three for GB.
 */
#include <gtest/gtest.h>

#include "TrafficStatistics.h"

namespace {

TEST(TrafficStatisticsTest, BytesReadInTheLargestUnitBelowThem) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0B"},
      {1023, "1023B"},
      {1024, "1.0KB"},
      {1536, "1.5KB"},
      {1048575, "1024.0KB"},
      {1048576, "1.00MB"},
      {1073741823, "1024.00MB"},
      {1073741824, "1.000GB"},
      {5LL * 1073741824 + 536870912, "5.500GB"},
      {9223372036854775807LL, "8589934592.000GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TrafficStatistics::bytesToAvaiUnit(bytes), text) << bytes;
}

}  // namespace
