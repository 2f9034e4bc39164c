#include <CLI/CLI.hpp>

#include <iostream>

#include "app/Commands.h"

namespace tr::app {

// Placeholder until the command is built; it says so instead of pretending to work.
Command AddRenderMapCommand(CLI::App& app, GlobalOptions& g) {
  Command c;
  c.sub = app.add_subcommand("render-map", "(not built yet)");
  c.sub->allow_extras();
  c.run = [] {
    std::cerr << "tilerun: 'render-map' is not built yet\n";
    return 2;
  };
  return c;
}

}  // namespace tr::app
