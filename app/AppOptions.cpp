#include "AppOptions.h"

#include <stdexcept>

namespace {

std::string valueOf(int argc, char** argv, int& at) {
  const std::string option = argv[at];
  if (at + 1 >= argc) throw std::invalid_argument(option + " needs a value");
  return argv[++at];
}

}  // namespace

AppOptions AppOptions::parse(int argc, char** argv) {
  AppOptions options;
  for (int at = 1; at < argc; ++at) {
    const std::string arg = argv[at];
    if (arg == "--resources") options.resources = valueOf(argc, argv, at);
    else if (arg == "--data") options.data = valueOf(argc, argv, at);
    else if (arg == "--script") options.script = valueOf(argc, argv, at);
    else if (arg == "--shots") options.shots = valueOf(argc, argv, at);
    else if (arg == "--headless") options.headless = true;
    else if (arg == "--probe-window") options.probeWindow = true;
    else if (arg == "--help" || arg == "-h") options.help = true;
    else throw std::invalid_argument("unknown option " + arg);
  }
  if (options.headless && options.script.empty()) throw std::invalid_argument("--headless needs --script FILE");
  if (options.script.empty() && !options.shots.empty()) throw std::invalid_argument("--shots goes with --script");
  return options;
}

const char* AppOptions::usage() {
  return "usage: busrider [--resources DIR] [--data DIR] [--script FILE [--shots DIR]]\n"
         "       busrider --headless --script FILE [--resources DIR] [--data DIR] [--shots DIR]\n"
         "       busrider --probe-window\n";
}
