#pragma once
// System services that only record what was asked: opened addresses and quit requests.
// Like the real ones, only http and https addresses count as opened.
#include <string>
#include <vector>

#include "engine/platform/SystemServices.h"

namespace tr {

class RecordingSystemServices : public SystemServices {
 public:
  void OpenURL(const std::string& url) override;
  void Quit() override { ++quitRequests; }

  static bool IsOpenableURL(const std::string& url);

  std::vector<std::string> openedURLs;
  std::vector<std::string> refusedURLs;
  int quitRequests = 0;
};

}  // namespace tr
