/*
 * Runs the built application as a child process through the shell and gathers what it leaves
 * behind. The constructor builds a resources folder of symbolic links to the build's own, with a
 * rewritten Config.plist that leads to the simulator. Each run() then writes the script, assembles
 * one command line and reads the exit code and both output streams back. The view counters read
 * dumps that a script wrote into shots(), so they need a run() first. The folders live as long as
 * the object, so a later run() starts with the data the earlier one left.
 */
#include "HeadlessAppRun.h"

#include "PlistFile.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A script waits on conditions with limits of its own; this bound only ends
// a run that hangs, with room for a slow, busy machine.
constexpr int kRunLimitSeconds = 300;

// Where the demo configuration points every service.
constexpr const char* kDemoRoot = "http://127.0.0.1:18080/";

// Inside single quotes the shell expands nothing. A quote in the word closes the string, adds an
// escaped quote and opens it again, so it's becomes 'it'\''s'. An empty word gives '' and still
// counts as an argument.
std::string quotedForShell(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

// The folder goes first: an "--override" among the caller's arguments comes
// later and wins.
std::vector<std::string> withFixedReplies(const std::vector<std::string>& simArguments, const TemporaryFolder& folder) {
  std::vector<std::string> arguments{"--override", folder.path().string()};
  arguments.insert(arguments.end(), simArguments.begin(), simArguments.end());
  return arguments;
}

}  // namespace

// fixedReplies_ is declared before sim_, so the folder exists when its path goes to the simulator
// and is deleted only after the simulator is gone.
HeadlessAppRun::HeadlessAppRun(std::vector<std::string> simArguments)
    : sim_(withFixedReplies(simArguments, fixedReplies_)) {
  linkResourcesMovingServicesToTheSimulator();
}

// The stream is a temporary, so the file is closed when the statement ends. A second reply for the
// same operation overwrites the first.
void HeadlessAppRun::fixReply(const std::string& operation, const std::string& reply) {
  std::ofstream(fixedReplies_.file(operation + ".json"), std::ios::binary) << reply;
}

void HeadlessAppRun::linkResourcesMovingServicesToTheSimulator() {
  const fs::path built = fs::path(buildFolder()) / "Resources";
  const Value demo = platform::PlistFile::read((built / "Config.plist").string());
  if (!demo || !demo->is_object()) throw std::runtime_error("no Config.plist in " + built.string());
  config_ = *demo;
  const std::string demoRoot = kDemoRoot;
  for (auto& [key, value] : config_.items()) {
    if (!value.is_string()) continue;
    const std::string text = value.get<std::string>();
    if (text.starts_with(demoRoot)) value = sim_.baseUrl() + text.substr(demoRoot.size());
  }
  for (const auto& entry : fs::directory_iterator(built)) {
    // A link named Config.plist would make the write below go through it into the build's own
    // file.
    if (entry.path().filename() != "Config.plist") {
      fs::create_symlink(entry.path(), resources_.path() / entry.path().filename());
    }
  }
  writeConfigPlist(resources_.file("Config.plist"), config_);
}

HeadlessAppRun::Result HeadlessAppRun::run(const std::string& script, const std::vector<std::string>& appArguments) {
  const fs::path scriptFile = work_.path() / "run.script";
  std::ofstream(scriptFile, std::ios::binary) << script;
  const fs::path out = work_.path() / "out.txt";
  const fs::path err = work_.path() / "err.txt";
  std::string command = "cd " + quotedForShell(buildFolder()) + " && timeout " + std::to_string(kRunLimitSeconds) +
                        " ./busrider --headless" + " --script " + quotedForShell(scriptFile.string()) +
                        " --resources " + quotedForShell(resources_.path().string()) + " --data " +
                        quotedForShell(data_.path().string()) + " --shots " + quotedForShell(shots().string());
  for (const std::string& argument : appArguments) command += " " + quotedForShell(argument);
  command += " >" + quotedForShell(out.string()) + " 2>" + quotedForShell(err.string());
  const int status = std::system(command.c_str());
  Result result;
  // std::system gives a wait status, not an exit code. A run cut off by timeout still exits
  // normally, with timeout's code 124; -1 is left for a shell that did not exit by itself.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(out);
  result.err = readFile(err);
  return result;
}

namespace {

// Counts the node itself and then everything below it; a node without a "children" array ends the
// descent.
int countViewsWhere(const Json& node, const std::function<bool(const Json&)>& matches) {
  int count = matches(node) ? 1 : 0;
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const Json& child : *children) count += countViewsWhere(child, matches);
  }
  return count;
}

// -1 when the file is no dump.
int viewsOfDumpWhere(const fs::path& file, const std::function<bool(const Json&)>& matches) {
  std::ifstream in(file);
  // With exceptions turned off, a missing or malformed file parses to a discarded value, which is
  // no object and so gives -1 instead of a throw.
  const Json tree = Json::parse(in, nullptr, false);
  return tree.is_object() ? countViewsWhere(tree, matches) : -1;
}

}  // namespace

int HeadlessAppRun::viewsOfClassIn(const std::string& dump, const std::string& className) const {
  return viewsOfDumpWhere(shots() / dump,
                          [&](const Json& node) { return node.value("class", std::string()) == className; });
}

int HeadlessAppRun::viewsWithTextIn(const std::string& dump, const std::string& text) const {
  return viewsOfDumpWhere(shots() / dump, [&](const Json& node) { return node.value("text", std::string()) == text; });
}
