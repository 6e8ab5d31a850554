#pragma once

#include "Point.h"
#include "ui/View.h"
#include "voice/DialogTheme.h"
#include "voice/RecognitionParameters.h"
#include "voice/Recognizer.h"
#include "voice/RecognizerDelegate.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Window;
class Label;
class TextField;
}  // namespace ui

namespace voice {

// The voice kit's recognizer dialog: a box over the whole window (which it
// dims) that listens through the client's recognizer until the recognizer
// finishes; then it closes and hands the results to its delegate. With the
// typed recognizer the box holds a field for what was said and the buttons
// "说完了" (finish) and "取消" (cancel, closing without results). With the
// record and play tones on, a tone marks the start of listening and
// another the end of a recognition.
class RecognizerDialog : public ui::View {
 public:
  static constexpr double kBoxWidth = 302;
  static constexpr double kBoxHeight = 200;
  // Tags of the box's controls, for scripts and tests.
  static constexpr int kSpeechFieldTag = 7701;
  static constexpr int kFinishButtonTag = 7702;
  static constexpr int kCancelButtonTag = 7703;
  static constexpr const char* kFinishTitle = "说完了";
  static constexpr const char* kCancelTitle = "取消";
  // The record and play tones: listening starts, speech was heard.
  static constexpr const char* kStartTone = "voice-record-start";
  static constexpr const char* kEndTone = "voice-record-end";

  // The box's top left corner in window points.
  RecognizerDialog(ui::Point origin, DialogTheme theme);
  static std::shared_ptr<RecognizerDialog> make(ui::Point origin, DialogTheme theme);
  ~RecognizerDialog() override;

  void setDelegate(std::weak_ptr<RecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
  ui::Point origin() const { return origin_; }
  DialogTheme theme() const { return theme_; }
  const RecognitionParameters& parameters() const { return parameters_; }

  // Shows the dialog on the key window and starts listening; the client
  // takes the parameters' recognition property. False, with nothing shown,
  // when there is no key window or the dialog was started already.
  bool startWithParams(const RecognitionParameters& parameters);
  bool isShown() const { return shown_; }
  bool isListening() const;
  // What the rider said, typed or given by a script. False, and the reason
  // in the string, when the dialog is not listening or takes no typed speech.
  bool hearSpeech(const std::string& text, std::string& reason);
  // Closes the dialog without results; the delegate hears nothing.
  void cancel();

  // The newest dialog shown on the key window, or null.
  static std::shared_ptr<RecognizerDialog> shown();

  void layoutSubviews() override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "RecognizerDialog"; }

 private:
  void buildBox(bool typed);
  void finish(RecognitionResults results);
  void close();
  ui::Rect boxRect() const;

  ui::Point origin_;
  DialogTheme theme_;
  RecognitionParameters parameters_;
  std::weak_ptr<RecognizerDelegate> delegate_;
  std::unique_ptr<Recognizer> recognizer_;
  std::weak_ptr<ui::Window> window_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> hintLabel_;
  std::shared_ptr<ui::TextField> speechField_;
  std::shared_ptr<ui::Button> finishButton_;
  std::shared_ptr<ui::Button> cancelButton_;
  bool started_ = false;
  bool shown_ = false;
};

}  // namespace voice
