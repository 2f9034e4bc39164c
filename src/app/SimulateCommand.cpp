#include <iostream>
#include <memory>
#include <vector>

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/PlayReport.h"
#include "app/PlaySetup.h"
#include "app/StartState.h"
#include "app/frontend/Letterbox.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/headless/NullRenderer.h"
#include "engine/input/Input.h"

namespace tr::app {

namespace {

struct SimulateOptions {
  PlaySource source;
  int frames = 0;
  int fps = 60;
  bool json = false;
  bool trace = false;
  std::string size = "1280x720";
};

int RunSimulate(const SimulateOptions& o, const GlobalOptions& g) {
  int w = 0, h = 0;
  if (!ParseViewSize(o.size, w, h)) {
    std::cerr << "tilerun simulate: --size '" << o.size << "' is not WIDTHxHEIGHT with sides of 16 to 8192 pixels\n";
    return 2;
  }
  // The scene lays its interface out in the 16:9 view a window or a screenshot of this size
  // draws (between bars for another shape); the report's button places are pixels of the
  // whole picture, as a screenshot of that size shows them.
  const frontend::ViewRect place = frontend::Letterbox(w, h);
  NullRenderer view(place.w, place.h);
  const EngineSettings settings = HeadlessSettings(g);
  if (settings.assetFolder.empty()) {
    std::cerr << "tilerun simulate: no asset folder found; give one with --assets DIR\n";
    return 2;
  }
  // The store stays in memory: a simulated run never changes saved progress. A start
  // state (--prefs FILE) is copied into it; the file is only read.
  Engine engine(settings);
  engine.SetRenderer(&view);
  PlaySetup setup;
  std::string error;
  if (!g.prefsPath.empty() && !LoadStartState(g.prefsPath, engine.prefs(), error)) {
    std::cerr << "tilerun simulate: " << error << "\n";
    return 2;
  }
  if (!setup.Prepare(engine, o.source, error)) {
    std::cerr << "tilerun simulate: " << error << "\n";
    return 2;
  }
  VirtualInput input;
  Input::Use useInput(engine, input);
  if (!engine.scenes().LoadSceneNow(setup.Scene(), &error)) {
    std::cerr << "tilerun simulate: cannot load scene: " << error << "\n";
    return 1;
  }
  Runner runner(engine);
  std::vector<TraceFrame> trace;
  for (int frame = 0; frame < o.frames; ++frame) {
    setup.ApplyFrame(frame, input, place.w, place.h);
    input.BeginFrame();
    runner.Frame(1.0 / o.fps);
    if (o.trace) trace.push_back(TraceNow(engine, frame));
  }
  const std::vector<TraceFrame>* t = o.trace ? &trace : nullptr;
  std::cout << (o.json || g.json ? PlayReportJson(engine, o.frames, t, &place) + "\n" : PlayReportText(engine, o.frames, t));
  return 0;
}

}  // namespace

// `tilerun simulate (--level N | --map FILE | --scene NAME) [--input FILE] --frames N
// [--fps N] [--json] [--trace]`: plays headless at the fixed frame time of 1/fps s with
// scripted input and reports the state of play.
Command AddSimulateCommand(CliCommand app, GlobalOptions& g) {
  auto o = std::make_shared<SimulateOptions>();
  o->source.sceneRequired = true;  // a play report needs something to play
  Command c;
  c.sub = app.Subcommand("simulate", "Play headless for some frames with scripted input and report the state");
  c.sub->Option("--level", o->source.level,
                "Play level N (the Game scene with \"CurrentLevel\" = N); with --map, the level number the map plays as")
      .InRange(0, 1000000);
  c.sub->Option("--prefs", g.prefsPath, "Start from the saved progress in this store file (read, never written)");
  c.sub->Option("--map", o->source.mapFile, "Play this map file");
  c.sub->Option("--root", o->source.root,
                "With --map: the folder the map's files may be read from (default: its Tiled project's folder, "
                "else the current folder when the map is under it, else the map's own folder)");
  c.sub->Option("--scene", o->source.scene, "Run this scene (assets/scenes/NAME.json)");
  c.sub->Option("--input", o->source.inputFile, "Input script: one 'FRAME NAME VALUE' change a line");
  c.sub->Option("--frames", o->frames, "Frames to run at 1/fps s each").Required().InRange(0, 100000000);
  c.sub->Option("--fps", o->fps, "Frames a second: each frame is 1/N s (10 to 1000, default 60)")
      .InRange(kMinFps, kMaxFps);
  c.sub->Option("--size", o->size, "View size WIDTHxHEIGHT the interface is laid out for (default 1280x720)");
  c.sub->Flag("--json", o->json, "Print the report as JSON");
  c.sub->Flag("--trace", o->trace, "Add the player's and the camera's position, logical and drawn, after every frame");
  c.run = [&g, o] { return RunSimulate(*o, g); };
  return c;
}

}  // namespace tr::app
