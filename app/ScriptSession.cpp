/*
 * Reads and parses a script in load; run then connects a runner to a page opener, a screen and the
 * output streams, lets the launch settle and plays the commands. While a request blocks, the wait
 * hook calls back into the runner, which keeps the script moving.
 */
#include "ScriptSession.h"

#include "AppOptions.h"
#include "BlockingWait.h"
#include "EventSource.h"
#include "HttpClient.h"
#include "RegistryPageOpener.h"
#include "RunLoop.h"
#include "ScriptError.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "Transport.h"
#include "ui/HeadlessScreen.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace {

// While the script runs, a blocking request's wait lets it go on (after
// whatever the wait did before, such as drawing the window's frame).
class HeldScript {
 public:
  // The earlier hook is saved before it is replaced, and the destructor puts it back. The new hook
  // captures this object's address, which is why copying is ruled out.
  explicit HeldScript(script::ScriptRunner& runner) : before_(platform::BlockingWait::hook()) {
    platform::BlockingWait::setHook([this, &runner] {
      if (before_) before_();
      runner.whileBlocked();
    });
  }
  ~HeldScript() { platform::BlockingWait::setHook(before_); }
  HeldScript(const HeldScript&) = delete;
  HeldScript& operator=(const HeldScript&) = delete;

 private:
  platform::BlockingWait::Hook before_;
};

// True while the network has a request under way.
bool networkBusy() {
  // A transport that is not an event source counts as idle, so waits on it end at once.
  auto* source = dynamic_cast<platform::EventSource*>(&net::HttpClient::transport());
  return source && source->busy();
}

}  // namespace

std::optional<std::vector<script::ScriptCommand>> ScriptSession::load(const AppOptions& options, std::ostream& err) {
  std::ifstream file(options.script, std::ios::binary);
  if (!file) {
    err << "busrider: cannot read the script " << options.script << std::endl;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return script::ScriptParser::parse(text.str());
  } catch (const script::ScriptError& error) {
    err << options.script << ": " << error.what() << std::endl;
    return std::nullopt;
  }
}

int ScriptSession::run(const AppOptions& options, const std::vector<script::ScriptCommand>& commands,
                       std::ostream& out, std::ostream& err) {
  RegistryPageOpener opener;
  ui::HeadlessScreen screen;
  script::ScriptRunner runner;
  runner.setPageOpener(&opener);
  runner.setOutputFolder(options.shots);
  runner.setBusyProbe(networkBusy);
  runner.setTrace(&out);
  runner.setScreen(&screen);
  screen.start();
  // Declared after the runner, so it is destroyed first and the hook never refers to a runner that
  // is gone.
  const HeldScript held(runner);
  // The launch's own requests and posted work come first.
  auto& loop = platform::RunLoop::main();
  // The fixed time comes first so that posted work can start its requests; checked straight away,
  // the network could look idle too early.
  loop.runFor(script::ScriptRunner::kSettleSeconds);
  loop.runUntil([] { return !networkBusy(); }, script::ScriptRunner::kBusyLimitSeconds);

  const auto failure = runner.run(commands);
  if (failure) {
    err << options.script << ": failed at " << failure->message() << std::endl;
    return kFailed;
  }
  out << options.script << ": all " << commands.size() << " commands passed" << std::endl;
  if (!options.shots.empty()) out << "screenshots and dumps are in " << options.shots << std::endl;
  return kPassed;
}
