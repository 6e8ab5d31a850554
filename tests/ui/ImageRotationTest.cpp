#include "TestEnvironment.h"
#include "ui/Image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using ui::Image;

enum class Pixel { Red, Blue, Empty, Other };

// A 20 by 10 pixel picture: its left half red, its right half blue.
Image halfRedHalfBlue(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 10, 10);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_rectangle(cr, 10, 0, 10, 10);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return Image::fromFile(path, 2);
}

Pixel pixelAt(const Image& image, int x, int y) {
  cairo_surface_t* surface = image.surface();
  cairo_surface_flush(surface);
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
  const unsigned alpha = argb >> 24, red = (argb >> 16) & 0xff, blue = argb & 0xff;
  if (alpha < 16) return Pixel::Empty;
  if (alpha > 240 && red > 240 && blue < 16) return Pixel::Red;
  if (alpha > 240 && blue > 240 && red < 16) return Pixel::Blue;
  return Pixel::Other;
}

// Mended: the turned picture came back at scale 1, twice its size in points
// on a 2x screen; it keeps the source's pixels and scale.
TEST(ImageRotationTest, KeepsThePixelSizeAndScaleAndCutsTheTurnedCorners) {
  TemporaryFolder folder;
  const Image source = halfRedHalfBlue(folder.file("halves.png"));
  ASSERT_FALSE(source.isEmpty());

  const Image upright = source.imageRotatedByDegrees(0);
  EXPECT_EQ(upright.scale(), 2);
  EXPECT_EQ(upright.size().width, 10);
  EXPECT_EQ(upright.size().height, 5);
  EXPECT_EQ(pixelAt(upright, 2, 5), Pixel::Red) << "upright and not mirrored";
  EXPECT_EQ(pixelAt(upright, 17, 5), Pixel::Blue);

  const Image turned = source.imageRotatedByDegrees(90);
  EXPECT_EQ(turned.size().width, 10);
  EXPECT_EQ(turned.size().height, 5);
  // Clockwise: the left half comes on top, the right half below; the turned
  // picture is 10 wide, so the sides are empty, and its ends are cut off.
  EXPECT_EQ(pixelAt(turned, 10, 1), Pixel::Red);
  EXPECT_EQ(pixelAt(turned, 10, 8), Pixel::Blue);
  EXPECT_EQ(pixelAt(turned, 2, 5), Pixel::Empty);
  EXPECT_EQ(pixelAt(turned, 17, 5), Pixel::Empty);

  EXPECT_EQ(pixelAt(source, 2, 5), Pixel::Red) << "the source is unchanged";
  EXPECT_TRUE(Image().imageRotatedByDegrees(45).isEmpty());
}

}  // namespace
