#pragma once

#include "Coordinate2D.h"

#include <optional>
#include <string>

// The command line of the application:
//   busrider [--resources DIR] [--data DIR] [--scale 1|2] [--script FILE [--shots DIR]]
//            (in the window, the script runs first; the window stays open;
//            the window opens at 2x when the display has room, unless --scale says)
//   busrider --headless --script FILE [--resources DIR] [--data DIR] [--shots DIR]
//   busrider --probe-window   (exits 0 when a window can be opened here)
// Either face also takes --location LAT,LON: where the device is (decimal
// degrees), for the map kit's location service.
struct AppOptions {
  std::string resources;
  std::string data;
  bool headless = false;
  bool probeWindow = false;
  bool help = false;
  std::string script;
  std::string shots;
  // Window units per point; unset: what the display has room for.
  std::optional<int> scale;
  // The device's position; unset: none is known.
  std::optional<Coordinate2D> location;

  // Throws std::invalid_argument saying what is wrong with the line.
  static AppOptions parse(int argc, char** argv);
  static const char* usage();
};
