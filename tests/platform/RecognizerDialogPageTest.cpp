/*
 * Walks the voice dialog from its start to an ending or a cancel, with a recogniser that takes
 * typed text in place of a microphone. The fixture's started() makes a dialog, gives it the
 * recording delegate and starts it. Speech then comes in through the text field and its button or
 * through hearSpeech; the dialog closes first and hands the results to the delegate afterwards.
 * The RecognizerClient and the sound log are shared objects, so what one dialog leaves in them is
 * visible to the next.
 */
#include "UiFixture.h"
#include "sound/SoundLog.h"
#include "sound/SoundResources.h"
#include "voice/RecognizerClient.h"
#include "voice/RecognizerDialog.h"

#include <gtest/gtest.h>

namespace {

using voice::RecognitionResults;
using voice::RecognizerClient;
using voice::RecognizerDialog;

class RecordingRecognizerDelegate : public voice::RecognizerDelegate {
 public:
  void onEndWithViews(RecognizerDialog& dialog, const RecognitionResults& results) override {
    endings.push_back(results);
    // Compares the dialog on screen with the one reporting, to show whether it had already closed
    // when it told its delegate.
    shownAtEnd = RecognizerDialog::shown().get() == &dialog;
  }

  std::vector<RecognitionResults> endings;
  // Starts as true so that a later false can only come from onEndWithViews.
  bool shownAtEnd = true;
};

// A recogniser that hears the microphone: it takes no typed speech.
class ListeningRecognizer : public voice::Recognizer {
 public:
  void start(const voice::RecognitionParameters&, Finish finish) override { finish_ = std::move(finish); }
  void cancel() override { finish_ = nullptr; }
  bool isListening() const override { return static_cast<bool>(finish_); }
  bool takesTypedSpeech() const override { return false; }
  bool hear(const std::string&) override { return false; }

 private:
  Finish finish_;
};

class RecognizerDialogPageTest : public UiFixture {
 protected:
  RecognizerDialogPageTest() {
    show(std::make_shared<ui::ViewController>());
    // The search path has to be in place before a dialog starts, because the start tone is played
    // at that moment.
    sound::SoundResources::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/sounds");
  }

  std::shared_ptr<RecognizerDialog> started(int property = 1, bool tones = true) {
    auto dialog = RecognizerDialog::make({9, 128}, voice::DialogTheme::DarkRed);
    dialog->setDelegate(delegate);
    voice::RecognitionParameters parameters;
    parameters.recognitionProperty = property;
    parameters.recordPlayTones = tones;
    // An ASSERT cannot stand here, since it returns without a value and this function returns the
    // dialog. A failed start is recorded and the test goes on.
    EXPECT_TRUE(dialog->startWithParams(parameters));
    return dialog;
  }

  std::shared_ptr<RecordingRecognizerDelegate> delegate = std::make_shared<RecordingRecognizerDelegate>();
};

TEST_F(RecognizerDialogPageTest, WhatTheRiderTypesComesBackAsTheResultAfterTheDialogCloses) {
  auto dialog = started();
  EXPECT_EQ(RecognizerDialog::shown(), dialog);
  EXPECT_EQ(RecognizerClient::shared().recognitionProperty(), 1);
  EXPECT_FALSE(dialog->startWithParams({})) << "a dialog starts once";

  ASSERT_TRUE(driver.typeText(RecognizerDialog::kSpeechFieldTag, "新街口"));
  ASSERT_TRUE(driver.tapText("说完了")) << driver.lastError();

  ASSERT_EQ(delegate->endings.size(), 1u);
  EXPECT_EQ(delegate->endings[0], RecognitionResults::array({"新街口"}));
  EXPECT_FALSE(delegate->shownAtEnd);
  EXPECT_EQ(RecognizerDialog::shown(), nullptr);
  // Speech after the end is refused with a reason and does not reach the delegate a second time.
  std::string reason;
  EXPECT_FALSE(dialog->hearSpeech("again", reason));
  EXPECT_EQ(reason, "the voice dialog is not listening");
  EXPECT_EQ(delegate->endings.size(), 1u);
}

TEST_F(RecognizerDialogPageTest, ResultsTakeTheShapeOfTheRecognitionProperty) {
  struct Case {
    int property;
    const char* said;
    RecognitionResults expected;
  };
  // With property 1 the text comes back in a flat list, ["13路"]. The input mode wraps it twice and
  // gives the word a number, [[{"13路": 1}]]. Blank speech counts as nothing said and gives an
  // empty list, but the delegate is still told.
  const Case cases[] = {
      {1, "13路", RecognitionResults::array({"13路"})},
      {1, "", RecognitionResults::array()},
      {1, "  ", RecognitionResults::array()},
      {RecognizerClient::kInputModeProperty, "13路",
       RecognitionResults::array({RecognitionResults::array({RecognitionResults::object({{"13路", 1}})})})},
      {RecognizerClient::kInputModeProperty, "", RecognitionResults::array()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.property) + " \"" + c.said + "\"");
    // The delegate is shared by all cases, so the count of one ending below holds only after
    // clearing.
    delegate->endings.clear();
    auto dialog = started(c.property);
    std::string reason;
    ASSERT_TRUE(dialog->hearSpeech(c.said, reason)) << reason;
    ASSERT_EQ(delegate->endings.size(), 1u);
    EXPECT_EQ(delegate->endings[0], c.expected);
    EXPECT_EQ(RecognizerClient::shared().recognitionProperty(), c.property);
  }
}

