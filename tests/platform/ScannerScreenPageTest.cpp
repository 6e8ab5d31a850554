/*
 * Drives the QR scanner screen on a headless window by handing it picture files, and checks what
 * reaches the delegate, the sound log, the window and the status text. The fixture shows an empty
 * page, sets the sound folder and gives one screen a delegate that dismisses it on either
 * callback. Tests write pictures into a temporary folder, then pass them on directly, by a typed
 * path or by a drop on the window. A scan that finds a code therefore ends the screen's time on
 * the window, while a failed scan leaves it up for another try.
 */
#include "QrPictureWriter.h"
#include "UiFixture.h"
#include "desktop/PictureDrop.h"
#include "scanner/ScannerScreen.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "ui/Label.h"
#include "ui/PngCodec.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <fstream>

namespace {

using scanner::ScannerScreen;

// Remembers what the scanner told it and, like a page, dismisses the
// screen when told anything.
class DismissingScannerDelegate : public scanner::ScannerDelegate {
 public:
  void didScanResult(ScannerScreen& screen, const std::string& text) override {
    scanned.push_back(text);
    screen.dismiss(true);
  }
  void didCancel(ScannerScreen& screen) override {
    ++cancels;
    screen.dismiss(true);
  }

  std::vector<std::string> scanned;
  int cancels = 0;
};

// A plain white PNG: it can be decoded but holds no code, so it leads to the "no code" message and
// not to the "unreadable" one.
std::string whitePicture() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 120);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // The context goes first, while the surface must live until encode has read its pixels.
  cairo_destroy(cr);
  std::string bytes = ui::PngCodec::encode(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

class ScannerScreenPageTest : public UiFixture {
 protected:
  ScannerScreenPageTest() {
    show(std::make_shared<ui::ViewController>());
    sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
    // Members are initialised before this body runs, so the screen and its delegate already exist
    // here.
    screen->setDelegate(delegate);
  }

  // Names the file after the first four bytes of the text, so "1024;新街口;3" goes to 1024.png. Two
  // texts that share those bytes would share a file, and the cut must not fall inside a multi-byte
  // character; the texts used here begin with four ASCII digits. A failed write marks the test as
  // failed but still returns the path.
  std::string codePicture(const std::string& text) {
    const std::string path = pictures.file(text.substr(0, 4) + ".png");
    EXPECT_TRUE(QrPictureWriter::writeFile(text, path));
    return path;
  }

  TemporaryFolder pictures;
  std::shared_ptr<DismissingScannerDelegate> delegate = std::make_shared<DismissingScannerDelegate>();
  std::shared_ptr<ScannerScreen> screen = ScannerScreen::make();
};

TEST_F(ScannerScreenPageTest, ACodeBeepsAndReachesTheDelegateWhichTakesTheScreenAway) {
  ASSERT_TRUE(screen->present(true));
  EXPECT_EQ(ScannerScreen::presented(), screen);
  EXPECT_FALSE(screen->present(true)) << "up already";
  EXPECT_TRUE(driver.isTextShown("二维码扫描"));

  // The whole chain runs inside this call: the code is read, the delegate is told and it dismisses
  // the screen. The checks below therefore need no turn of the loop.
  screen->scanFile(codePicture("1024;新街口;3"));

  EXPECT_EQ(delegate->scanned, std::vector<std::string>{"1024;新街口;3"});
  EXPECT_TRUE(sound::SoundLog::shared().wasPlayed("beep-beep"));
  EXPECT_FALSE(screen->isPresented());
  EXPECT_EQ(ScannerScreen::presented(), nullptr);
  EXPECT_TRUE(window->overlays().empty());
}

TEST_F(ScannerScreenPageTest, APictureWithoutACodeKeepsTheScreenUpAndSaysWhy) {
  ASSERT_TRUE(screen->present(false));
  const std::string text = pictures.file("notes.txt");
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // scanner opens the file.
  std::ofstream(text) << "1024";
  const std::string blank = pictures.file("blank.png");
  std::ofstream(blank, std::ios::binary) << whitePicture();

  struct Case {
    std::string path;
    const char* shown;
  };
  // Three different failures, each with its own message: a picture without a code, a file that is
  // no picture, and a path where nothing was written.
  const Case cases[] = {
      {blank, "未发现二维码，请换一张图片"},
      {text, "无法读取该图片"},
      {pictures.file("missing.png"), "找不到该图片文件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(screen->scanFile(c.path).found());
    EXPECT_EQ(screen->statusText(), c.shown);
    EXPECT_TRUE(driver.isTextShown(c.shown));
  }
  EXPECT_TRUE(delegate->scanned.empty());
  EXPECT_TRUE(screen->isPresented());
  EXPECT_FALSE(sound::SoundLog::shared().wasPlayed("beep-beep"));

  // The next frame with a code still reads.
  screen->scanFile(codePicture("2048"));
  // The list was empty before this scan, so the single entry comes from the same screen that
  // refused three files.
  EXPECT_EQ(delegate->scanned, std::vector<std::string>{"2048"});
}

// Mended: the ready text wrapped its last word, "扫描", onto a line of its
// own; each of its lines now fits the status line whole.
TEST_F(ScannerScreenPageTest, TheStatusTextsFitTheirLinesWithoutBreakingAWord) {
  ASSERT_TRUE(screen->present(false));
  std::shared_ptr<ui::Label> status;
  // The label is found by its ready text among the direct subviews. If that text changes, the
  // assertion after the loop stops the test before a null label is used.
  for (const auto& child : screen->subviews()) {
    auto label = std::dynamic_pointer_cast<ui::Label>(child);
    if (label && label->text() == "将二维码图片拖到窗口上，\n或填入图片路径后点扫描") status = label;
  }
  ASSERT_TRUE(status);
  // A copy of the label's style held to one clipped line, so that a line too long shows as extra
  // width instead of wrapping.
  ui::TextStyle oneLine = status->effectiveStyle();
  oneLine.numberOfLines = 1;
  oneLine.lineBreak = ui::LineBreakMode::Clip;
  for (const std::string text : {"将二维码图片拖到窗口上，\n或填入图片路径后点扫描", "未发现二维码，请换一张图片", "无法读取该图片",
                                 "找不到该图片文件"}) {
    std::size_t lines = 0;
    std::size_t from = 0;
    // Walks the text line by line. At the last line find gives npos, which min cuts down to the
    // size, and from then steps past the size and ends the loop. The ready text takes two passes,
    // the others one.
    while (from <= text.size()) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      SCOPED_TRACE(text.substr(from, end - from));
      EXPECT_LE(ui::TextLayout::measure(text.substr(from, end - from), oneLine, {0, 0}).width, status->frame().width());
      ++lines;
      from = end + 1;
    }
    EXPECT_LE(static_cast<int>(lines), status->numberOfLines());
  }
}

TEST_F(ScannerScreenPageTest, TheRiderNamesAPictureOnTheScreenOrCancels) {
  ASSERT_TRUE(screen->present(true));
  ASSERT_TRUE(driver.typeText(ScannerScreen::kPathFieldTag, codePicture("3096")));
  ASSERT_TRUE(driver.tapTag(ScannerScreen::kScanButtonTag)) << driver.lastError();
  EXPECT_EQ(delegate->scanned, std::vector<std::string>{"3096"});

  auto again = ScannerScreen::make();
  again->setDelegate(delegate);
  ASSERT_TRUE(again->present(true));
  ASSERT_TRUE(driver.tapText("取消")) << driver.lastError();
  EXPECT_EQ(delegate->cancels, 1);
  EXPECT_EQ(ScannerScreen::presented(), nullptr);
}

TEST_F(ScannerScreenPageTest, APictureDroppedOnTheWindowGoesToTheOpenScanner) {
  const std::string code = codePicture("6144");
  // The same file is refused now and taken after present, so the open screen alone makes the
  // difference.
  EXPECT_FALSE(desktop::PictureDrop::deliver(code)) << "no scanner is open";
  ASSERT_TRUE(screen->present(true));
  EXPECT_TRUE(desktop::PictureDrop::deliver(code));
  EXPECT_EQ(delegate->scanned, std::vector<std::string>{"6144"});
}

TEST_F(ScannerScreenPageTest, WithoutAWindowOrADelegateNothingBreaks) {
  scanner::ScannerSettings silent;
  silent.showsCancelButton = false;
  silent.soundName.clear();
  auto quiet = ScannerScreen::make(silent);
  ASSERT_TRUE(quiet->present(true));
  EXPECT_FALSE(driver.isTextShown("取消"));
  EXPECT_TRUE(quiet->scanFile(codePicture("5120")).found()) << "no delegate: the code is read all the same";
  EXPECT_TRUE(sound::SoundLog::shared().playedSounds().empty());
  // With no delegate nobody else takes this screen down, and presented() has to be null at the
  // end.
  quiet->dismiss(false);

  ui::Application::shared().setKeyWindow(nullptr);
  EXPECT_FALSE(ScannerScreen::make()->present(true));
  EXPECT_EQ(ScannerScreen::presented(), nullptr);
}

}  // namespace
