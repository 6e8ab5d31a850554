#pragma once

#include <string>

// Where the application keeps the rider's own data (the store file).
class DataFolder {
 public:
  // $XDG_DATA_HOME/busrider, or ~/.local/share/busrider when that variable is
  // unset, empty or not an absolute path.
  static std::string defaultPath();

  // The folder in use: the one given on the command line, else the default.
  static std::string current();
  static void setCurrent(std::string folder);
  // Forgets the chosen folder: the default is in use again.
  static void useDefault();

  // Creates the folder and its parents as needed; true when it exists as a
  // folder afterwards.
  static bool ensureExists(const std::string& folder);
};
