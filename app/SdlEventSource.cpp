/*
 * Waits for a first event, then drains the queue; the wait is rounded down to whole milliseconds,
 * so 0.0004 seconds just polls.
 */
#include "SdlEventSource.h"

#include <SDL.h>

#include <cmath>

void SdlEventSource::pump(double maxWaitSeconds) {
  SDL_Event event;
  const int milliseconds = static_cast<int>(std::floor(maxWaitSeconds * 1000));
  const bool first = milliseconds > 0 ? SDL_WaitEventTimeout(&event, milliseconds) : SDL_PollEvent(&event);
  if (!first) return;
  handler_(event);
  while (SDL_PollEvent(&event)) handler_(event);
}
