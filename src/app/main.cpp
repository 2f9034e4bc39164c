#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

#include "app/Commands.h"
#include "game/GameComponents.h"

int main(int argc, char** argv) {
  using namespace tr::app;
  // Every component a scene or template file may name, whichever command loads it.
  tr::game::RegisterGameComponents();
  CLI::App app{"Tilerun: run and jump through levels drawn in Tiled.", "tilerun"};
  app.require_subcommand(0, 1);
  GlobalOptions g;
  app.add_flag("--headless", g.headless, "Run without a window or sound card");
  app.add_option("--prefs", g.prefsPath, "Preference store file");
  app.add_option("--assets", g.assetsDir, "Asset folder");
  app.add_option("--seed", g.seed, "Seed of the random source")->each([&](const std::string&) { g.seedGiven = true; });

  std::vector<Command> commands;
  Command game = AddGameCommand(app, g);
  commands.push_back(AddPrefsCommand(app, g));
  commands.push_back(AddSimulateCommand(app, g));
  commands.push_back(AddScreenshotCommand(app, g));
  commands.push_back(AddRenderMapCommand(app, g));
  commands.push_back(AddCheckMapCommand(app, g));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the help, or the usage error with a pointer to --help. Every usage error
    // exits 2, as the commands' own argument checks do; --help exits 0.
    return app.exit(e) == 0 ? 0 : 2;
  }
  for (const Command& c : commands) {
    if (c.sub && c.sub->parsed()) return c.run();
  }
  return game.run();
}
