/*
 * Shows a scanner that reads picture files: a path typed in the field, or handed to scanFile, goes
 * through QrDecoder, and the outcome becomes a status line, a sound and a call to the delegate.
 * The constructor builds the views; present hooks up their handlers, puts the screen on the key
 * window as an overlay and remembers that window for dismiss. Neither a found code nor cancel
 * takes the screen down by itself. The screen has to be held by a shared_ptr, since showing,
 * scanning and cancelling call shared_from_this.
 */
#include "scanner/ScannerScreen.h"

#include "scanner/QrDecoder.h"
#include "sound/ShortSound.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Painter.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace scanner {

namespace {

constexpr double kViewfinderSide = 220;
constexpr double kViewfinderTop = 100;
constexpr double kCornerMark = 24;
constexpr const char* kPathPlaceholder = "图片路径";

std::shared_ptr<ui::Label> makeLabel(double size, bool bold) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(bold ? ui::Font::boldSystem(size) : ui::Font::system(size));
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  return label;
}

std::shared_ptr<ui::Button> makeButton(const char* title, int tag) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setTitleColor(ui::Color::whiteColor());
  button->setBackgroundColor(ui::Color::white(1, 0.18));
  button->setCornerRadius(6);
  button->setTag(tag);
  return button;
}

// Found has no line of its own; showOutcome puts the ready text back instead. The return after the
// switch serves a value outside the enum.
const char* outcomeText(QrDecodeResult::Status status) {
  switch (status) {
    case QrDecodeResult::Status::Found: return "";
    case QrDecodeResult::Status::NoCode: return ScannerScreen::kNoCodeText;
    case QrDecodeResult::Status::NotPicture: return ScannerScreen::kNotPictureText;
    case QrDecodeResult::Status::Unreadable: return ScannerScreen::kMissingFileText;
  }
  return ScannerScreen::kNotPictureText;
}

}  // namespace

// No handlers are attached here: they need a weak pointer to the screen, and shared_from_this does
// not work until the constructor is over.
ScannerScreen::ScannerScreen(ScannerSettings settings) : settings_(std::move(settings)) {
  setBackgroundColor(ui::Color::white(0.08));
  build();
}

std::shared_ptr<ScannerScreen> ScannerScreen::make(ScannerSettings settings) {
  return std::make_shared<ScannerScreen>(std::move(settings));
}

ScannerScreen::~ScannerScreen() = default;

void ScannerScreen::build() {
  titleLabel_ = makeLabel(18, true);
  titleLabel_->setText(kTitle);
  addSubview(titleLabel_);

  statusLabel_ = makeLabel(13, false);
  statusLabel_->setNumberOfLines(2);
  statusLabel_->setText(kReadyText);
  addSubview(statusLabel_);

  pathField_ = std::make_shared<ui::TextField>();
  pathField_->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
  pathField_->setPlaceholder(kPathPlaceholder);
  pathField_->setFont(ui::Font::system(14));
  pathField_->setReturnKeyType(ui::TextField::ReturnKey::Go);
  pathField_->setTag(kPathFieldTag);
  addSubview(pathField_);

  scanButton_ = makeButton(kScanTitle, kScanButtonTag);
  addSubview(scanButton_);

  cancelButton_ = makeButton(kCancelTitle, kCancelButtonTag);
  cancelButton_->setHidden(!settings_.showsCancelButton);
  addSubview(cancelButton_);
}

// Centred across, fixed from the top: bounds 320 wide starting at 0 give x = 160 - 110 = 50 and a
// right edge at 270.
ui::Rect ScannerScreen::viewfinderRect() const {
  return {bounds().midX() - kViewfinderSide / 2, kViewfinderTop, kViewfinderSide, kViewfinderSide};
}

void ScannerScreen::layoutSubviews() {
  const ui::Rect area = bounds();
  const ui::Rect finder = viewfinderRect();
  titleLabel_->setFrame({0, 40, area.width(), 30});
  statusLabel_->setFrame({20, finder.maxY() + 16, area.width() - 40, 40});
  pathField_->setFrame({20, finder.maxY() + 70, area.width() - 120, 36});
  scanButton_->setFrame({area.width() - 90, finder.maxY() + 70, 70, 36});
  cancelButton_->setFrame({area.midX() - 60, area.maxY() - 80, 120, 40});
}

