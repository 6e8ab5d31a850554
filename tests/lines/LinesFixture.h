#pragma once

#include <string>

#include "UiFixture.h"

// The headless world of the lines pages: a fresh, active application with a
// visible key window, the project's own images and tones, and empty logs of
// sounds, vibrations and notifications.
class LinesFixture : public UiFixture {
 protected:
  LinesFixture();
  ~LinesFixture() override;

  // The service URL of an operation, as the fake transport sees it.
  static std::string serviceUrl(const std::string& operationAndQuery);
};
