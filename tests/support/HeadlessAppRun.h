#pragma once

#include "BusSimProcess.h"
#include "TestEnvironment.h"
#include "Value.h"

#include <filesystem>
#include <string>
#include <vector>

// The built application run headless against a bus-sim of the test's own:
// the build's resources with every service root of the demo configuration
// moved to the simulator, a fresh data folder and a folder for the
// screenshots and dumps a script writes.
class HeadlessAppRun {
 public:
  struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
  };

  // Starts bus-sim with these arguments (see BusSimProcess) and a folder of
  // fixed replies of its own, which an "--override" among the arguments
  // replaces. Throws std::runtime_error when the build has no readable
  // configuration.
  explicit HeadlessAppRun(std::vector<std::string> simArguments = {});

  // From now on the simulator answers every request for the operation (such
  // as "Require_BusPosition") with this reply instead of its city's.
  void fixReply(const std::string& operation, const std::string& reply);

  // Runs the script to its end, for five minutes at the most, from the build
  // folder so that the application finds what it looks up beside it. The
  // application's own options (such as "--location") may follow.
  Result run(const std::string& script, const std::vector<std::string>& appArguments = {});

  BusSimProcess& sim() { return sim_; }
  // The configuration the application reads.
  const Json& config() const { return config_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }
  std::filesystem::path shots() const { return work_.path() / "shots"; }
  // How many views of the class a view-tree dump of the script holds (a
  // file name in shots()); -1 when the file is no dump.
  int viewsOfClassIn(const std::string& dump, const std::string& className) const;
  // How many views of such a dump show exactly this text (hidden ones too).
  int viewsWithTextIn(const std::string& dump, const std::string& text) const;

 private:
  void linkResourcesMovingServicesToTheSimulator();

  TemporaryFolder fixedReplies_;
  BusSimProcess sim_;
  TemporaryFolder resources_;
  TemporaryFolder data_;
  TemporaryFolder work_;
  Json config_;
};
