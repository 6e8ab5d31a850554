/*
 * Runs a script of commands against the application, one after another, and stops at the first
 * failure. start sorts a command: an action goes to act and then gets time to settle, a wait
 * becomes current_ and is seen through by finishCurrent, a check gives its verdict at once. The
 * helpers that return an optional string share one convention: empty is success, a string is the
 * reason for failure. While a request blocks an action, whileBlocked may carry the script on, so
 * next_, current_ and failure_ can change while the loop runs and must be looked at again
 * afterwards.
 */
#include "ScriptRunner.h"

#include "PageOpener.h"
#include "RunLoop.h"
#include "mapkit/DeviceLocation.h"
#include "scanner/ScannerScreen.h"
#include "sound/SoundLog.h"
#include "ui/Application.h"
#include "ui/HeadlessScreen.h"
#include "ui/LocalNotificationCenter.h"
#include "voice/RecognizerDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace script {

namespace {

using Kind = ScriptCommand::Kind;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A bare file name has no parent folder, so there is nothing to make. The error code is what
// counts at the end: create_directories also returns false for a folder that is there already.
bool prepareFolderOf(const std::string& path) {
  const auto folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error;
}

}  // namespace

std::optional<ScriptFailure> ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
  // Kept as a pointer, and current_ points into the same vector, so commands must not change or go
  // away during the run. A set script_ also marks that a script is running, which announce and
  // whileBlocked test.
  script_ = &commands;
  next_ = 0;
  failure_.reset();
  toastMark_ = toastsAtStart_ = driver_.toasts().size();
  while (!failure_ && next_ < commands.size()) {
    // next_ moves on before start, so that whileBlocked, if it is called from within the command,
    // takes up the one after it.
    start(commands[next_++]);
    finishCurrent();
  }
  script_ = nullptr;
  return std::exchange(failure_, std::nullopt);
}

std::optional<std::string> ScriptRunner::execute(const ScriptCommand& command) {
  failure_.reset();
  start(command);
  finishCurrent();
  auto failure = std::exchange(failure_, std::nullopt);
  if (!failure) return std::nullopt;
  return std::move(failure->reason);
}

// An action runs to its end here; a wait becomes the current command, and a
// check is over at once.
void ScriptRunner::start(const ScriptCommand& command) {
  announce(command);
  if (command.isAction()) {
    performAction(command);
  } else if (command.isWait()) {
    current_ = {&command, platform::RunLoop::main().now() + command.seconds};
  } else if (auto reason = check(command)) {
    fail(command, *reason);
  }
}

// Within a script: a command run alone is neither traced nor moves the
// toasts a check looks at.
void ScriptRunner::announce(const ScriptCommand& command) {
  if (!script_) return;
  if (trace_) *trace_ << "line " << command.line << ": " << command.source << std::endl;
  // The mark lags one command behind, so a check sees toasts from the start of the command before
  // it. With 2 toasts at first, a tap that raises a third leaves the mark at 2 and the next check
  // looks from index 2; a second check after that has its mark at 3.
  toastMark_ = toastsAtStart_;
  toastsAtStart_ = driver_.toasts().size();
}

void ScriptRunner::performAction(const ScriptCommand& command) {
  // Set before act: if whileBlocked is called during act or settle, it asks currentIsOver about
  // this action.
  current_ = {&command, 0};
  if (auto reason = act(command)) fail(command, *reason);
  settle(command.waitsForRequests);
  // Unless the script went on meanwhile, held by a blocking request.
  if (current_.command == &command) current_ = {};
}

// The loop gets kSettleSeconds in any case, then longer while busy_ reports requests. Running into
// kBusyLimitSeconds is no failure: the script simply goes on.
void ScriptRunner::settle(bool waitForRequests) {
  auto& loop = platform::RunLoop::main();
  loop.runFor(kSettleSeconds);
  if (busy_ && waitForRequests) loop.runUntil([this] { return !busy_(); }, kBusyLimitSeconds);
}

