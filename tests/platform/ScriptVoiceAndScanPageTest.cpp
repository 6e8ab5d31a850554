/*
 * Checks that the voice and scan commands reach whichever dialog or scanner is open, and fail with
 * a reason when none is. Small delegates record what arrives, and the run helper gives back that
 * reason, or nothing on success.
 */
#include "QrPictureWriter.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "UiFixture.h"
#include "scanner/ScannerScreen.h"
#include "sound/SoundResources.h"
#include "voice/RecognizerDialog.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class HeardVoice : public voice::RecognizerDelegate {
 public:
  void onEndWithViews(voice::RecognizerDialog&, const voice::RecognitionResults& results) override {
    endings.push_back(results);
  }
  std::vector<voice::RecognitionResults> endings;
};

// Dismisses the screen on either callback, so a code that is read also closes the scanner.
class SeenCodes : public scanner::ScannerDelegate {
 public:
  void didScanResult(scanner::ScannerScreen& screen, const std::string& text) override {
    codes.push_back(text);
    screen.dismiss(true);
  }
  void didCancel(scanner::ScannerScreen& screen) override { screen.dismiss(true); }
  std::vector<std::string> codes;
};

class ScriptVoiceAndScanPageTest : public UiFixture {
 protected:
  ScriptVoiceAndScanPageTest() {
    show(std::make_shared<ui::ViewController>());
    sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
  }

  std::optional<std::string> run(const std::string& line) {
    // The parsed list is a temporary, but it lives until execute has returned, so the reference
    // from at(0) stays valid during the call.
    return runner.execute(script::ScriptParser::parse(line).at(0));
  }

  script::ScriptRunner runner;
  TemporaryFolder pictures;
};

TEST_F(ScriptVoiceAndScanPageTest, VoiceSpeaksToTheOpenDialogOnly) {
  EXPECT_EQ(run("voice \"13路\""), "no voice dialog is open");

  auto heard = std::make_shared<HeardVoice>();
  auto dialog = voice::RecognizerDialog::make({9, 128}, voice::DialogTheme::DarkRed);
  dialog->setDelegate(heard);
  ASSERT_TRUE(dialog->startWithParams({}));
  EXPECT_EQ(run("voice \"13路\""), std::nullopt);
  // Stops the test here if nothing arrived, since the next line reads the first entry.
  ASSERT_EQ(heard->endings.size(), 1u);
  EXPECT_EQ(heard->endings[0], voice::RecognitionResults::array({"13路"}));
  EXPECT_EQ(run("voice \"14路\""), "no voice dialog is open") << "the dialog closed with its result";
}

TEST_F(ScriptVoiceAndScanPageTest, ScanShowsAPictureToTheOpenScanner) {
  const std::string code = pictures.file("code.png");
  ASSERT_TRUE(QrPictureWriter::writeFile("1024;新街口", code));
  const std::string notes = pictures.file("notes.txt");
  std::ofstream(notes) << "1024";
  EXPECT_EQ(run("scan \"" + code + "\""), "no scanner screen is open");

  auto seen = std::make_shared<SeenCodes>();
  auto screen = scanner::ScannerScreen::make();
  screen->setDelegate(seen);
  ASSERT_TRUE(screen->present(true));
  // A file that does not exist fails the command itself, before the scanner can judge it.
  EXPECT_EQ(run("scan \"" + pictures.file("missing.png") + "\""),
            "cannot read the picture \"" + pictures.file("missing.png") + "\"");
  // A file that exists but holds no picture is no failure of the command. The scanner stays open
  // and shows its message, which the next line checks.
  EXPECT_EQ(run("scan \"" + notes + "\""), std::nullopt) << "a frame the camera cannot use";
  EXPECT_EQ(run("expect text=\"无法读取该图片\""), std::nullopt);
  EXPECT_EQ(run("scan \"" + code + "\""), std::nullopt);
  EXPECT_EQ(seen->codes, std::vector<std::string>{"1024;新街口"});
  EXPECT_EQ(run("expect sound=\"beep-beep\""), std::nullopt);
}

}  // namespace
