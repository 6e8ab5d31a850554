/*
 * Checks how an image name is resolved to a PNG file, and how the result is sized, stretched and
 * placed in a view. The fixture fills a temporary folder and points the image search path at it,
 * so each test looks its names up among the same four files. Sizes are in points, which for a
 * double scale file are half its pixels.
 */
#include "PngFiles.h"
#include "TestEnvironment.h"
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using ui::Image;

class ImageTest : public ::testing::Test {
 protected:
  ImageTest() {
    PngFiles::writeSolid(folder.file("iconhome.png"), 30, 21, 1, 0, 0);
    PngFiles::writeSolid(folder.file("iconhome@2x.png"), 60, 42, 0, 1, 0);
    PngFiles::writeSolid(folder.file("back.png"), 44, 44, 0, 0, 1);
    PngFiles::writeSolid(folder.file("broken.png"), 1, 1, 0, 0, 0);
    // The file is first written as a real PNG, then cut to plain text, so it exists under its name
    // but cannot be decoded.
    std::ofstream(folder.file("broken.png"), std::ios::trunc) << "not a png";
    Image::setSearchPath(folder.path().string());
  }
  // The search path is set through a static call and would outlast the fixture. This body runs
  // before the folder member is destroyed.
  ~ImageTest() override { Image::setSearchPath(""); }

  TemporaryFolder folder;
};

TEST_F(ImageTest, NamedImagesPreferTheDoubleScaleFile) {
  struct Case {
    const char* name;
    double width, height, scale;
  };
  // The 60 x 42 pixel file at scale 2 measures 30 x 21 points, with or without the extension in
  // the name. There is no double scale file for back, so its 44 pixels stay 44 points at scale 1.
  const Case cases[] = {
      {"iconhome", 30, 21, 2},
      {"iconhome.png", 30, 21, 2},
      {"back.png", 44, 44, 1},
      {"back", 44, 44, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image image = Image::named(c.name);
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(image.size(), (ui::Size{c.width, c.height}));
    EXPECT_EQ(image.scale(), c.scale);
    EXPECT_EQ(image.name(), c.name);
  }
}

TEST_F(ImageTest, AMissingOrBrokenImageIsEmptyNeverAnError) {
  for (const char* name : {"index01", "broken.png", "", "../etc/passwd"}) {
    const Image image = Image::named(name);
    EXPECT_TRUE(image.isEmpty()) << name;
    EXPECT_EQ(image.size(), (ui::Size{0, 0})) << name;
  }
  ui::ImageView view(Image::named("index01"));
  EXPECT_EQ(view.frame().size, (ui::Size{0, 0}));
}

TEST_F(ImageTest, StretchableCapsLeaveAOnePointMiddle) {
  const Image stretchable = Image::named("back").stretchable(20, 10);
  // The insets run top, left, bottom, right. With one point left to stretch, the right cap is 44 -
  // 20 - 1 = 23 and the bottom cap 44 - 10 - 1 = 33.
  EXPECT_EQ(stretchable.capInsets(), (ui::EdgeInsets{10, 20, 33, 23}));
  EXPECT_EQ(stretchable.size(), Image::named("back").size());
}

TEST_F(ImageTest, AspectFitCentresThePictureWithinTheBounds) {
  ui::ImageView view(ui::Rect{0, 0, 100, 100});
  view.setImage(Image::named("iconhome"));  // 30 x 21
  view.setContentMode(ui::ContentMode::AspectFit);
  // The width is the tighter limit: 100 / 30 is less than 100 / 21. The height becomes 21 * 100 /
  // 30 = 70, and the 30 points left over are split into 15 above and below.
  EXPECT_EQ(view.imageRect(), (ui::Rect{0, 15, 100, 70}));
  view.setContentMode(ui::ContentMode::Center);
  // Center keeps the picture's own size, so the margins are (100 - 30) / 2 = 35 and (100 - 21) / 2
  // = 39.5.
  EXPECT_EQ(view.imageRect(), (ui::Rect{35, 39.5, 30, 21}));
}

}  // namespace
