/*
 * Builds a PNG in memory: the signature, then the header, palette, image data and end chunks, in
 * the order the format requires. encode() lays out the pixel rows, zlibStored() wraps them in a
 * zlib stream, and chunk() frames each part. Two checksums are involved: Adler-32 closes the zlib
 * stream and CRC-32 closes each chunk.
 */
#include "media/PngEncoder.h"

#include <algorithm>
#include <array>

namespace bussim {
namespace {

void putBigEndian(std::string &out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

const std::array<std::uint32_t, 256> &crcTable() {
    // Built once, on first use. Each entry is the result of eight single-bit steps with the
    // reflected polynomial, so crc32() needs just one lookup per byte.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    return table;
}

} // namespace

std::uint32_t PngEncoder::crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes) {
        c = crcTable()[(c ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t PngEncoder::adler32(std::string_view bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char byte : bytes) {
        // Reducing at each step keeps both sums within 16 bits, so they can be packed into one
        // word. The single byte 97 gives a = b = 98, hence 0x00620062.
        a = (a + static_cast<std::uint8_t>(byte)) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::string PngEncoder::chunk(const char *type, const std::string &data) {
    std::string out;
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length field, while the length counts the
    // data alone. The empty IEND chunk is therefore 12 bytes long. `type` must have at least four
    // characters.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(typed));
    return out;
}

std::string PngEncoder::zlibStored(const std::string &raw) {
    // The most that the 16-bit length of a stored block can express.
    constexpr std::size_t kBlock = 65535;
    std::string out{'\x78', '\x01'};
    std::size_t offset = 0;
    // The body runs at least once, so empty input still gets a block marked as the last.
    do {
        const std::size_t length = std::min(kBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the big-endian checksum at the
        // end. A 240 by 160 picture has 160 rows of 241 bytes, 38560 or 0x96A0 in all, written as
        // A0 96 5F 69.
        out += static_cast<char>(length & 0xFFu);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFFu);
        out += static_cast<char>((~length >> 8) & 0xFFu);
        out.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

std::string PngEncoder::encode(const IndexedImage &image) {
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header += std::string{'\x08', '\x03', '\x00', '\x00', '\x00'}; // 8-bit palette, no interlace
    std::string palette;
    for (const Rgb &colour : image.palette()) {
        palette += static_cast<char>(colour.red);
        palette += static_cast<char>(colour.green);
        palette += static_cast<char>(colour.blue);
    }
    std::string raw;
    raw.reserve(static_cast<std::size_t>((image.width() + 1) * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < image.width(); ++x) {
            raw += static_cast<char>(image.at(x, y));
        }
    }
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("PLTE", palette) +
           chunk("IDAT", zlibStored(raw)) + chunk("IEND", "");
}

} // namespace bussim
