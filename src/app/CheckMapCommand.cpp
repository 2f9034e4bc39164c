#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "engine/core/Resources.h"
#include "game/level/MapCheck.h"

namespace tr::app {

// `tilerun check-map FILE.tmx [--level N] [--json]`: builds the map as a level start does
// and reports what was placed and what to fix (docs/cli.md). Exit 0 when the map built and
// the spawn pass ran to its end, 1 otherwise, 2 for a file it cannot open.
Command AddCheckMapCommand(CliCommand app, GlobalOptions& g) {
  struct Options {
    std::string map, root;
    int level = 1;
    bool json = false;
    bool timings = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.sub = app.Subcommand("check-map", "Build a map as a level start does and report what a level designer should fix");
  c.sub->Option("map", o->map, "The .tmx file").Required();
  c.sub->Option("--root", o->root,
                "The folder the map's files may be read from (default: its Tiled project's folder, else the "
                "current folder when the map is under it, else the map's own folder)");
  c.sub->Option("--level", o->level, "Level number the map is checked as (decides the skeleton's look)");
  c.sub->Flag("--json", o->json, "Print one JSON object");
  c.sub->Flag("--timings", o->timings, "Also print the time of each phase of the level start and of its first frame");
  c.run = [o, &g] {
    game::MapCheckRequest r;
    r.mapFile = o->map;
    r.root = o->root;
    r.level = o->level;
    r.json = o->json;
    r.timings = o->timings;
    r.assetFolder = Resources::FindAssetFolder(g.assetsDir);
    if (r.assetFolder.empty()) {
      std::cerr << "tilerun: no asset folder found; give one with --assets DIR\n";
      return 2;
    }
    return game::CheckMap(r, std::cout, std::cerr);
  };
  return c;
}

}  // namespace tr::app
