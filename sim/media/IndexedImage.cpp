/*
 * Holds a picture as one palette index per pixel, row after row, and clips rectangles to its
 * bounds.
 */
#include "media/IndexedImage.h"

#include <algorithm>

namespace bussim {

// Sizes below 1 become 1. The pixel buffer is sized from the clamped members, which are declared,
// and so initialised, before it.
IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> palette)
    : width_(std::max(1, width)), height_(std::max(1, height)), palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void IndexedImage::fill(int x, int y, int width, int height, std::uint8_t colour) {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(width_, x + width);
    const int bottom = std::min(height_, y + height);
    for (int row = top; row < bottom; ++row) {
        // With x = -40 and width 16, left is 0 and right is -24; the max turns that into an empty
        // range instead of a backward one.
        std::fill(pixels_.begin() + row * width_ + left, pixels_.begin() + row * width_ + std::max(left, right), colour);
    }
}

} // namespace bussim
