#pragma once

#include "BusSimProcess.h"
#include "HttpRequest.h"
#include "RealNetworkLoop.h"
#include "TestEnvironment.h"
#include "Value.h"

#include <memory>
#include <string>
#include <vector>

// bus-sim on loopback, reached as the application reaches its services: the
// real-clock main loop with the curl transport, a configuration whose two
// service roots lead to the simulator, and a store file of its own. It is
// taken down in the reverse order, the simulator last, so that nothing the
// client still holds outlives what it talks to. A fixture holds it as a
// member and takes its own pages and application down first.
class LiveServiceWorld {
 public:
  // Starts bus-sim with these arguments, logging its requests when asked
  // (see BusSimProcess).
  explicit LiveServiceWorld(std::vector<std::string> simArguments = {}, bool withRequestLog = true);
  ~LiveServiceWorld();
  LiveServiceWorld(const LiveServiceWorld&) = delete;
  LiveServiceWorld& operator=(const LiveServiceWorld&) = delete;

  BusSimProcess& sim() { return sim_; }
  platform::RunLoop& loop() { return network_.loop(); }

  // The configuration keys that lead to the simulator, for a fixture that
  // writes a configuration of its own.
  Json serviceKeys() const;
  // Sends the URL blocking, with a time-out of ten seconds, and gives the
  // request back finished or failed.
  std::shared_ptr<net::HttpRequest> fetch(const std::string& url);

 private:
  BusSimProcess sim_;
  TemporaryFolder folder_;
  RealNetworkLoop network_;
};
