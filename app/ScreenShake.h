#pragma once

#include <optional>

// What the window shows for a vibration, which a desktop cannot make: the
// drawn screen jumps left and right by a few points, less and less, for a
// moment. Pure timing: the caller says when it started and asks for the
// offset at each frame.
class ScreenShake {
 public:
  static constexpr double kDuration = 0.3;
  static constexpr double kAmplitude = 6;
  // One jump left and one right; two frames of the window's 30 a second.
  static constexpr double kSwing = 1.0 / 15;

  // Starts a shake, or starts it over while one is under way.
  void start(double now) { startedAt_ = now; }
  bool isShaking(double now) const;
  // Horizontal offset of the screen in points at that time; 0 when still.
  double offsetAt(double now) const;

 private:
  std::optional<double> startedAt_;
};
