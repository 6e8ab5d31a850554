#pragma once

struct AppOptions;

// What both faces of the application set up before it launches: the
// resources folder (configuration, images, sounds), the data folder and the store
// file in it.
class AppEnvironment {
 public:
  // Throws std::runtime_error when the data folder cannot be made.
  static void prepare(const AppOptions& options);
};
