#pragma once

#include "Console.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Takes the application's console lines while it lives (nothing reaches the
// terminal) and gives them back; the previous destination returns with its end.
class ConsoleRecorder {
 public:
  using Line = std::pair<platform::Console::Channel, std::string>;

  ConsoleRecorder();
  ~ConsoleRecorder();
  ConsoleRecorder(const ConsoleRecorder&) = delete;
  ConsoleRecorder& operator=(const ConsoleRecorder&) = delete;

  std::vector<Line> lines() const;
  // The lines of one channel, each ended by a newline.
  std::string text(platform::Console::Channel channel) const;
  // Every line, each ended by a newline.
  std::string text() const;

 private:
  platform::Console::Sink previous_;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};
