#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"

namespace tr::app {

// Placeholder until the command is built; it says so instead of pretending to work.
Command AddSimulateCommand(CLI::App& app, GlobalOptions& g) {
  Command c;
  c.sub = app.add_subcommand("simulate", "(not built yet)");
  c.sub->allow_extras();
  c.run = [] {
    std::cerr << "tilerun: 'simulate' is not built yet\n";
    return 2;
  };
  return c;
}

}  // namespace tr::app
