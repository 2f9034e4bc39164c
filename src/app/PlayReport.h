#pragma once
// What a headless play run reports: the player, hearts, coins, the camera, the time
// scale and the stored progress (docs/cli.md, `tilerun simulate`). Shared by the
// simulate command and its tests.
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {
class Engine;
}
namespace tr::frontend {
struct ViewRect;
}

namespace tr::app {

// One frame of a --trace: where the player and the camera stood after it, and where that
// frame drew them (what moved in the physics steps is drawn blended between the last two).
struct TraceFrame {
  long long frame = 0;
  bool hasPlayer = false, hasCamera = false;
  Vec3 player, camera;
  Vec3 drawnPlayer, drawnCamera;
};

TraceFrame TraceNow(Engine& engine, long long frame);

// `view`: where the engine's view stands in the picture of the run's size (the 16:9 view
// between bars for another shape); without it, the whole renderer.
std::string PlayReportJson(Engine& engine, int framesRun, const std::vector<TraceFrame>* trace,
                           const frontend::ViewRect* view = nullptr);
std::string PlayReportText(Engine& engine, int framesRun, const std::vector<TraceFrame>* trace);

}  // namespace tr::app
