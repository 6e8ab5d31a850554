#include "SharedStateReset.h"

#include <gmock/gmock.h>

// Every test program runs all its tests in one process, in any order (ctest
// passes --gtest_shuffle): the listener gives each test a fresh start.
int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
  return RUN_ALL_TESTS();
}
