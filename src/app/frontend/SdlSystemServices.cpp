/*
 * Checks that an address is a plain web link before passing it to the desktop, and logs those it
 * refuses.
 */
#include "app/frontend/SdlSystemServices.h"

#include <SDL.h>
#include <spdlog/fmt/fmt.h>

#include "engine/core/Log.h"

namespace tr::frontend {

bool SdlSystemServices::IsWebAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  size_t scheme = starts("https://") ? 8 : starts("http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  // The bytes must be unsigned: as signed chars, those of UTF-8 letters would be negative and fail
  // the test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

void SdlSystemServices::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning(fmt::format("not opening '{}': only http and https addresses are opened", url));
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("cannot open '{}': {}", url, SDL_GetError()));
}

}  // namespace tr::frontend
