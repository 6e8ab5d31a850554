#pragma once

#include "media/IndexedImage.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bussim {

// Writes an indexed picture as a PNG file. The image data goes into stored
// (uncompressed) deflate blocks: the pictures are small and need no compressor.
class PngEncoder {
public:
    static std::string encode(const IndexedImage &image);

    static std::uint32_t crc32(std::string_view bytes);
    static std::uint32_t adler32(std::string_view bytes);

private:
    static std::string chunk(const char *type, const std::string &data);
    static std::string zlibStored(const std::string &raw);
};

} // namespace bussim
