#include "engine/core/headless/RecordingSystemServices.h"

namespace tr {

bool RecordingSystemServices::IsOpenableURL(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void RecordingSystemServices::OpenURL(const std::string& url) {
  (IsOpenableURL(url) ? openedURLs : refusedURLs).push_back(url);
}

}  // namespace tr
