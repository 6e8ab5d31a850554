/*
 * Checks the PNG encoder by taking its output apart again. The image test walks the chunks and
 * compares each checksum, then unpacks the joined IDAT data with inflateStored and looks up one
 * pixel in the raw rows. That helper handles stored blocks only, so an encoder that really
 * compressed would need another way of reading.
 */
#include "media/PictureMaker.h"
#include "media/PngEncoder.h"

#include <gtest/gtest.h>

using namespace bussim;

namespace {

// Each byte passes through unsigned char, or values from 0x80 up could turn negative and spoil the
// higher bits. The bytes 00 00 01 40 give 320.
std::uint32_t bigEndian(const std::string &bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Unpacks stored deflate blocks; fails the test on any other block type.
std::string inflateStored(const std::string &zlib) {
    std::string raw;
    // Skips the two-byte zlib header.
    std::size_t at = 2;
    for (bool last = false; !last;) {
        // Bit 0 marks the last block and bits 1 and 2 give its type, 0 for stored. The length
        // follows in two bytes, low byte first, and then its complement, so the data starts 5
        // bytes in.
        const auto header = static_cast<unsigned char>(zlib.at(at));
        EXPECT_EQ(header & 6u, 0u) << "not a stored block";
        last = (header & 1u) != 0;
        const std::size_t length = static_cast<unsigned char>(zlib.at(at + 1)) | static_cast<unsigned char>(zlib.at(at + 2)) << 8;
        const std::size_t check = static_cast<unsigned char>(zlib.at(at + 3)) | static_cast<unsigned char>(zlib.at(at + 4)) << 8;
        EXPECT_EQ(length ^ 0xFFFFu, check);
        raw += zlib.substr(at + 5, length);
        at += 5 + length;
    }
    // After the last block comes the Adler-32 of the unpacked data, high byte first, unlike the
    // block lengths.
    EXPECT_EQ(bigEndian(zlib, at), PngEncoder::adler32(raw));
    return raw;
}

} // namespace

TEST(PngEncoder, ChecksumsMatchTheirReferenceValues) {
    EXPECT_EQ(PngEncoder::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(PngEncoder::adler32("Wikipedia"), 0x11E60398u);
}

TEST(PngEncoder, WritesAWellFormedPaletteImage) {
    // 320 x 125 needs more than one stored block (65535 bytes each).
    const IndexedImage image = PictureMaker::adBanner(4);
    const std::string png = PngEncoder::encode(image);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::size_t at = 8;
    std::string idat;
    std::vector<std::string> types;
    while (at < png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, length);
        // The checksum covers the chunk's type and data but not its length.
        EXPECT_EQ(bigEndian(png, at + 8 + length), PngEncoder::crc32(type + data)) << type;
        if (type == "IHDR") {
            EXPECT_EQ(bigEndian(data, 0), 320u);
            EXPECT_EQ(bigEndian(data, 4), 125u);
        }
        if (type == "IDAT") {
            idat += data;
        }
        types.push_back(type);
        // Length, type and checksum take 4 bytes each. The 13-byte IHDR chunk moves the position
        // from 8 to 33.
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));
    const std::string raw = inflateStored(idat);
    // Each row has a filter byte before its 320 pixels, 321 * 125 = 40125 bytes in all.
    ASSERT_EQ(raw.size(), static_cast<std::size_t>((320 + 1) * 125));
    // Pixel (20, 25) lies at 25 * 321 + 1 + 20 = 8046, the 1 stepping over the row's filter byte.
    EXPECT_EQ(static_cast<unsigned char>(raw[1 + 20 + 25 * 321]), image.at(20, 25));
}
