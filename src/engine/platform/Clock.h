#pragma once
// Wall-clock source for the window loop. Headless runs never read it: they
// advance by a fixed frame time so that the same input gives the same run.
namespace tr {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowSeconds() const = 0;
};

}  // namespace tr
