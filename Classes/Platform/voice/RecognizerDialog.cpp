/*
 * Shows a modal box that runs one recognition and hands its results to a delegate. The constructor
 * gets the recognizer and builds the controls that suit it; startWithParams() puts the dialog over
 * the key window and starts listening. Typed text goes through hearSpeech() to the recognizer,
 * whose callback leads to finish(). Finishing and cancelling both go through close(), but only
 * finishing reaches the delegate.
 */
#include "voice/RecognizerDialog.h"

#include "voice/RecognizerClient.h"
#include "sound/ShortSound.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Painter.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace voice {

namespace {

constexpr double kMargin = 16;
constexpr double kButtonHeight = 44;
constexpr double kCorner = 10;
constexpr const char* kTitle = "请说话";
constexpr const char* kTypedHint = "本机没有语音识别，请把要说的话键入下面";
constexpr const char* kListeningHint = "正在聆听…";
constexpr const char* kPlaceholder = "要说的话";

struct ThemeColours {
  ui::Color box;
  ui::Color text;
  ui::Color separator;
};

ThemeColours coloursOf(DialogTheme theme) {
  switch (theme) {
    case DialogTheme::LightBlue: return {ui::Color::rgb(226, 238, 250), ui::Color::rgb(20, 60, 110), ui::Color::rgb(160, 190, 220)};
    case DialogTheme::DarkBlue: return {ui::Color::rgb(24, 52, 96), ui::Color::whiteColor(), ui::Color::rgb(70, 100, 150)};
    case DialogTheme::LightRed: return {ui::Color::rgb(250, 230, 230), ui::Color::rgb(120, 24, 30), ui::Color::rgb(220, 170, 170)};
    case DialogTheme::DarkRed: return {ui::Color::rgb(118, 22, 30), ui::Color::whiteColor(), ui::Color::rgb(160, 70, 78)};
    case DialogTheme::LightGreen: return {ui::Color::rgb(228, 246, 230), ui::Color::rgb(24, 90, 40), ui::Color::rgb(160, 210, 170)};
    case DialogTheme::DarkGreen: return {ui::Color::rgb(24, 84, 44), ui::Color::whiteColor(), ui::Color::rgb(70, 130, 90)};
  }
  // Reached only by a value outside the enumeration, since each named theme returns above.
  return {ui::Color::white(0.97), ui::Color::blackColor(), ui::Color::white(0.8)};
}

std::shared_ptr<ui::Button> makeButton(const char* title, int tag, ui::Color colour) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(colour);
  button->setTitleFont(ui::Font::system(17));
  button->setTag(tag);
  return button;
}

}  // namespace

RecognizerDialog::RecognizerDialog(ui::Point origin, DialogTheme theme)
    : origin_(origin), theme_(theme), recognizer_(RecognizerClient::shared().makeRecognizer()) {
  setBackgroundColor(ui::Color::blackColor().withAlpha(0.35));
  // The recognizer has to exist by now, as its kind decides which controls are built; a maker set
  // later does not affect this dialog.
  buildBox(recognizer_->takesTypedSpeech());
}

std::shared_ptr<RecognizerDialog> RecognizerDialog::make(ui::Point origin, DialogTheme theme) {
  return std::make_shared<RecognizerDialog>(origin, theme);
}

RecognizerDialog::~RecognizerDialog() {
  // Stops a recognition still running when the dialog goes away without having been closed.
  if (recognizer_) recognizer_->cancel();
}

// The speech field and the finish button are made together or not at all, so later code tests
// either one to tell the typed form from the listening one.
void RecognizerDialog::buildBox(bool typed) {
  const ThemeColours colours = coloursOf(theme_);
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setText(kTitle);
  titleLabel_->setFont(ui::Font::boldSystem(18));
  titleLabel_->setTextColor(colours.text);
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  addSubview(titleLabel_);

  hintLabel_ = std::make_shared<ui::Label>();
  hintLabel_->setText(typed ? kTypedHint : kListeningHint);
  hintLabel_->setFont(ui::Font::system(13));
  hintLabel_->setTextColor(colours.text);
  hintLabel_->setTextAlignment(ui::TextAlignment::Center);
  hintLabel_->setNumberOfLines(2);
  addSubview(hintLabel_);

  if (typed) {
    speechField_ = std::make_shared<ui::TextField>();
    speechField_->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
    speechField_->setPlaceholder(kPlaceholder);
    speechField_->setReturnKeyType(ui::TextField::ReturnKey::Done);
    speechField_->setTag(kSpeechFieldTag);
    addSubview(speechField_);
  }

  cancelButton_ = makeButton(kCancelTitle, kCancelButtonTag, colours.text);
  addSubview(cancelButton_);
  if (typed) {
    finishButton_ = makeButton(kFinishTitle, kFinishButtonTag, colours.text);
    addSubview(finishButton_);
  }
}

ui::Rect RecognizerDialog::boxRect() const { return {origin_.x, origin_.y, kBoxWidth, kBoxHeight}; }

