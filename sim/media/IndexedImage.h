#pragma once

#include <cstdint>
#include <vector>

namespace bussim {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A small picture of palette indices, drawn with filled rectangles.
class IndexedImage {
public:
    IndexedImage(int width, int height, std::vector<Rgb> palette);

    // Fills the rectangle, clipped to the picture, with palette entry `colour`.
    void fill(int x, int y, int width, int height, std::uint8_t colour);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Rgb> &palette() const { return palette_; }
    std::uint8_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

private:
    int width_;
    int height_;
    std::vector<Rgb> palette_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace bussim
