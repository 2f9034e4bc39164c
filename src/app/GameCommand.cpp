#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"
#include "app/HeadlessRun.h"

namespace tr::app {

// The default command: opens the window at the start-up scene, or runs frames headless.
Command AddGameCommand(CLI::App& app, GlobalOptions& g) {
  app.add_option("--level", g.level, "Write CurrentLevel = N and open the level scene");
  app.add_option("--scene", g.scene, "Open this scene");
  app.add_option("--frames", g.frames, "With --headless: run this many frames and print the scene");
  app.add_flag("--json", g.json, "Print the report as JSON");
  app.add_flag("--touch", g.touch, "Show the touch controls on a desktop");
  app.add_option("--record", g.recordPath, "Write the player's inputs to this script file");
  Command c;
  c.run = [&g] {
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
    std::cerr << "tilerun: the window is not wired yet; use --headless --frames N\n";
    return 2;
  };
  return c;
}

}  // namespace tr::app
