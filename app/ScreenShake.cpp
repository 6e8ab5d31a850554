#include "ScreenShake.h"

#include <cmath>

bool ScreenShake::isShaking(double now) const {
  return startedAt_ && now >= *startedAt_ && now < *startedAt_ + kDuration;
}

double ScreenShake::offsetAt(double now) const {
  if (!isShaking(now)) return 0;
  const double elapsed = now - *startedAt_;
  // A square wave rather than a sine: at 30 frames a second a sine would
  // often be caught near its zero and the shake would barely show.
  const bool right = std::fmod(elapsed, kSwing) < kSwing / 2;
  const double size = kAmplitude * (1 - elapsed / kDuration);
  return right ? size : -size;
}
