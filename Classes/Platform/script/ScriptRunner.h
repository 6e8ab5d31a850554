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

namespace script {

class PageOpener;

// Carries out script commands on the shared application through the
// driver, on whatever clock the main run loop has. After each action the
// loop runs briefly so that posted work completes, and longer while the
// busy probe reports work under way (a request in flight), up to a limit,
// unless the action was written with `nowait`.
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

  // Runs the commands in order and stops at the first that fails.
  std::optional<ScriptFailure> run(const std::vector<ScriptCommand>& commands);
  // One command; the reason when it failed.
  std::optional<std::string> execute(const ScriptCommand& command);

  ui::Driver& driver() { return driver_; }

 private:
  std::optional<std::string> act(const ScriptCommand& command);
  std::optional<std::string> check(const ScriptCommand& command) const;
  std::optional<std::string> waitFor(const ScriptCommand& command);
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
  PageOpener* opener_ = nullptr;
  std::string outputFolder_;
  std::function<bool()> busy_;
  std::ostream* trace_ = nullptr;
  // How many toasts had been shown when the previous command started.
  std::size_t toastMark_ = 0;
};

}  // namespace script
