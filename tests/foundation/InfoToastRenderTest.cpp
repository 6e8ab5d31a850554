#include "InfoToast.h"

#include <gtest/gtest.h>

#include "ViewImage.h"

namespace {

using Pixel = ViewImage::Pixel;

TEST(InfoToastRenderTest, PaintsBlackTextOnAnOpaqueRoundedDarkGreyBox) {
  const ui::Size text = InfoToast::measure("网络连接不畅");
  InfoToast toast(ui::Rect{0, 0, text.width, text.height}, ui::Color::rgb(85, 85, 85), "网络连接不畅");
  const ViewImage image(toast);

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
