#pragma once

#include <iosfwd>

struct AppOptions;

// The application without a window on the real clock, driven by a script.
// Exit codes: 0 when every expectation held, 1 when a command failed,
// 2 when the script cannot be read.
class HeadlessSession {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kBadScript = 2;

  static int run(const AppOptions& options, std::ostream& out, std::ostream& err);
};
