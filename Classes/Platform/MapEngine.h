#pragma once

#include <string>

namespace platform {

// The map kit's engine manager, started once per process. The map views and
// services of the kit do their own work; the engine here only remembers
// that it was started and with which key. It never reports a network state.
class MapEngine {
 public:
  static MapEngine& shared();
  static void resetShared();

  void start(const std::string& key);
  bool isStarted() const { return started_; }
  const std::string& key() const { return key_; }
  int startCount() const { return starts_; }

 private:
  bool started_ = false;
  std::string key_;
  int starts_ = 0;
};

}  // namespace platform
