#pragma once

#include <string>
#include <vector>

namespace platform {

// The process's audio session. No audio system stands behind it here:
// each setting is kept and each call is written to a log, so that callers
// can be checked, and nothing else happens.
class AudioSession {
 public:
  static AudioSession& shared();
  // Forgets every setting and call (for tests).
  static void resetShared();

  void setCategory(const std::string& category);
  void setMode(const std::string& mode);
  // Whether this application's playback mixes with that of others.
  void setMixWithOthers(bool mixes);
  void setActive(bool active);

  const std::string& category() const { return category_; }
  const std::string& mode() const { return mode_; }
  bool mixesWithOthers() const { return mixesWithOthers_; }
  bool isActive() const { return active_; }
  // The calls in order, as "name:value".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::string category_;
  std::string mode_;
  bool mixesWithOthers_ = false;
  bool active_ = false;
  std::vector<std::string> calls_;
};

}  // namespace platform
