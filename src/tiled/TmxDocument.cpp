/*
 * Answers questions about a map that is already parsed: tiles by local id, tilesets by gid, cells
 * by position, layers by name. The searches rely on the order the document is kept in, tiles by id
 * and tilesets by firstGid. The pointers handed out lead into the document's own vectors, so they
 * hold until those vectors change or go.
 */
#include "tiled/TmxDocument.h"

#include <algorithm>

#include "tiled/TmxSource.h"

namespace tr::tiled {

const Property* FindProperty(const Properties& properties, std::string_view name) {
  for (const Property& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

const TmxTile* TmxTileset::FindTile(int localId) const {
  auto it = std::lower_bound(tiles.begin(), tiles.end(), localId, [](const TmxTile& t, int id) { return t.id < id; });
  return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

TileImage TmxTileset::ImageOf(int localId) const {
  if (!IsCollection()) return {&image, SourceX(localId), SourceY(localId), tileWidth, tileHeight};
  const TmxTile* tile = FindTile(localId);
  if (!tile || tile->image.source.empty()) return {};
  return {&tile->image, 0, 0, tile->image.width, tile->image.height};
}

uint32_t TmxLayer::GidAt(int x, int y) const {
  x -= originX;
  y -= originY;
  // Outside the stored box a cell counts as empty. With originX -16 and width 32, x = -16 reads
  // column 0 and x = 16 is already outside.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return gids[static_cast<size_t>(y) * width + x];
}

const TmxTileset* TmxDocument::TilesetForGid(uint32_t gid) const {
  gid &= kGidMask;
  if (gid == 0) return nullptr;
  const TmxTileset* found = nullptr;
  for (const TmxTileset& t : tilesets) {
    if (t.firstGid > gid) break;
    found = &t;
  }
  // The last tileset starting at or below the gid may still end before it: firstGid 1 with
  // tileCount 4 covers gids 1 to 4, so 5 gives null.
  if (found && gid - found->firstGid >= static_cast<uint32_t>(found->tileCount)) return nullptr;
  return found;
}

namespace {
const TmxLayer* Find(const std::vector<TmxLayer>& layers, std::string_view name) {
  for (const TmxLayer& l : layers) {
    if (l.name == name) return &l;
    if (l.kind == LayerKind::Group)
      if (const TmxLayer* inner = Find(l.layers, name)) return inner;
  }
  return nullptr;
}

void Flatten(const std::vector<TmxLayer>& layers, const FlatLayer& parent, std::vector<FlatLayer>& out) {
  for (const TmxLayer& l : layers) {
    // Offsets add up and opacities multiply: 0.5 inside a group of 0.5 gives 0.25.
    FlatLayer f{&l, parent.offsetX + l.offsetX, parent.offsetY + l.offsetY, parent.opacity * l.opacity,
                parent.visible && l.visible};
    if (l.kind == LayerKind::Group)
      Flatten(l.layers, f, out);
    else
      out.push_back(f);
  }
}
}  // namespace

const TmxLayer* TmxDocument::FindLayer(std::string_view name) const { return Find(layers, name); }

TmxElement TmxDocument::Root() const {
  return source ? source->Element(source->doc.child("map")) : TmxElement();
}

std::vector<FlatLayer> FlattenLayers(const TmxDocument& map) {
  std::vector<FlatLayer> out;
  Flatten(map.layers, FlatLayer{}, out);
  return out;
}

}  // namespace tr::tiled
