#pragma once

#include "RunLoop.h"

#include <memory>

// The main run loop on the real clock with the curl transport on it, as the
// application runs them. Both are taken out again with the object, the
// transport first: its handles call back onto the loop.
class RealNetworkLoop {
 public:
  RealNetworkLoop();
  ~RealNetworkLoop();
  RealNetworkLoop(const RealNetworkLoop&) = delete;
  RealNetworkLoop& operator=(const RealNetworkLoop&) = delete;

  platform::RunLoop& loop() { return *loop_; }

 private:
  std::shared_ptr<platform::RunLoop> loop_;
};
