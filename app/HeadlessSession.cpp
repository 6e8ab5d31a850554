/*
 * Loads the script before launching, so one that cannot be read returns kBadScript with nothing
 * started; after a launch, the application is terminated whatever the result.
 */
#include "HeadlessSession.h"

#include "ApplicationStart.h"
#include "ScriptSession.h"
#include "ui/Application.h"

int HeadlessSession::run(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const auto commands = ScriptSession::load(options, err);
  if (!commands) return kBadScript;
  auto& application = ui::Application::shared();
  ApplicationStart::launch(application);
  const int result = ScriptSession::run(options, *commands, out, err);
  application.terminate();
  return result;
}