TEST_F(RecognizerDialogPageTest, TonesMarkTheStartAndTheEndOnlyWhenAsked) {
  auto& sounds = sound::SoundLog::shared();
  auto dialog = started(1, true);
  EXPECT_EQ(sounds.playedSoundNames(), std::vector<std::string>{RecognizerDialog::kStartTone});
  std::string reason;
  ASSERT_TRUE(dialog->hearSpeech("13路", reason));
  EXPECT_EQ(sounds.playedSoundNames(),
            (std::vector<std::string>{RecognizerDialog::kStartTone, RecognizerDialog::kEndTone}));

  // Without clearing, the two tones of the first dialog would still be in the shared log and hide
  // whether the second one was silent.
  sounds.clear();
  ASSERT_TRUE(started(1, false)->hearSpeech("13路", reason));
  EXPECT_TRUE(sounds.playedSounds().empty());
}

// Cancelling takes the dialog off the window and ends listening, and the delegate hears nothing,
// not even an empty result.
TEST_F(RecognizerDialogPageTest, CancelClosesWithoutAnEnding) {
  auto dialog = started();
  ASSERT_TRUE(driver.tapText("取消")) << driver.lastError();
  EXPECT_EQ(RecognizerDialog::shown(), nullptr);
  EXPECT_TRUE(window->overlays().empty());
  std::string reason;
  EXPECT_FALSE(dialog->hearSpeech("13路", reason));
  EXPECT_TRUE(delegate->endings.empty());
}

TEST_F(RecognizerDialogPageTest, AGoneDelegateOrWindowIsNoCrash) {
  auto dialog = started();
  delegate.reset();
  std::string reason;
  EXPECT_TRUE(dialog->hearSpeech("13路", reason)) << "the dialog closes even with nobody to tell";
  EXPECT_EQ(RecognizerDialog::shown(), nullptr);

  // A dialog needs a key window to appear in; without one the start reports false and nothing is
  // shown.
  ui::Application::shared().setKeyWindow(nullptr);
  auto orphan = RecognizerDialog::make({9, 128}, voice::DialogTheme::DarkRed);
  EXPECT_FALSE(orphan->startWithParams({}));
  EXPECT_FALSE(orphan->isShown());
}

TEST_F(RecognizerDialogPageTest, AnotherRecognizerReplacesTheTypedOne) {
  // The maker has to be set before the dialog starts, or the dialog would get the typed recogniser
  // and show its text field.
  RecognizerClient::shared().setRecognizerMaker([] { return std::make_unique<ListeningRecognizer>(); });
  auto dialog = started();
  EXPECT_TRUE(dialog->isListening());
  EXPECT_EQ(dialog->viewWithTag(RecognizerDialog::kSpeechFieldTag), nullptr) << "nothing to type into";
  std::string reason;
  EXPECT_FALSE(dialog->hearSpeech("13路", reason));
  EXPECT_EQ(reason, "the voice dialog's recognizer takes no typed speech");
  // The refused speech above did not end the dialog, so it still takes a cancel to stop the
  // listening.
  dialog->cancel();
  EXPECT_FALSE(dialog->isListening());
}

}  // namespace
