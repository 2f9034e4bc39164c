#include "app/RunCommandLine.h"

#include <iostream>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "game/GameComponents.h"

namespace tr::app {

int RunCommandLine(int argc, char** argv) {
  // Every component a scene or template file may name, whichever command loads it.
  tr::game::RegisterGameComponents();
  CommandLine cli{"Tilerun: run and jump through levels drawn in Tiled.", "tilerun"};
  CliCommand app = cli.Root();
  app.RequireSubcommands(0, 1);
  GlobalOptions g;
  app.Flag("--headless", g.headless, "Run without a window or sound card");
  app.Option("--prefs", g.prefsPath, "Preference store file");
  app.Option("--assets", g.assetsDir, "Asset folder");
  app.Option("--seed", g.seed, "Seed of the random source").OnGiven([&] { g.seedGiven = true; });

  std::vector<Command> commands;
  Command game = AddGameCommand(app, g);
  commands.push_back(AddPrefsCommand(app, g));
  commands.push_back(AddSimulateCommand(app, g));
  commands.push_back(AddScreenshotCommand(app, g));
  commands.push_back(AddRenderMapCommand(app, g));
  commands.push_back(AddCheckMapCommand(app, g));

  // Prints the help, or the usage error with a pointer to --help. Every usage error exits
  // 2, as the commands' own argument checks do; --help exits 0.
  if (std::optional<int> usage = cli.Parse(argc, argv, std::cout, std::cerr)) return *usage == 0 ? 0 : 2;
  for (const Command& c : commands) {
    if (c.sub && c.sub->Parsed()) return c.run();
  }
  return game.run();
}

}  // namespace tr::app
