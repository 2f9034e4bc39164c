#pragma once
// A picture of a scene without a display: loads the scene into the engine, runs it for
// some frames of 1/fps s each (with the engine's current input), draws the last frame, as
// a window at that rate would, with the offscreen software renderer and writes it as a PNG.
#include <functional>
#include <string>

#include "engine/render/RenderSystem.h"

namespace tr {
class Engine;
}

namespace tr::frontend {

struct ScreenshotRequest {
  std::string scene;
  int frames = 1;
  int width = 1280, height = 720;
  std::string out;
  int fps = 60;  // frames of 1/fps s
  // Called before each frame's input is latched (frames count from 0): scripted input.
  std::function<void(long long frame)> beforeFrame{};
};

struct ScreenshotResult {
  bool ok = false;
  std::string error;  // when not ok: what went wrong, for the user
  std::string scene;  // the scene drawn (it may have switched while running)
  RenderStats stats;
};

ScreenshotResult TakeScreenshot(Engine& engine, const ScreenshotRequest& request);

}  // namespace tr::frontend
