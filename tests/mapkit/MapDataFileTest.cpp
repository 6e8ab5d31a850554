/*
 * Checks that a map data file is accepted only if its header agrees with its bytes. The
 * simulator's writer makes a good file, and the cases damage copies of it or build headers by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "map/MapDataFileWriter.h"
#include "mapkit/MapDataFile.h"

using mapkit::MapDataFile;

namespace {

// Lowest byte first: 299 in 8 bytes is 2b 01 and six zeros.
std::string littleEndian(std::uint64_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  return bytes;
}

// A map data file as the file server writes it.
const std::string kWhole = bussim::MapDataFileWriter::write({std::string(300, 's'), "names", std::string(70, '\x01')});

// Overwrites bytes in place; the length stays the same as long as they fit before the end.
std::string with(std::size_t at, const std::string& bytes) {
  std::string changed = kWhole;
  changed.replace(at, bytes.size(), bytes);
  return changed;
}

TEST(MapDataFileTest, OnlyAFileWhoseHeaderAgreesWithItsBytesIsWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  };
  // The offsets follow the header: magic at 0, file size in 8 bytes at 4, number of sections in 4
  // bytes at 12, section sizes of 8 bytes from 16. The hand-made sizes are true, 4 + 8 + 16 = 28
  // and 4 + 8 + 4 = 16, so those files must fail for another reason. The largest 64-bit size would
  // wrap round if simply added up.
  const Case cases[] = {
      {"as the server writes it", kWhole, true},
      {"one section", bussim::MapDataFileWriter::write({"x"}), true},
      {"the magic and a matching length", "PVF1" + littleEndian(28, 8) + std::string(16, 'x'), false},
      {"the magic, a matching length and no sections", "PVF1" + littleEndian(16, 8) + littleEndian(0, 4), false},
      {"cut short", kWhole.substr(0, kWhole.size() - 1), false},
      {"one byte more", kWhole + "x", false},
      {"a section's byte changed", with(kWhole.size() - 1, "\x02"), false},
      {"another kind", with(0, "PVF2"), false},
      {"a size that is not its own", with(4, littleEndian(kWhole.size() + 1, 8)), false},
      {"more sections than it holds", with(12, littleEndian(4, 4)), false},
      {"a section longer than the file", with(16, littleEndian(~std::uint64_t{0}, 8)), false},
      {"sections shorter than the file", with(16, littleEndian(299, 8)), false},
      {"empty", "", false},
      {"garbage", std::string("<<garbage>>\x01\x02{\"RouteList\":[{", 28), false},
  };
  for (const Case& c : cases) EXPECT_EQ(MapDataFile::isWhole(c.bytes), c.whole) << c.name;
}

}  // namespace
