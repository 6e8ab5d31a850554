#include "HeadlessSession.h"

#include "AppOptions.h"
#include "ApplicationStart.h"
#include "EventSource.h"
#include "HttpClient.h"
#include "RegistryPageOpener.h"
#include "RunLoop.h"
#include "Transport.h"
#include "ScriptError.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "ui/Application.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// True while the network has a request under way.
bool networkBusy() {
  auto* source = dynamic_cast<platform::EventSource*>(&net::HttpClient::transport());
  return source && source->busy();
}

}  // namespace

int HeadlessSession::run(const AppOptions& options, std::ostream& out, std::ostream& err) {
  std::ifstream file(options.script, std::ios::binary);
  if (!file) {
    err << "busrider: cannot read the script " << options.script << std::endl;
    return kBadScript;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<script::ScriptCommand> commands;
  try {
    commands = script::ScriptParser::parse(text.str());
  } catch (const script::ScriptError& error) {
    err << options.script << ": " << error.what() << std::endl;
    return kBadScript;
  }

  auto& application = ui::Application::shared();
  ApplicationStart::launch(application);
  RegistryPageOpener opener;
  script::ScriptRunner runner;
  runner.setPageOpener(&opener);
  runner.setOutputFolder(options.shots);
  runner.setBusyProbe(networkBusy);
  runner.setTrace(&out);
  // The launch's own requests and posted work come first.
  platform::RunLoop::main().runFor(script::ScriptRunner::kSettleSeconds);
  platform::RunLoop::main().runUntil([] { return !networkBusy(); }, script::ScriptRunner::kBusyLimitSeconds);

  const auto failure = runner.run(commands);
  application.terminate();
  if (failure) {
    err << options.script << ": failed at " << failure->message() << std::endl;
    return kFailed;
  }
  out << options.script << ": all " << commands.size() << " commands passed" << std::endl;
  if (!options.shots.empty()) out << "screenshots and dumps are in " << options.shots << std::endl;
  return kPassed;
}
