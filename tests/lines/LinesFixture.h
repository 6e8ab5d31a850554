#pragma once

#include <memory>
#include <string>

#include "TestEnvironment.h"
#include "ui/Driver.h"
#include "ui/Window.h"

// The headless world of the lines pages: a fresh, active application with a
// visible key window, the project's own images and tones, and empty logs of
// sounds, vibrations and notifications.
class LinesFixture : public HeadlessTest {
 protected:
  LinesFixture();
  ~LinesFixture() override;

  // The service URL of an operation, as the fake transport sees it.
  static std::string serviceUrl(const std::string& operationAndQuery);

  std::shared_ptr<ui::Window> window;
  ui::Driver driver;
};
