#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "app/HeadlessRun.h"

namespace tr::app {

// `tilerun simulate --scene NAME --frames N [--json]`: runs a scene headless and reports it.
Command AddSimulateCommand(CLI::App& app, GlobalOptions& g) {
  auto req = std::make_shared<HeadlessRequest>();
  Command c;
  c.sub = app.add_subcommand("simulate", "Run a scene headless for some frames and report its state");
  c.sub->add_option("--scene", req->scene, "The scene to run (assets/scenes/NAME.json)")->required();
  c.sub->add_option("--frames", req->frames, "Frames to run at 1/60 s each")->required()->check(CLI::Range(0, 100000000));
  c.sub->add_flag("--json", req->json, "Print the report as JSON");
  c.run = [&g, req] { return RunHeadless(g, *req, std::cout, std::cerr); };
  return c;
}

}  // namespace tr::app