// The script may go on past the command while the loop runs (whileBlocked),
// and then waits in the command it came to.
void ScriptRunner::finishCurrent() {
  auto& loop = platform::RunLoop::main();
  while (!failure_ && current_.command) {
    const ScriptCommand* in = current_.command;
    // Ends on a failure, on a command that whileBlocked has put in place of this one, or when the
    // current one is over; a deadline already past gives a wait of 0, not a negative one.
    loop.runUntil([&] { return failure_ || current_.command != in || currentIsOver(); },
                  std::max(0.0, current_.until - loop.now()));
    if (failure_ || current_.command != in) continue;
    // Running out of time is how a plain wait succeeds, and how the other waits fail.
    if (!currentIsOver() && in->kind != ScriptCommand::Kind::Wait) fail(*in, waitForFailure(*in));
    current_ = {};
  }
}

// An action written with nowait is over at once, one that waits for its
// requests when it returns; a `wait` when its time is up, a `wait-for` when
// what it waits for holds.
bool ScriptRunner::currentIsOver() const {
  const ScriptCommand* command = current_.command;
  if (!command) return true;
  if (command->isAction()) return !command->waitsForRequests;
  const bool timeUp = platform::RunLoop::main().now() >= current_.until;
  if (command->kind == ScriptCommand::Kind::Wait) return timeUp;
  return conditionHolds(*command);
}

// Carries the script on while a request blocks an action, as far as waits and checks go. It does
// not wait itself: it returns when the current wait still lacks its condition, and can be called
// again. For a nowait tap, a wait-for and a shot, the first call starts the wait-for, and a later
// one, once the text is shown, takes the shot. An action without nowait is never over here, so
// nothing moves until it returns.
void ScriptRunner::whileBlocked() {
  if (!script_ || failure_) return;
  driver_.setHeldByBlockingWait(true);
  while (!failure_ && next_ < script_->size()) {
    if (!currentIsOver()) {
      const bool gaveUp = current_.command->isWait() && platform::RunLoop::main().now() >= current_.until;
      // Lets a wait-for time out while the request blocks, as finishCurrent does not get its turn
      // until the action returns.
      if (gaveUp) fail(*current_.command, waitForFailure(*current_.command));
      break;
    }
    const ScriptCommand& command = (*script_)[next_];
    if (command.isAction()) break;
    current_ = {};
    ++next_;
    start(command);
  }
  // The flag is what makes shot write the wait frame; left on, it would affect later shots.
  driver_.setHeldByBlockingWait(false);
}

std::optional<std::string> ScriptRunner::pull(const ScriptCommand& command) {
  return driverResult(command.kind == Kind::PullDown ? driver_.pullDown(command.tag) : driver_.pullUp(command.tag));
}

std::optional<std::string> ScriptRunner::gesture(const ScriptCommand& command) {
  using Driver = ui::Driver;
  const bool onTag = command.tag.has_value();
  switch (command.kind) {
    case Kind::Drag: {
      const double seconds = command.duration.value_or(Driver::kGestureSeconds);
      return driverResult(onTag ? driver_.dragTag(*command.tag, command.by, seconds)
                                : driver_.drag(*command.point, command.by, seconds));
    }
    case Kind::Pinch: {
      const double seconds = command.duration.value_or(Driver::kGestureSeconds);
      return driverResult(onTag ? driver_.pinchTag(*command.tag, command.scale, seconds)
                                : driver_.pinch(*command.point, command.scale, seconds));
    }
    case Kind::LongPress: {
      const double seconds = command.duration.value_or(Driver::kLongPressSeconds);
      return driverResult(onTag ? driver_.longPressTag(*command.tag, seconds)
                                : driver_.longPress(*command.point, seconds));
    }
    default: return "not a gesture";
  }
}

// The rider taps a notification that fired while the application was away:
// the application comes to the front and its delegate is handed the notification.
std::optional<std::string> ScriptRunner::openNotification(const std::string& text) {
  auto& application = ui::Application::shared();
  const auto& delivered = application.deliveredNotifications();
  for (auto notification = delivered.rbegin(); notification != delivered.rend(); ++notification) {
    if (notification->alertBody != text) continue;
    // A copy, so what is handed to the application does not hang on the delivered list, which
    // opening may change.
    const ui::LocalNotification opened = *notification;
    application.openFromNotification(opened);
    return std::nullopt;
  }
  if (!ui::LocalNotificationCenter::shared().wasPosted(text))
    return "no local notification " + quoted(text) + " was posted";
  return "the local notification " + quoted(text) +
         " has not fired while the application was in the background (one that fires while it is active goes "
         "straight to it)";
}