void RecognizerDialog::layoutSubviews() {
  // The view itself covers the whole window, so the box is placed by hand from the origin. Down
  // from its top the rows take 14 to 40 (title), 44 to 82 (hint) and 88 to 124 (field), while the
  // buttons are measured up from the bottom.
  const ui::Rect box = boxRect();
  const double inner = kBoxWidth - 2 * kMargin;
  titleLabel_->setFrame({box.x() + kMargin, box.y() + 14, inner, 26});
  hintLabel_->setFrame({box.x() + kMargin, box.y() + 44, inner, 38});
  if (speechField_) speechField_->setFrame({box.x() + kMargin, box.y() + 88, inner, 36});
  const double buttonTop = box.maxY() - kButtonHeight;
  if (finishButton_) {
    cancelButton_->setFrame({box.x(), buttonTop, kBoxWidth / 2, kButtonHeight});
    finishButton_->setFrame({box.midX(), buttonTop, kBoxWidth / 2, kButtonHeight});
  } else {
    cancelButton_->setFrame({box.x(), buttonTop, kBoxWidth, kButtonHeight});
  }
}

void RecognizerDialog::draw(cairo_t* cr) const {
  // The base class draws first, so that the box lies over the dimmed background.
  ui::View::draw(cr);
  const ThemeColours colours = coloursOf(theme_);
  const ui::Rect box = boxRect();
  ui::Painter::fill(cr, box, colours.box, kCorner);
  ui::Painter::fill(cr, {box.x(), box.maxY() - kButtonHeight, kBoxWidth, 0.5}, colours.separator);
  if (finishButton_) ui::Painter::fill(cr, {box.midX(), box.maxY() - kButtonHeight, 0.5, kButtonHeight}, colours.separator);
}

bool RecognizerDialog::startWithParams(const RecognitionParameters& parameters) {
  auto window = ui::Application::shared().keyWindow();
  // Without a key window nothing has changed yet, so the call may be repeated later; once started,
  // a dialog refuses every further start, even after it has closed.
  if (!window || started_) return false;
  started_ = true;
  parameters_ = parameters;
  RecognizerClient::shared().setRecognitionProperty(parameters.recognitionProperty);

  // Weak, because the dialog owns the controls and the recognizer that are given these callbacks;
  // a strong pointer would make a cycle and keep it alive.
  std::weak_ptr<RecognizerDialog> weakSelf = std::static_pointer_cast<RecognizerDialog>(shared_from_this());
  cancelButton_->addAction([weakSelf](ui::Control&) {
    if (auto self = weakSelf.lock()) self->cancel();
  });
  if (speechField_) {
    auto submit = [weakSelf](ui::Control&) {
      // Holds the dialog, and with it the recognizer, while hear() runs, since that call may end
      // the recognition and close the dialog.
      auto self = weakSelf.lock();
      if (!self) return;
      std::string ignored;
      self->hearSpeech(self->speechField_->text(), ignored);
    };
    finishButton_->addAction(submit);
    // The keyboard's Done key submits just as the finish button does.
    speechField_->addAction(submit, ui::ControlEvent::EditingDidEndOnExit);
  }

  // From here the window's overlay list shares ownership, so the caller may let go of its pointer.
  window->presentOverlay(shared_from_this());
  window_ = window;
  // Set before the recognizer starts: if results came back within start(), close() would otherwise
  // return early and leave the overlay up.
  shown_ = true;
  layoutTree();
  if (parameters_.recordPlayTones) sound::ShortSound::play(kStartTone, "wav");
  recognizer_->start(parameters_, [weakSelf](RecognitionResults results) {
    if (auto self = weakSelf.lock()) self->finish(std::move(results));
  });
  if (speechField_) speechField_->becomeFirstResponder();
  return true;
}

bool RecognizerDialog::isListening() const { return shown_ && recognizer_->isListening(); }

// The reason is written only on failure. After a true result the dialog may already be closed, if
// the recognizer ended on this text.
bool RecognizerDialog::hearSpeech(const std::string& text, std::string& reason) {
  if (!isListening()) {
    reason = "the voice dialog is not listening";
    return false;
  }
  if (!recognizer_->takesTypedSpeech()) {
    reason = "the voice dialog's recognizer takes no typed speech";
    return false;
  }
  if (!recognizer_->hear(text)) {
    reason = "the recognizer did not take the speech";
    return false;
  }
  return true;
}

void RecognizerDialog::finish(RecognitionResults results) {
  // close() removes the window's pointer, which may be the last one; this keeps the dialog alive
  // until the delegate has returned.
  auto keep = shared_from_this();
  // Closed before the delegate is told, so that shown() no longer finds this dialog and the
  // delegate can open another.
  close();
  if (parameters_.recordPlayTones) sound::ShortSound::play(kEndTone, "wav");
  if (auto delegate = delegate_.lock()) delegate->onEndWithViews(*this, results);
}

void RecognizerDialog::cancel() {
  // Does nothing before the start or after the end, so a late tap on the button is harmless.
  if (!shown_) return;
  auto keep = shared_from_this();
  recognizer_->cancel();
  close();
}

void RecognizerDialog::close() {
  if (!shown_) return;
  // Cleared first, so that a cancel() or close() set off by the steps below returns at once.
  shown_ = false;
  if (speechField_ && speechField_->isFirstResponder()) speechField_->resignFirstResponder();
  if (auto window = window_.lock()) window->dismissOverlay(*this);
  window_.reset();
}

std::shared_ptr<RecognizerDialog> RecognizerDialog::shown() {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return nullptr;
  const auto& overlays = window->overlays();
  // Walks from the newest overlay down, passing over alerts and sheets, and returns the topmost
  // dialog.
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    if (auto dialog = std::dynamic_pointer_cast<RecognizerDialog>(*overlay)) return dialog;
  }
  return nullptr;
}

}  // namespace voice
