// Fuzzes the map reader: any text through tiled::ReadTmx (tilesets resolved in a small
// temporary folder) and, when it reads, the colliders of every object layer with and
// without Clipper's offsetting. A read either fails with a TmxError or returns a whole
// map; any other exception, or a map that breaks the reader's own promises, is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "tiled/ColliderGeometry.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxError.h"
#include "tiled/TmxReader.h"

namespace {

using namespace tr::tiled;

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "fuzz_tmx_reader: %s\n", what);
  std::abort();
}

// A returned map is whole: every tile layer holds exactly its cells, every gid names a tile.
void CheckWhole(const TmxDocument& map, const std::vector<TmxLayer>& layers) {
  for (const TmxLayer& l : layers) {
    if (l.kind == LayerKind::Tile) {
      if (l.width < 0 || l.height < 0) Finding("tile layer with a negative size");
      if (l.gids.size() != size_t(l.width) * size_t(l.height)) Finding("tile layer whose gids do not fill it");
      for (uint32_t g : l.gids)
        if ((g & kGidMask) && !map.TilesetForGid(g)) Finding("gid beyond every tileset was accepted");
    }
    CheckWhole(map, l.layers);
  }
}

const TmxLoaderSettings kSettings[] = {
    {},  // the defaults: no offsetting
    [] {
      TmxLoaderSettings s;
      s.clipperDeltaOffset = 3;
      s.clipperJoinType = ClipperJoinType::Miter;
      s.clipperEndType = ClipperEndType::OpenRound;
      s.tileObjectEllipsePrecision = 7;
      return s;
    }(),
    [] {
      TmxLoaderSettings s;
      s.clipperDeltaOffset = -2.5f;
      s.clipperJoinType = ClipperJoinType::Square;
      s.clipperEndType = ClipperEndType::ClosedLine;
      s.simpleTileObjectCalculation = true;
      return s;
    }(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ResourceFolder folder(tr::fuzz::TilesetFolder());
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TmxDocument map;
  try {
    map = ReadTmx(text, folder, "fuzz.tmx");
  } catch (const TmxError&) {
    return 0;  // the clear error a level designer gets
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_tmx_reader: ReadTmx threw something other than a TmxError: %s\n", e.what());
    std::abort();
  }
  CheckWhole(map, map.layers);
  for (const FlatLayer& f : FlattenLayers(map)) {
    if (f.layer->kind != LayerKind::Object) continue;
    for (const TmxLoaderSettings& s : kSettings) {
      std::vector<ObjectColliders> colliders;
      try {
        colliders = BuildLayerColliders(map, f, s);
      } catch (const TmxError&) {
        continue;  // an object out of the colliders' range: the clear error the level start reports
      }
      for (const ObjectColliders& oc : colliders)
        for (const ColliderShape& shape : oc.shapes) {
          if (shape.closed && shape.points.size() < 3) Finding("closed collider with fewer than 3 points");
          if (!shape.closed && shape.points.size() < 2) Finding("edge chain with fewer than 2 points");
        }
    }
  }
  return 0;
}
