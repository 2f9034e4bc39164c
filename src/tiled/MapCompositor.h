#pragma once
// Software drawing of a map's visible tile layers at one map pixel per image pixel,
// the reference picture of what the game draws (and what Tiled shows).
#include <filesystem>
#include <functional>

#include "tiled/RgbaImage.h"
#include "tiled/TmxDocument.h"

namespace tr::tiled {

class MapCompositor {
 public:
  using ImageLoader = std::function<RgbaImage(const std::filesystem::path&)>;

  // Draws the map onto a transparent image, each tile where its grid puts it (MapGrid).
  // For finite maps the image is the box of the map's cells; infinite maps are cropped to
  // the cells their tile layers cover. Layer
  // offsets that push tiles past the edges widen the image, as Tiled does.
  // Throws std::runtime_error when a tileset image cannot be read or is too small.
  static RgbaImage Render(const TmxDocument& map, const ImageLoader& load);
};

}  // namespace tr::tiled
