#pragma once
// Opening web pages through the desktop's browser and ending the window loop.
#include <string>

#include "engine/platform/SystemServices.h"

namespace tr::frontend {

class SdlSystemServices final : public SystemServices {
 public:
  // Only http:// and https:// addresses without control characters are handed on: an
  // address from game data must never become a file path or a command to the desktop.
  void OpenURL(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  static bool IsWebAddress(const std::string& url);

 private:
  bool quitRequested_ = false;
};

}  // namespace tr::frontend
