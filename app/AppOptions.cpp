/*
 * Turns the command line into an AppOptions value, or throws std::invalid_argument with a message
 * naming what was wrong. parse walks the arguments once, leaving values to the helpers above it,
 * and checks which options go together only after the walk, so their order does not matter.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Moves at on to the value, so the loop in parse goes on after it. Whatever follows is taken as
// the value, even if it begins with dashes.
std::string valueOf(int argc, char** argv, int& at) {
  const std::string option = argv[at];
  if (at + 1 >= argc) throw std::invalid_argument(option + " needs a value");
  return argv[++at];
}

int scaleOf(const std::string& value) {
  if (value == "1") return 1;
  if (value == "2") return 2;
  throw std::invalid_argument("--scale takes 1 or 2, not " + value);
}

std::optional<double> numberOf(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one number: "12x" stops before the x and is refused, as is an empty
  // text.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// "LAT,LON" in decimal degrees, on the earth.
Coordinate2D locationOf(const std::string& value) {
  const auto comma = value.find(',');
  // Splits at the first comma only, so in "31.2,121.5,7" the longitude part is "121.5,7" and
  // numberOf refuses it.
  const auto latitude = comma == std::string::npos ? std::nullopt : numberOf(std::string_view(value).substr(0, comma));
  const auto longitude = comma == std::string::npos ? std::nullopt : numberOf(std::string_view(value).substr(comma + 1));
  // The comparisons are negated because from_chars accepts "nan", which would slip through a plain
  // > 90 test; not <= 90 refuses it.
  if (!latitude || !longitude || !(std::abs(*latitude) <= 90) || !(std::abs(*longitude) <= 180)) {
    throw std::invalid_argument("--location takes LAT,LON in degrees, not " + value);
  }
  return Coordinate2D{*latitude, *longitude};
}

}  // namespace

AppOptions AppOptions::parse(int argc, char** argv) {
  AppOptions options;
  // Starts at 1 to pass over the program's name; an option given twice keeps its last value.
  for (int at = 1; at < argc; ++at) {
    const std::string arg = argv[at];
    if (arg == "--resources") options.resources = valueOf(argc, argv, at);
    else if (arg == "--data") options.data = valueOf(argc, argv, at);
    else if (arg == "--script") options.script = valueOf(argc, argv, at);
    else if (arg == "--shots") options.shots = valueOf(argc, argv, at);
    else if (arg == "--scale") options.scale = scaleOf(valueOf(argc, argv, at));
    else if (arg == "--location") options.location = locationOf(valueOf(argc, argv, at));
    else if (arg == "--headless") options.headless = true;
    else if (arg == "--probe-window") options.probeWindow = true;
    else if (arg == "--help" || arg == "-h") options.help = true;
    else throw std::invalid_argument("unknown option " + arg);
  }
  if (options.headless && options.script.empty()) throw std::invalid_argument("--headless needs --script FILE");
  if (options.script.empty() && !options.shots.empty()) throw std::invalid_argument("--shots goes with --script");
  if (options.headless && options.scale) throw std::invalid_argument("--scale is the window's; --headless has none");
  return options;
}

const char* AppOptions::usage() {
  return "usage: busrider [--resources DIR] [--data DIR] [--scale 1|2] [--script FILE [--shots DIR]]\n"
         "       busrider --headless --script FILE [--resources DIR] [--data DIR] [--shots DIR]\n"
         "       busrider --probe-window\n"
         "       either face also takes --location LAT,LON (the device's position)\n";
}
