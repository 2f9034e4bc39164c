/*
 * Counts seconds since construction by dividing elapsed counter ticks by the counter's frequency.
 */
#include "app/frontend/SdlClock.h"

#include <SDL.h>

namespace tr::frontend {

SdlClock::SdlClock() : start_(SDL_GetPerformanceCounter()), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SdlClock::NowSeconds() const {
  // Subtracting as integers keeps large counter values exact before the conversion.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_;
}

}  // namespace tr::frontend
