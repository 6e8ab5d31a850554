#pragma once

#include "ScriptCommand.h"
#include "ScriptFailure.h"
#include "ui/Driver.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ui {
class HeadlessScreen;
}

namespace script {

class PageOpener;

// Carries out script commands on the shared application through the
// driver, on whatever clock the main run loop has. After each action the
// loop runs briefly so that posted work completes, and longer while the
// busy probe reports work under way (a request in flight), up to a limit,
// unless the action was written with `nowait`.
//
// While a blocking request holds the application (whileBlocked(), the hook
// of platform::BlockingWait), the script goes on as a rider's eye does:
// once the command it is in is over (a `wait` whose time is up, a
// `wait-for` that holds, an action written with `nowait`), the commands
// that only look or wait run, seeing the window as the live one draws it
// then; an action waits until the request returns, as a touch waits in the
// phone's queue while its main thread is busy.
class ScriptRunner {
 public:
  static constexpr double kSettleSeconds = 0.05;
  static constexpr double kBusyLimitSeconds = 5;

  ScriptRunner() = default;

  // Without an opener, `open` reports the page class as unknown.
  void setPageOpener(PageOpener* opener) { opener_ = opener; }
  // The folder that relative `shot` and `dump` files go to.
  void setOutputFolder(std::string folder) { outputFolder_ = std::move(folder); }
  void setBusyProbe(std::function<bool()> busy) { busy_ = std::move(busy); }
  // Where each command is echoed as it runs (nothing by default).
  void setTrace(std::ostream* trace) { trace_ = trace; }
  // The screen whose picture a shot taken while the application is held
  // stands on; without one such a shot draws the tree as last laid out.
  void setScreen(const ui::HeadlessScreen* screen) { screen_ = screen; }

  // Runs the commands in order and stops at the first that fails.
  std::optional<ScriptFailure> run(const std::vector<ScriptCommand>& commands);
  // One command; the reason when it failed.
  std::optional<std::string> execute(const ScriptCommand& command);
  // Goes on with the script while a blocking request holds the application.
  void whileBlocked();

  ui::Driver& driver() { return driver_; }

 private:
  // The command the script is in until it is over.
  struct Current {
    const ScriptCommand* command = nullptr;
    // When a `wait` is over, or a `wait-for` gives up (the loop's clock).
    double until = 0;
  };

  void start(const ScriptCommand& command);
  void announce(const ScriptCommand& command);
  void performAction(const ScriptCommand& command);
  // Lets the application run until the current command is over.
  void finishCurrent();
  bool currentIsOver() const;
  bool conditionHolds(const ScriptCommand& command) const;
  std::string waitForFailure(const ScriptCommand& command) const;
  void fail(const ScriptCommand& command, std::string reason);
  std::optional<std::string> act(const ScriptCommand& command);
  std::optional<std::string> check(const ScriptCommand& command) const;
  std::optional<std::string> open(const ScriptCommand& command);
  std::optional<std::string> changeState(bool toBackground);
  std::optional<std::string> pull(const ScriptCommand& command);
  std::optional<std::string> gesture(const ScriptCommand& command);
  std::optional<std::string> openNotification(const std::string& text);
  std::optional<std::string> speak(const std::string& text);
  std::optional<std::string> scan(const std::string& file);
  std::optional<std::string> dump(const std::string& file) const;
  std::optional<std::string> shot(const std::string& file) const;
  std::optional<std::string> driverResult(bool done) const;
  bool toastSinceLastCommand(const std::string& text) const;
  std::string outputPath(const std::string& file) const;
  std::string whereWeAre() const;
  // Posted work runs; requests in flight are waited for unless told not to.
  void settle(bool waitForRequests);

  ui::Driver driver_;
  const ui::HeadlessScreen* screen_ = nullptr;
  PageOpener* opener_ = nullptr;
  std::string outputFolder_;
  std::function<bool()> busy_;
  std::ostream* trace_ = nullptr;
  // How many toasts had been shown when the previous command started, and
  // when the latest one did.
  std::size_t toastMark_ = 0;
  std::size_t toastsAtStart_ = 0;
  // The script being run, the next command to start, and the one it is in.
  const std::vector<ScriptCommand>* script_ = nullptr;
  std::size_t next_ = 0;
  Current current_;
  std::optional<ScriptFailure> failure_;
};

}  // namespace script
