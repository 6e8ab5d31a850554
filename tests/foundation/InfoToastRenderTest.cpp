#include "InfoToast.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// One pixel of a cairo ARGB32 image (premultiplied alpha).
struct Pixel {
  int alpha, red, green, blue;
};

// Draws a toast's own content at the screen's 2x into a transparent image.
class ToastImage {
 public:
  static constexpr double kScale = 2;

  explicit ToastImage(const InfoToast& toast)
      : width_(static_cast<int>(std::ceil(kScale * toast.bounds().width()))),
        height_(static_cast<int>(std::ceil(kScale * toast.bounds().height()))),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kScale, kScale);
    toast.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  ~ToastImage() { cairo_surface_destroy(surface_); }
  ToastImage(const ToastImage&) = delete;
  ToastImage& operator=(const ToastImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
    const std::uint32_t argb = row[x];
    return {static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
            static_cast<int>(argb & 0xff)};
  }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

TEST(InfoToastRenderTest, PaintsBlackTextOnAnOpaqueRoundedDarkGreyBox) {
  const ui::Size text = InfoToast::measure("网络连接不畅");
  InfoToast toast(ui::Rect{0, 0, text.width, text.height}, ui::Color::rgb(85, 85, 85), "网络连接不畅");
  const ToastImage image(toast);

  // The margin beside the text: the grey box, opaque, so that nothing under
  // the toast shows through it.
  const Pixel margin = image.at(2, image.height() / 2);
  EXPECT_EQ(margin.alpha, 255);
  EXPECT_NEAR(margin.red, 85, 2);
  EXPECT_NEAR(margin.green, 85, 2);
  EXPECT_NEAR(margin.blue, 85, 2);

  // The rounded corner leaves the very corner (nearly) clear.
  EXPECT_LT(image.at(0, 0).alpha, 100);

  // Somewhere in the text area the glyphs are painted opaque black.
  int blackPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Pixel p = image.at(x, y);
      if (p.alpha == 255 && p.red < 30 && p.green < 30 && p.blue < 30) ++blackPixels;
    }
  }
  EXPECT_GT(blackPixels, 100);
}

}  // namespace
