/*
 * Sends a line to the installed sink or, without one, to the standard stream of its channel. One
 * mutex guards both the sink and the writing, so lines from several threads do not mix.
 */
#include "Console.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct SinkSlot {
  std::mutex mutex;
  Console::Sink sink;
};

SinkSlot& slot() {
  static SinkSlot shared;
  return shared;
}

std::ostream& standardStream(Console::Channel channel) {
  switch (channel) {
    case Console::Channel::Output: return std::cout;
    case Console::Channel::Log: return std::clog;
    case Console::Channel::Error: return std::cerr;
  }
  // Reached just for a value outside the enumeration.
  return std::cerr;
}

}  // namespace

void Console::write(Channel channel, std::string_view line) {
  auto& shared = slot();
  // Held while the sink runs: a sink must not call Console itself, as the mutex is not recursive.
  const std::lock_guard lock(shared.mutex);
  if (shared.sink) {
    shared.sink(channel, std::string(line));
    return;
  }
  standardStream(channel) << line << std::endl;
}

Console::Sink Console::setSink(Sink sink) {
  auto& shared = slot();
  const std::lock_guard lock(shared.mutex);
  // Handing back the old sink lets a caller put it back later.
  return std::exchange(shared.sink, std::move(sink));
}

}  // namespace platform
