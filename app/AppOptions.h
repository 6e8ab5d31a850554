#pragma once

#include <optional>
#include <string>

// The command line of the application:
//   busrider [--resources DIR] [--data DIR] [--script FILE [--shots DIR]]
//            (in the window, the script runs first; the window stays open)
//   busrider --headless --script FILE [--resources DIR] [--data DIR] [--shots DIR]
//   busrider --probe-window   (exits 0 when a window can be opened here)
struct AppOptions {
  std::string resources;
  std::string data;
  bool headless = false;
  bool probeWindow = false;
  bool help = false;
  std::string script;
  std::string shots;

  // Throws std::invalid_argument saying what is wrong with the line.
  static AppOptions parse(int argc, char** argv);
  static const char* usage();
};
