#pragma once

#include <optional>

// The class of screen the application runs on, as the right drop-down menu
// uses it to place itself: 1 low-resolution phone, 2 phone with a 960-pixel
// screen, 3 taller phone, 4 tablet without a scale, 5 tablet with one.
class ScreenResolution {
 public:
  enum class Idiom { Phone, Pad };
  struct Screen {
    double height = 0;             // of the main screen's bounds, in points
    std::optional<double> scale;   // nothing when the screen reports none
    std::optional<Idiom> idiom;    // nothing when it cannot be read: a phone
  };

  // The screen this application draws on: 568 points at scale 2, a phone.
  static Screen mainScreen();
  static int currentResolution() { return classify(mainScreen()); }
  static int classify(const Screen& screen);
  static bool isRunningOniPhone5() { return currentResolution() == 3; }
  static bool isRunningOniPhone() { return isPhone(mainScreen()); }

 private:
  static bool isPhone(const Screen& screen) { return !screen.idiom || *screen.idiom == Idiom::Phone; }
};
