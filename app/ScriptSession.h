#pragma once

#include "ScriptCommand.h"

#include <iosfwd>
#include <optional>
#include <vector>

struct AppOptions;

// A script of the runner's language carried out on the launched application,
// whichever face it has: headless, or in the window (where the rider sees
// each step and can go on by hand afterwards).
class ScriptSession {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kBadScript = 2;

  // The commands of the options' script file; nothing, after saying why on
  // `err`, when it cannot be read or parsed.
  static std::optional<std::vector<script::ScriptCommand>> load(const AppOptions& options, std::ostream& err);
  // Lets the launch finish its own work, then runs the commands; returns
  // kPassed or kFailed after saying which line failed and why.
  static int run(const AppOptions& options, const std::vector<script::ScriptCommand>& commands, std::ostream& out,
                 std::ostream& err);
};