// The rider says the text to the open voice dialog (which, on this
// platform, means typing it there and finishing).
std::optional<std::string> ScriptRunner::speak(const std::string& text) {
  auto dialog = voice::RecognizerDialog::shown();
  if (!dialog) return "no voice dialog is open";
  std::string reason;
  if (!dialog->hearSpeech(text, reason)) return reason;
  return std::nullopt;
}

// The open scanner's camera sees the picture. A picture without a code is
// a frame like any other: the screen stays and says so; only a file that
// cannot be read at all fails the script.
std::optional<std::string> ScriptRunner::scan(const std::string& file) {
  auto screen = scanner::ScannerScreen::presented();
  if (!screen) return "no scanner screen is open";
  // A found code's delegate may dismiss the screen inside this call; screen holds it, and result
  // is a value of its own.
  const auto result = screen->scanFile(file);
  if (result.status == scanner::QrDecodeResult::Status::Unreadable) return "cannot read the picture " + quoted(file);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::driverResult(bool done) const {
  if (done) return std::nullopt;
  return driver_.lastError();
}

std::optional<std::string> ScriptRunner::act(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::TapTag: return driverResult(driver_.tapTag(*command.tag));
    case Kind::TapText: return driverResult(driver_.tapText(command.text));
    case Kind::TapPoint: return driverResult(driver_.tapAt(*command.point));
    case Kind::Type: return driverResult(driver_.typeText(*command.tag, command.text));
    case Kind::Clear: return driverResult(driver_.clearText(*command.tag));
    // The field is put into editing before Return is pressed; if that fails, pressReturn is not
    // called and the error is still editField's.
    case Kind::Return: return driverResult(driver_.editField(*command.tag) && driver_.pressReturn());
    case Kind::Row: return driverResult(driver_.selectRow(command.section, command.row, command.tag));
    case Kind::Header: return driverResult(driver_.tapSectionHeader(command.section, command.tag));
    case Kind::Alert: return driverResult(driver_.pressAlertButton(command.text));
    case Kind::Open: return open(command);
    case Kind::Back: return driverResult(driver_.goBack());
    case Kind::Home: return driverResult(driver_.goHome());
    case Kind::Background: return changeState(true);
    case Kind::Foreground: return changeState(false);
    case Kind::PullDown:
    case Kind::PullUp: return pull(command);
    case Kind::Drag:
    case Kind::Pinch:
    case Kind::LongPress: return gesture(command);
    case Kind::OpenNotification: return openNotification(command.text);
    case Kind::Voice: return speak(command.text);
    case Kind::Scan: return scan(command.text);
    case Kind::Location: mapkit::DeviceLocation::shared().moveTo(command.position); return std::nullopt;
    default: return "not an action";
  }
}

std::optional<std::string> ScriptRunner::check(const ScriptCommand& command) const {
  const std::string& text = command.text;
  switch (command.kind) {
    case Kind::ExpectAlert:
      if (driver_.isAlertShown(text)) return std::nullopt;
      return "no alert or sheet shows " + quoted(text) + whereWeAre();
    case Kind::ExpectText:
      if (driver_.isTextShown(text)) return std::nullopt;
      return "no visible view shows exactly " + quoted(text) + whereWeAre();
    case Kind::ExpectNotText:
      if (!driver_.isTextShown(text)) return std::nullopt;
      return "a visible view shows " + quoted(text) + whereWeAre();
    case Kind::ExpectToast:
      if (toastSinceLastCommand(text)) return std::nullopt;
      return "no toast " + quoted(text) + " since the previous command";
    case Kind::ExpectTitle:
      if (driver_.topPageTitle() == text) return std::nullopt;
      return "the top page's title is " + quoted(driver_.topPageTitle());
    case Kind::ExpectNotification:
      if (ui::LocalNotificationCenter::shared().wasPosted(text)) return std::nullopt;
      return "no local notification " + quoted(text) + " was posted";
    case Kind::ExpectSound:
      if (sound::SoundLog::shared().wasPlayed(text)) return std::nullopt;
      return "the tone " + quoted(text) + " was not played";
    // Dump and Shot are run here and not in act, so whileBlocked, which stops at actions, can
    // still write them while a request blocks.
    case Kind::Dump: return dump(command.text);
    case Kind::Shot: return shot(command.text);
    default: return "not an expectation";
  }
}

