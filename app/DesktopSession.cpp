#include "DesktopSession.h"

#include "BlockingWait.h"
#include "Config.h"
#include "DevicePositionKeys.h"
#include "RunLoop.h"
#include "SdlAudioBackend.h"
#include "Timer.h"
#include "desktop/PictureDrop.h"
#include "sound/AudioOutput.h"
#include "sound/SoundLog.h"
#include "ui/Application.h"
#include "ui/DisplayChanges.h"
#include "ui/Keystrokes.h"
#include "ui/TextField.h"
#include "ui/Window.h"

#include <SDL.h>

namespace {

// A field on a window overlay (an alert, the voice dialog, the QR scanner)
// has no window above it in the tree, yet it is on screen and takes typing.
bool isOnScreen(ui::View& view) {
  if (view.window()) return true;
  const ui::View* top = &view;
  while (top->superview()) top = top->superview();
  auto window = ui::Application::shared().keyWindow();
  if (!window) return false;
  for (const auto& overlay : window->overlays()) {
    if (overlay.get() == top) return true;
  }
  return false;
}

std::string windowTitle() {
  const std::string title = textValueOf(Config::sharedConfig().AppTitle());
  return title.empty() ? "busrider" : title;
}

}  // namespace

DesktopSession::DesktopSession(std::optional<int> scale)
    : screen_(windowTitle(), scale), events_([this](const SDL_Event& event) { handle(event); }) {
  sound::SoundLog::shared().setVibrationObserver([this] { shake_.start(platform::RunLoop::main().now()); });
}

DesktopSession::~DesktopSession() {
  platform::BlockingWait::setHook(nullptr);
  sound::SoundLog::shared().setVibrationObserver(nullptr);
  // Players still sounding keep the device they play on until they stop.
  sound::AudioOutput::setBackend(nullptr);
  platform::Timer::invalidate(frameTimer_);
  platform::RunLoop::main().removeSource(&events_);
}

void DesktopSession::show() {
  if (frameTimer_) return;
  auto& loop = platform::RunLoop::main();
  loop.addSource(&events_);
  platform::BlockingWait::setHook([this] { drawWhileWaiting(); });
  frameTimer_ = platform::Timer::scheduled(loop, kFrameInterval, true, [this](platform::Timer&) { frame(); });
  frame();
  // Finding the audio device can take a while (its driver probes the
  // system), so the first frame goes first; nothing sounds before it.
  sound::AudioOutput::setBackend(SdlAudioBackend::openForWindow());
}

int DesktopSession::run() {
  show();
  platform::RunLoop::main().run();
  ui::Application::shared().terminate();
  return 0;
}

void DesktopSession::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      platform::RunLoop::main().stop();
      return;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event);
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) touches_.press(screen_.pointAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (!touches_.isPressed()) return;
      touches_.move(screen_.pointAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) touches_.release(screen_.pointAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      const double direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      // With ctrl the wheel zooms, as a pinch does on a phone.
      if (SDL_GetModState() & KMOD_CTRL) touches_.zoom(screen_.pointAt(x, y), event.wheel.preciseY * direction);
      else touches_.wheel(screen_.pointAt(x, y), event.wheel.preciseX * direction, event.wheel.preciseY * direction);
      break;
    }
    case SDL_TEXTINPUT:
      ui::Keystrokes::type(event.text.text);
      break;
    case SDL_KEYDOWN:
      handleKey(event);
      break;
    case SDL_DROPFILE:
      // A picture dropped on the window is what the QR scanner's camera sees.
      if (event.drop.file) {
        desktop::PictureDrop::deliver(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
    default:
      return;
  }
  dirty_ = true;
}

void DesktopSession::handleWindowEvent(const SDL_Event& event) {
  auto& application = ui::Application::shared();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      application.enterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
      application.enterForeground();
      break;
    default:
      break;
  }
  dirty_ = true;
}

void DesktopSession::handleKey(const SDL_Event& event) {
  if (event.key.keysym.mod & KMOD_CTRL) {
    handlePositionKey(event.key.keysym.sym);
    return;
  }
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      ui::Keystrokes::deleteBackward();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      ui::Keystrokes::pressReturn();
      break;
    default:
      break;
  }
}

// Ctrl+L and ctrl with the arrows place the device (DevicePositionKeys).
void DesktopSession::handlePositionKey(int key) {
  using Key = DevicePositionKeys::Key;
  switch (key) {
    case SDLK_l: DevicePositionKeys::press(Key::Centre); break;
    case SDLK_UP: DevicePositionKeys::press(Key::North); break;
    case SDLK_DOWN: DevicePositionKeys::press(Key::South); break;
    case SDLK_LEFT: DevicePositionKeys::press(Key::West); break;
    case SDLK_RIGHT: DevicePositionKeys::press(Key::East); break;
    default: break;
  }
}

void DesktopSession::frame() {
  urlNotice_.follow(ui::Application::shared());
  drawIfChanged(true);
}

void DesktopSession::drawIfChanged(bool layOut) {
  auto window = ui::Application::shared().keyWindow();
  if (!window) return;
  const double now = platform::RunLoop::main().now();
  const double offset = shake_.offsetAt(now);
  // Every frame of a shake moves the screen, and the one after puts it back.
  // A frame drawn during a wait may lack layout the tree asked for.
  const bool changed = dirty_ || offset != shownOffset_ || ui::DisplayChanges::revision() != drawnRevision_ ||
                       (layOut && drawnWithoutLayout_);
  // A frame's worth, less a little for the timer's jitter.
  const bool frameDue = now - lastDraw_ >= kFrameInterval * 0.75;
  if (!changed && !(frameDue && ui::DisplayChanges::movesOn(*window))) return;
  followFirstResponder();
  if (layOut) screen_.draw(*window, offset);
  else screen_.drawWhileWaiting(*window, pictureRevision_, offset);
  // Read after drawing: laying the tree out changes it too, and that is drawn.
  drawnRevision_ = ui::DisplayChanges::revision();
  if (layOut) pictureRevision_ = drawnRevision_;
  shownOffset_ = offset;
  drawnWithoutLayout_ = !layOut;
  dirty_ = false;
  lastDraw_ = now;
}

void DesktopSession::drawWhileWaiting() {
  // Fetched from the system so that the window stays responsive, but left
  // in SDL's queue: the event source hands them out after the wait, in the
  // order they came and before anything newer, to the screen as it is then.
  SDL_PumpEvents();
  drawIfChanged(false);
}

void DesktopSession::followFirstResponder() {
  auto field = ui::TextField::currentFirstResponder();
  if (field && isOnScreen(*field)) screen_.setTextInputArea(field->frameInWindow());
  else screen_.setTextInputArea(std::nullopt);
}
