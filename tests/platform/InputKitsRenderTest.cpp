/*
 * Draws the voice dialog and the scanner screen into PNG pictures and checks a few pixels of each.
 * The fixture first shows a plain white page, then a test opens its overlay, takes a shot and
 * samples it. Layout positions are in points and pictures are at 2x, so coordinates are doubled
 * before a pixel is read.
 */
#include "PngPixels.h"
#include "UiFixture.h"
#include "scanner/ScannerScreen.h"
#include "voice/RecognizerDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class InputKitsRenderTest : public UiFixture {
 protected:
  InputKitsRenderTest() {
    auto page = std::make_shared<ui::ViewController>();
    page->view()->setBackgroundColor(ui::Color::whiteColor());
    show(page);
  }

  // The window drawn at 2x; set BUSRIDER_SHOTS to keep the pictures.
  std::string shot(const std::string& name) {
    const char* keep = std::getenv("BUSRIDER_SHOTS");
    const std::string path = keep ? std::string(keep) + "/" + name : folder.file(name);
    EXPECT_TRUE(driver.screenshot(path));
    return path;
  }

  TemporaryFolder folder;
};

// Each channel may be off by up to 11, so an expected 60 accepts 49 to 71.
bool near(PngPixels::Rgb colour, int red, int green, int blue) {
  return std::abs(colour.red - red) < 12 && std::abs(colour.green - green) < 12 && std::abs(colour.blue - blue) < 12;
}

TEST_F(InputKitsRenderTest, TheVoiceDialogIsAThemedBoxAtItsOriginOverADimmedPage) {
  auto dialog = voice::RecognizerDialog::make({9, 128}, voice::DialogTheme::DarkRed);
  ASSERT_TRUE(dialog->startWithParams({}));
  PngPixels pixels(shot("voice.png"));
  ASSERT_TRUE(pixels.loaded());
  // The box starts at (9, 128), so the point (12, 131) lies 3 points inside its corner, at pixel
  // (24, 262).
  const auto box = pixels.at(2 * 12, 2 * 131);
  EXPECT_TRUE(near(box, 118, 22, 30)) << box.red << "," << box.green << "," << box.blue;
  // This point is left of and above the box, where the white page shows through darkened from 255
  // to about 166.
  const auto page = pixels.at(2 * 5, 2 * 60);
  EXPECT_TRUE(near(page, 166, 166, 166)) << "the page, dimmed: " << page.red;
  const auto field = pixels.at(2 * 250, 2 * (128 + 100));
  EXPECT_TRUE(near(field, 255, 255, 255)) << "the field for what was said";
}

TEST_F(InputKitsRenderTest, TheScannerCoversTheWindowWithAViewfinder) {
  auto screen = scanner::ScannerScreen::make();
  ASSERT_TRUE(screen->present(true));
  PngPixels pixels(shot("scanner.png"));
  ASSERT_TRUE(pixels.loaded());
  EXPECT_LT(pixels.at(2 * 5, 2 * 300).red, 40) << "dark all over";
  EXPECT_TRUE(near(pixels.at(2 * 51, 2 * 101), 60, 200, 90)) << "a corner of the viewfinder";
  EXPECT_GT(pixels.countDifferent(0, 2 * 30, 640, 2 * 50, 20, 20, 20), 100) << "the title";
}

}  // namespace