void ScannerScreen::draw(cairo_t* cr) const {
  ui::View::draw(cr);
  const ui::Rect finder = viewfinderRect();
  ui::Painter::stroke(cr, finder, ui::Color::white(1, 0.35), 1);
  const ui::Color mark = ui::Color::rgb(60, 200, 90);
  const double x[2] = {finder.x(), finder.maxX() - kCornerMark};
  const double y[2] = {finder.y(), finder.maxY() - kCornerMark};
  for (double left : x) {
    for (double top : y) {
      const bool atLeft = left == finder.x();
      const bool atTop = top == finder.y();
      // At the right and bottom corners the bars shift by 24 - 3 = 21 so that they end on the
      // frame's edge: with the frame's bottom at 320, top is 296 and the bar covers 317 to 320.
      ui::Painter::fill(cr, {left, atTop ? top : top + kCornerMark - 3, kCornerMark, 3}, mark);
      ui::Painter::fill(cr, {atLeft ? left : left + kCornerMark - 3, top, 3, kCornerMark}, mark);
    }
  }
  ui::Painter::fill(cr, {finder.x() + 8, finder.midY(), finder.width() - 16, 1.5}, mark.withAlpha(0.7));
}

bool ScannerScreen::present(bool /*animated*/) {
  auto window = ui::Application::shared().keyWindow();
  if (!window || presented_) return false;
  // The handlers live in the screen's own buttons and field; a strong pointer in them would keep
  // the screen alive for good.
  std::weak_ptr<ScannerScreen> weakSelf = std::static_pointer_cast<ScannerScreen>(shared_from_this());
  // Hooked up at the first present alone: a second set, after a dismiss and another present, would
  // scan twice a tap.
  if (scanButton_->actionCount(ui::ControlEvent::TouchUpInside) == 0) {
    auto scan = [weakSelf](ui::Control&) {
      if (auto self = weakSelf.lock()) self->scanTypedPath();
    };
    scanButton_->addAction(scan);
    pathField_->addAction(scan, ui::ControlEvent::EditingDidEndOnExit);
    cancelButton_->addAction([weakSelf](ui::Control&) {
      if (auto self = weakSelf.lock()) self->cancel();
    });
  }
  statusLabel_->setText(kReadyText);
  window->presentOverlay(shared_from_this());
  window_ = window;
  presented_ = true;
  layoutTree();
  return true;
}

void ScannerScreen::dismiss(bool /*animated*/) {
  if (!presented_) return;
  // The window's overlay list may hold the last reference, and window_ is still used after
  // dismissOverlay.
  auto keep = shared_from_this();
  // Cleared first, so a dismiss called again from within returns at once.
  presented_ = false;
  if (pathField_->isFirstResponder()) pathField_->resignFirstResponder();
  if (auto window = window_.lock()) window->dismissOverlay(*this);
  window_.reset();
}

QrDecodeResult ScannerScreen::scanFile(const std::string& path) {
  // The delegate may dismiss the screen and drop it; keep holds it until the method ends.
  auto keep = shared_from_this();
  QrDecodeResult result = QrDecoder::decodeFile(path, settings_);
  showOutcome(result);
  if (result.found()) {
    playSound();
    // Told last, once the line and the sound are done. With several codes the delegate gets the
    // first text, while the caller gets them all.
    if (auto delegate = delegate_.lock()) delegate->didScanResult(*this, result.texts.front());
  }
  return result;
}

void ScannerScreen::scanTypedPath() {
  const std::string path = pathField_->text();
  if (path.empty()) return;
  scanFile(path);
}

void ScannerScreen::showOutcome(const QrDecodeResult& result) {
  if (result.found()) {
    statusLabel_->setText(kReadyText);
    return;
  }
  statusLabel_->setText(outcomeText(result.status));
}

void ScannerScreen::cancel() {
  auto keep = shared_from_this();
  if (auto delegate = delegate_.lock()) delegate->didCancel(*this);
}

std::string ScannerScreen::statusText() const { return statusLabel_->text(); }

void ScannerScreen::playSound() const {
  // The beep outlives the screen, which its delegate usually takes away at once.
  if (!settings_.soundName.empty()) sound::ShortSound::play(settings_.soundName, settings_.soundType);
}

std::shared_ptr<ScannerScreen> ScannerScreen::presented() {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return nullptr;
  const auto& overlays = window->overlays();
  // From the back, where the newest overlay stands, passing over overlays of other kinds.
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    if (auto screen = std::dynamic_pointer_cast<ScannerScreen>(*overlay)) return screen;
  }
  return nullptr;
}

}  // namespace scanner
