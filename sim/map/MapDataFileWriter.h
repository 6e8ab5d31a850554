#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bussim {

// Writes the offline map data files the application keeps ("base.pvf",
// "jiangsu.pvf") in the layout its map kit opens (mapkit::MapDataFile tells
// it): the kind, the size, the sections' lengths and checksums, then the
// sections.
class MapDataFileWriter {
public:
    static constexpr std::string_view kMagic = "PVF1";

    static constexpr std::size_t kHeaderBytes = 16;
    static constexpr std::size_t kEntryBytes = 16;

    static std::string write(const std::vector<std::string> &sections);
    // FNV-1a 64 of the bytes.
    static std::uint64_t checksum(std::string_view bytes);
};

} // namespace bussim
