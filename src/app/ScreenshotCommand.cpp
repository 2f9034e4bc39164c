#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/PlaySetup.h"
#include "app/StartState.h"
#include "app/frontend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/input/Input.h"

namespace tr::app {

namespace {

struct ScreenshotOptions {
  PlaySource source;
  int frames = 1;
  int fps = 60;
  std::string out;
  std::string size = "1280x720";
};

int RunScreenshot(const ScreenshotOptions& o, const GlobalOptions& g) {
  int w = 0, h = 0;
  if (!ParseViewSize(o.size, w, h)) {
    std::cerr << "tilerun screenshot: --size '" << o.size << "' is not WIDTHxHEIGHT with sides of 16 to 8192 pixels\n";
    return 2;
  }
  const EngineSettings settings = HeadlessSettings(g);
  if (settings.assetFolder.empty()) {
    std::cerr << "tilerun screenshot: no asset folder found (use --assets DIR)\n";
    return 1;
  }
  Engine engine(settings);
  PlaySetup setup;
  std::string error;
  if (!g.prefsPath.empty() && !LoadStartState(g.prefsPath, engine.prefs(), error)) {
    std::cerr << "tilerun screenshot: " << error << "\n";
    return 2;
  }
  if (!setup.Prepare(engine, o.source, error)) {
    std::cerr << "tilerun screenshot: " << error << "\n";
    return 2;
  }
  VirtualInput input;  // driven by the --input script, if any
  Input::Use useInput(engine, input);
  frontend::ScreenshotRequest req{setup.Scene(), o.frames, w, h, o.out, {}};
  req.fps = o.fps;
  // A script's taps land in the view the picture draws: 16:9 inside the bars of another shape.
  req.beforeFrame = [&](long long frame) {
    setup.ApplyFrame(frame, input, engine.renderer().Width(), engine.renderer().Height());
  };
  frontend::ScreenshotResult r = frontend::TakeScreenshot(engine, req);
  if (!r.ok) {
    std::cerr << "tilerun screenshot: " << r.error << "\n";
    return 1;
  }
  const RenderStats& stats = r.stats;
  const std::string& sceneName = r.scene;
  if (g.json) {
    nlohmann::json j = {{"out", o.out},         {"width", w},
                        {"height", h},          {"scene", sceneName},
                        {"frames", o.frames},   {"drawCalls", stats.drawCalls},
                        {"sprites", stats.sprites}, {"culledSprites", stats.culledSprites},
                        {"meshes", stats.meshes}};
    std::cout << j.dump(2) << "\n";
  } else {
    std::cout << "wrote " << o.out << " (" << w << "x" << h << ", scene " << sceneName << " after " << o.frames
              << " frames, " << stats.drawCalls << " draw calls)\n";
  }
  return 0;
}

}  // namespace

Command AddScreenshotCommand(CliCommand app, GlobalOptions& g) {
  auto o = std::make_shared<ScreenshotOptions>();
  Command c;
  c.sub = app.Subcommand("screenshot", "Run a scene headless and draw its last frame to a PNG");
  c.sub->Option("--scene", o->source.scene, "Scene to open (default: the one the window opens)");
  c.sub->Option("--level", o->source.level, "Open level N (the Game scene); with --map, the level number the map plays as")
      .InRange(0, 1000000);
  // Shares g.prefsPath with the global --prefs, so the path may be given before or after the
  // command's name; --json below fills a shared field too.
  c.sub->Option("--prefs", g.prefsPath, "Start from the saved progress in this store file (read, never written)");
  c.sub->Option("--map", o->source.mapFile, "Open the Game scene playing this map file");
  c.sub->Option("--root", o->source.root,
                "With --map: the folder the map's files may be read from (default: its Tiled project's folder, "
                "else the current folder when the map is under it, else the map's own folder)");
  c.sub->Option("--input", o->source.inputFile, "Input script to play while running");
  c.sub->Option("--frames", o->frames, "Frames to run before drawing (at 1/fps s each)")
      .InRange(0, 1000000);
  c.sub->Option("--fps", o->fps, "Frames a second: each frame is 1/N s (10 to 1000, default 60)")
      .InRange(kMinFps, kMaxFps);
  c.sub->Option("--out", o->out, "PNG file to write").Required();
  c.sub->Option("--size", o->size, "Image size WIDTHxHEIGHT (default 1280x720)");
  c.sub->Flag("--json", g.json, "Print the report as JSON");
  // The options are held by shared_ptr because this function has returned by the time the command
  // runs; g is held by reference and has to outlive the command.
  c.run = [o, &g] { return RunScreenshot(*o, g); };
  return c;
}

}  // namespace tr::app
