#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"

namespace tr::app {

// Placeholder until the command is built; it says so instead of pretending to work.
Command AddCheckMapCommand(CLI::App& app, GlobalOptions& g) {
  Command c;
  c.sub = app.add_subcommand("check-map", "(not built yet)");
  c.sub->allow_extras();
  c.run = [] {
    std::cerr << "tilerun: 'check-map' is not built yet\n";
    return 2;
  };
  return c;
}

}  // namespace tr::app
