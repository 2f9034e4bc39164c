#pragma once
// Runs a scene without a window for a number of frames at the fixed headless frame time
// and prints what it holds: for people by default, as JSON (docs/cli.md) with json = true.
// Used by `tilerun --headless --scene NAME --frames N`; its engine settings serve every
// headless command (`simulate`, `screenshot` too).
#include <iosfwd>
#include <string>

#include "app/Commands.h"

namespace tr {
class Engine;
struct EngineSettings;
}

namespace tr::app {

// The engine settings of every headless command: the asset folder of --assets (or the one
// found next to the binary; empty when there is none, which each command reports in its
// own words) and the seed of --seed, 1 without it, so that runs repeat.
EngineSettings HeadlessSettings(const GlobalOptions& g);

struct HeadlessRequest {
  std::string scene;  // empty: the first scene of the build list
  int frames = 0;
  bool json = false;
  int level = -1;     // >= 0: write "CurrentLevel" = level into the preference store first
};

// The exit status: 0 when the scene ran, 1 when it could not be loaded, 2 for bad arguments.
// Reports go to `out`, errors to `err`.
int RunHeadless(const GlobalOptions& g, const HeadlessRequest& request, std::ostream& out, std::ostream& err);

// The report of an engine's current state, as printed by RunHeadless.
std::string HeadlessReportJson(Engine& engine, int framesRun);
std::string HeadlessReportText(Engine& engine, int framesRun);

}  // namespace tr::app
