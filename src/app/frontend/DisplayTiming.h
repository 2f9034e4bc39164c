#pragma once
// The frame time the window loop gives the game, from the display's refresh rate.
//
// With vsync each present waits for the display, so frames come a whole number of display
// periods apart (1/60, 1/120, 1/144 s ...); the clock measures that with a jitter of a
// fraction of a millisecond, which drawn motion would show as unevenness. So while
// presents wait for a display of known rate, a measured frame time within a tenth of a
// period of a whole number of periods (one to four) counts as exactly that; anything else
// (a long stall, presents that do not really wait, no known rate) counts as measured.
// A display that reports a slightly wrong rate (60 for 59.94) makes game time run that
// much slow or fast, a part in a thousand: never a missed or doubled step.
namespace tr::frontend {

class DisplayTiming {
 public:
  static constexpr int kMaxPeriods = 4;
  static constexpr double kTolerance = 0.1;  // of a period

  // The display's refresh rate in Hz; 0 (or less) when unknown.
  void SetRefreshRate(int hz) { refreshRate_ = hz > 0 ? hz : 0; }
  int refreshRate() const { return refreshRate_; }

  // The game seconds of a frame measured as `measured` seconds, presents waiting for the
  // display (`vsync`) or not.
  double FrameSeconds(double measured, bool vsync) const;

 private:
  int refreshRate_ = 0;
};

}  // namespace tr::frontend
