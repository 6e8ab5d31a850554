// The rider application's entry point: a window, or headless with a script.
#include "AppEnvironment.h"
#include "AppOptions.h"
#include "ApplicationStart.h"
#include "DesktopSession.h"
#include "HeadlessSession.h"
#include "ScriptSession.h"
#include "SdlScreen.h"
#include "ui/Application.h"

#include <exception>
#include <iostream>
#include <optional>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kStartError = 3;

// The window; a script given with it runs first, in view, and the window
// stays open afterwards whatever its outcome.
int runWindow(const AppOptions& options) {
  std::optional<std::vector<script::ScriptCommand>> commands;
  if (!options.script.empty()) {
    commands = ScriptSession::load(options, std::cerr);
    if (!commands) return ScriptSession::kBadScript;
  }
  DesktopSession session(options.scale);
  ApplicationStart::launch(ui::Application::shared());
  if (commands) {
    session.show();
    ScriptSession::run(options, *commands, std::cout, std::cerr);
  }
  return session.run();
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  try {
    options = AppOptions::parse(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "busrider: " << error.what() << "\n" << AppOptions::usage();
    return kUsageError;
  }
  if (options.help) {
    std::cout << AppOptions::usage();
    return 0;
  }
  if (options.probeWindow) return SdlScreen::canOpenWindow() ? 0 : 1;
  try {
    AppEnvironment::prepare(options);
    if (options.headless) return HeadlessSession::run(options, std::cout, std::cerr);
    return runWindow(options);
  } catch (const std::exception& error) {
    std::cerr << "busrider: " << error.what() << std::endl;
    return kStartError;
  }
}
