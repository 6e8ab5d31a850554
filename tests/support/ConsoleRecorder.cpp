/*
 * Collects console lines through a sink that captures this object, so the sink must not outlive
 * it; the destructor puts the previous one back.
 */
#include "ConsoleRecorder.h"

ConsoleRecorder::ConsoleRecorder() {
  previous_ = platform::Console::setSink([this](platform::Console::Channel channel, const std::string& line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(channel, line);
  });
}

ConsoleRecorder::~ConsoleRecorder() { platform::Console::setSink(std::move(previous_)); }

std::vector<ConsoleRecorder::Line> ConsoleRecorder::lines() const {
  const std::lock_guard lock(mutex_);
  // Returns a copy, so text() can loop over it without holding the lock.
  return lines_;
}

std::string ConsoleRecorder::text(platform::Console::Channel channel) const {
  std::string all;
  for (const auto& [lineChannel, line] : lines()) {
    if (lineChannel == channel) all += line + "\n";
  }
  return all;
}

std::string ConsoleRecorder::text() const {
  std::string all;
  for (const auto& line : lines()) all += line.second + "\n";
  return all;
}
