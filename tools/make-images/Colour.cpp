/*
 * Linear blend per channel; alpha stays: 0.2 takes 1.0 to 0.8.
 */
#include "Colour.h"

Colour Colour::shaded(double amount) const {
  const double target = amount >= 0 ? 0.0 : 1.0;
  const double t = amount >= 0 ? amount : -amount;
  return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}
