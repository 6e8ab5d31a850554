#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The one way out for the lines the application prints for its developer
// (requested URLs, the network type, store and table warnings). They go to
// the standard streams unless a sink is set: tests set one to keep their
// output quiet or to read the lines. Safe to call from any thread.
class Console {
 public:
  // Standard output, standard log and standard error, as the line was meant.
  enum class Channel { Output, Log, Error };
  using Sink = std::function<void(Channel channel, const std::string& line)>;

  static void output(std::string_view line) { write(Channel::Output, line); }
  static void log(std::string_view line) { write(Channel::Log, line); }
  static void error(std::string_view line) { write(Channel::Error, line); }
  // One line; the newline is added.
  static void write(Channel channel, std::string_view line);

  // Replaces where lines go and returns the sink that was in place; an empty
  // sink stands for the standard streams.
  static Sink setSink(Sink sink);
};

}  // namespace platform
