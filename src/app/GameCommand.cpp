#include <iostream>
#include <random>

#include "app/Commands.h"
#include "app/HeadlessRun.h"
#include "app/WindowAds.h"
#include "app/frontend/RunWindow.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/BackKey.h"
#include "game/GameComponents.h"
#include "game/services/RatePrompt.h"

namespace tr::app {

// The default command: opens the window at the start-up scene, or runs frames headless.
Command AddGameCommand(CliCommand app, GlobalOptions& g) {
  app.Option("--level", g.level, "Write CurrentLevel = N and open the level scene");
  app.Option("--scene", g.scene, "Open this scene");
  app.Option("--frames", g.frames, "With --headless: run this many frames and print the scene");
  app.Flag("--json", g.json, "Print the report as JSON");
  app.Flag("--touch", g.touch, "Show the touch controls on a desktop");
  app.Option("--record", g.recordPath, "Write the player's inputs to this script file");
  Command c;
  c.run = [&g] {
    game::RegisterGameComponents();  // scenes name the game's components
    if (g.headless) {
      if (g.frames < 0) {
        std::cerr << "tilerun: --headless needs --frames N (the number of frames to run)\n";
        return 2;
      }
      HeadlessRequest r;
      r.scene = g.scene;
      r.frames = g.frames;
      r.json = g.json;
      if (g.level >= 0) {
        r.level = g.level;
        if (r.scene.empty()) r.scene = "Game";
      }
      return RunHeadless(g, r, std::cout, std::cerr);
    }
    // The window branch.
    EngineSettings settings;
    settings.assetFolder = Resources::FindAssetFolder(g.assetsDir);
    if (settings.assetFolder.empty()) {
      std::cerr << "tilerun: no asset folder found; give one with --assets DIR\n";
      return 1;
    }
    settings.seed = g.seedGiven ? static_cast<uint64_t>(g.seed) : std::random_device{}();
    // The store outlives the engine that writes to it.
    SqlitePrefStore prefs(g.prefsPath.empty() ? SqlitePrefStore::DefaultPath() : g.prefsPath);
    Engine engine(settings);
    engine.SetPrefs(&prefs);
    frontend::WindowOptions w;
    w.scene = g.scene;
    w.touchControls = g.touch;
    w.recordPath = g.recordPath;
    w.onEscape = game::HandleBackKey;
    if (g.level >= 0) {
      prefs.SetInt("CurrentLevel", g.level);
      if (w.scene.empty()) w.scene = "Game";
    }
    game::RatePrompt::CountLaunch(prefs);
    WindowAds ads(engine);
    const int status = frontend::RunWindow(engine, w);
    prefs.Flush();
    return status;
  };
  return c;
}

}  // namespace tr::app