// What a rider waits for: a text or tag to be displayed (or, for
// wait-for-not, not to be), or a notification to be posted, as a rider
// waits for a list to come, an overlay to go or a reminder to ring.
bool ScriptRunner::conditionHolds(const ScriptCommand& command) const {
  if (command.kind == Kind::WaitForNotification) return ui::LocalNotificationCenter::shared().wasPosted(command.text);
  const bool shown = command.tag ? driver_.isTagShown(*command.tag) : driver_.isTextShown(command.text);
  // For wait-for-not both sides are false once the thing is gone, so the condition holds; for the
  // others it holds when shown is true.
  return shown == (command.kind != Kind::WaitForNot);
}

// A 5 s wait-for of the text Hello on the page Map gives: "Hello" was not shown after 5 s (top
// page: "Map").
std::string ScriptRunner::waitForFailure(const ScriptCommand& command) const {
  std::ostringstream reason;
  if (command.kind == Kind::WaitForNotification) {
    reason << "no local notification " << quoted(command.text) << " was posted";
  } else {
    reason << (command.tag ? "the view with tag " + std::to_string(*command.tag) : quoted(command.text))
           << (command.kind != Kind::WaitForNot ? " was not shown" : " was still shown");
  }
  reason << " after " << command.seconds << " s" << whereWeAre();
  return reason.str();
}

void ScriptRunner::fail(const ScriptCommand& command, std::string reason) {
  if (!failure_) failure_ = ScriptFailure{command.line, command.source, std::move(reason)};
}

std::string ScriptRunner::whereWeAre() const { return " (top page: " + quoted(driver_.topPageTitle()) + ")"; }

bool ScriptRunner::toastSinceLastCommand(const std::string& text) const {
  const auto& toasts = driver_.toasts();
  for (std::size_t at = std::min(toastMark_, toasts.size()); at < toasts.size(); ++at) {
    if (toasts[at].text == text) return true;
  }
  // A toast shown earlier that is still up counts too.
  return driver_.isTextShown(text) && driver_.toastSeen(text);
}

std::optional<std::string> ScriptRunner::open(const ScriptCommand& command) {
  if (!opener_) return "unknown page " + command.text;
  std::string reason;
  if (opener_->open(command.text, command.inputs, reason)) return std::nullopt;
  return reason.empty() ? "the page " + command.text + " did not open" : reason;
}

// Each switch demands the opposite state, so two backgrounds in a row fail the script rather than
// pass unnoticed.
std::optional<std::string> ScriptRunner::changeState(bool toBackground) {
  auto& application = ui::Application::shared();
  using State = ui::Application::State;
  if (toBackground) {
    if (application.state() != State::Active) return "the application is not active";
    application.enterBackground();
  } else {
    if (application.state() != State::Background) return "the application is not in the background";
    application.enterForeground();
  }
  return std::nullopt;
}

// With the output folder out, a/b.png becomes out/a/b.png; an absolute path stays as written.
std::string ScriptRunner::outputPath(const std::string& file) const {
  const std::filesystem::path path(file);
  if (path.is_absolute() || outputFolder_.empty()) return file;
  return (std::filesystem::path(outputFolder_) / path).string();
}

std::optional<std::string> ScriptRunner::dump(const std::string& file) const {
  const std::string path = outputPath(file);
  if (!prepareFolderOf(path)) return "cannot make the folder of " + path;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The replace handler turns bytes that are not valid UTF-8 into U+FFFD; the default one would
  // throw.
  out << driver_.dumpTree().dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  // Closing flushes, so the test after it catches a failed open as well as a failed write.
  out.close();
  if (!out) return "cannot write " + path;
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::shot(const std::string& file) const {
  const std::string path = outputPath(file);
  if (!prepareFolderOf(path)) return "cannot make the folder of " + path;
  const bool held = driver_.heldByBlockingWait();
  // While a request blocks, the frame comes from screen_ if there is one; otherwise the driver
  // takes the screenshot.
  if (!(held && screen_ ? screen_->writeWaitFrame(path) : driver_.screenshot(path)))
    return "cannot write the screenshot " + path;
  return std::nullopt;
}

}  // namespace script
