// The rider application's entry point: a window, or headless with a script.
#include "AppEnvironment.h"
#include "AppOptions.h"
#include "ApplicationStart.h"
#include "DesktopSession.h"
#include "HeadlessSession.h"
#include "SdlScreen.h"
#include "ui/Application.h"

#include <exception>
#include <iostream>

namespace {

constexpr int kUsageError = 2;
constexpr int kStartError = 3;

int runWindow() {
  DesktopSession session;
  ApplicationStart::launch(ui::Application::shared());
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
    return runWindow();
  } catch (const std::exception& error) {
    std::cerr << "busrider: " << error.what() << std::endl;
    return kStartError;
  }
}
