#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"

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
  c.run = [] {
    std::cerr << "tilerun: the game is not built yet\n";
    return 2;
  };
  return c;
}

}  // namespace tr::app
