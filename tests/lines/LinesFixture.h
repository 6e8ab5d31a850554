#pragma once

#include <chrono>
#include <string>
#include <vector>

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
  // This second of a day in Beijing, on a fixed date.
  static std::chrono::system_clock::time_point beijingMoment(int secondOfDay);
  // Fixes the device's clock, which the service's clock follows until a
  // reply carries a Date.
  static void setDeviceClock(std::chrono::system_clock::time_point moment);
  // Each child of a view as it is shown: its kind, tag and place, and its
  // text, picture or button title and pictures; for comparing two views.
  static std::vector<std::string> shownChildren(const ui::View& parent);
};
