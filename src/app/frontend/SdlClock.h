#pragma once
// The window loop's wall clock: SDL's high-resolution performance counter.
#include <cstdint>

#include "engine/platform/Clock.h"

namespace tr::frontend {

class SdlClock final : public Clock {
 public:
  SdlClock();
  double NowSeconds() const override;

 private:
  uint64_t start_ = 0;
  double frequency_ = 1;
};

}  // namespace tr::frontend
