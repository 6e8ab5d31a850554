#pragma once

#include "ScriptSession.h"

#include <iosfwd>

struct AppOptions;

// The application without a window on the real clock, driven by a script.
// Exit codes: 0 when every expectation held, 1 when a command failed,
// 2 when the script cannot be read.
class HeadlessSession {
 public:
  static constexpr int kPassed = ScriptSession::kPassed;
  static constexpr int kFailed = ScriptSession::kFailed;
  static constexpr int kBadScript = ScriptSession::kBadScript;

  static int run(const AppOptions& options, std::ostream& out, std::ostream& err);
};
