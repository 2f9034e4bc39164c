/*
 * Renders one picture of a running scene into a PNG, using a renderer that lives only for the
 * call. The engine is handed a raw pointer to it before the scene loads, so both the failed load
 * and the normal end set that pointer back to null. Errors return early with ok still false.
 */
#include "app/frontend/Screenshot.h"

#include "app/frontend/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIComponents.h"

namespace tr::frontend {

ScreenshotResult TakeScreenshot(Engine& engine, const ScreenshotRequest& req) {
  ScreenshotResult result;
  ui::RegisterUIComponents();
  std::unique_ptr<SdlRenderer> renderer =
      SdlRenderer::Offscreen(req.width, req.height, FindFont(engine.resources().assetFolder().string()));
  if (!renderer) {
    result.error = "cannot create a " + std::to_string(req.width) + "x" + std::to_string(req.height) +
                   " offscreen renderer";
    return result;
  }
  // Scenes see the picture's size from their first creation step on.
  engine.SetRenderer(renderer.get());
  std::string error;
  if (!engine.scenes().LoadSceneNow(req.scene, &error)) {
    engine.SetRenderer(nullptr);
    result.error = "cannot open scene '" + req.scene + "': " + error;
    return result;
  }
  Runner runner(engine);
  // An fps of 0 or less falls back to the runner's headless step instead of dividing by zero.
  const double frameSeconds = req.fps > 0 ? 1.0 / req.fps : Runner::kHeadlessFrameSeconds;
  for (int i = 0; i < req.frames; ++i) {
    // The script acts first, then the input is latched, then the frame runs, so input set for
    // frame i is seen by frame i and not the one after.
    if (req.beforeFrame) req.beforeFrame(i);
    Input::Of(engine).BeginFrame();
    runner.Frame(frameSeconds);
  }
  // Looked up after the loop, because the frames may have switched to another scene.
  RenderSystem& render = engine.scene().System<RenderSystem>();
  render.Draw(*renderer);
  result.stats = render.LastFrame();
  result.scene = engine.scene().name();
  result.ok = renderer->SavePng(req.out);
  if (!result.ok) result.error = "cannot write '" + req.out + "'";
  // Nothing may keep using the renderer that goes away here.
  engine.scene().UnloadObjects();
  engine.SetRenderer(nullptr);
  return result;
}

}  // namespace tr::frontend
