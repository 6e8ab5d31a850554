/*
 * Builds a whole data file in memory: a header, one table entry per section, then the sections'
 * bytes back to back in the same order.
 */
#include "map/MapDataFileWriter.h"

namespace bussim {
namespace {

void appendLittleEndian(std::string &bytes, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xffU));
    }
}

} // namespace

std::uint64_t MapDataFileWriter::checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return hash;
}

std::string MapDataFileWriter::write(const std::vector<std::string> &sections) {
    // The 16 header bytes are 4 of magic, 8 of total size and 4 of section count; each entry is 8
    // of length and 8 of checksum. Changing a field's width below means changing these constants
    // too.
    std::size_t size = kHeaderBytes + sections.size() * kEntryBytes;
    for (const std::string &section : sections) {
        size += section.size();
    }
    std::string bytes(kMagic);
    bytes.reserve(size);
    appendLittleEndian(bytes, size, 8);
    appendLittleEndian(bytes, sections.size(), 4);
    for (const std::string &section : sections) {
        appendLittleEndian(bytes, section.size(), 8);
        appendLittleEndian(bytes, checksum(section), 8);
    }
    for (const std::string &section : sections) {
        bytes += section;
    }
    return bytes;
}

} // namespace bussim
