#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>

#include "app/Commands.h"
#include "tiled/MapCompositor.h"
#include "tiled/PngImageIO.h"
#include "tiled/ProjectRoot.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxError.h"
#include "tiled/TmxReader.h"

namespace tr::app {

// `tilerun render-map FILE.tmx --out FILE.png [--root DIR]`: draws the visible tile layers
// at one map pixel per image pixel. The map may read tilesets and images inside its
// resource root only (FindProjectRoot).
// Exit 0 on success, 1 for a map the loader cannot read, 2 for a file it cannot open or write.
Command AddRenderMapCommand(CliCommand app, GlobalOptions& g) {
  struct Options {
    std::string map, out, root;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.sub = app.Subcommand("render-map", "Draw a map's tile layers to a PNG, one map pixel per image pixel");
  c.sub->Option("map", o->map, "The .tmx file").Required();
  c.sub->Option("--out", o->out, "The PNG to write").Required();
  c.sub->Option("--root", o->root,
                "The folder the map's files may be read from (default: its Tiled project's folder, else the "
                "current folder when the map is under it, else the map's own folder)");
  c.run = [o] {
    namespace fs = std::filesystem;
    std::string text;
    fs::path file = o->map;
    try {
      text = tiled::ResourceFolder::ReadFile(file);
    } catch (const std::exception& e) {
      std::cerr << "tilerun: " << e.what() << "\n";
      return 2;
    }
    try {
      fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
      tiled::ResourceFolder resources(tiled::FindProjectRoot(file, o->root));
      tiled::TmxDocument map = tiled::ReadTmx(std::move(text), resources, file.filename().string(), folder);
      tiled::RgbaImage image = tiled::MapCompositor::Render(map, tiled::LoadPng);
      try {
        tiled::SavePng(image, o->out);
      } catch (const std::exception& e) {
        std::cerr << "tilerun: " << e.what() << "\n";
        return 2;
      }
      std::cout << "wrote " << o->out << " (" << image.width << " x " << image.height << ")\n";
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "tilerun: " << e.what() << "\n";
      return 1;
    }
  };
  return c;
}

}  // namespace tr::app
