#pragma once
// The parsed map: everything the loader read from a TMX file and its external
// tilesets, in map pixels (y down), before anything is built in the engine.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "tiled/TmxElement.h"

namespace tr::tiled {

// The top bits of a gid say how the tile is flipped; the rest is the tile's global id.
constexpr uint32_t kFlipHorizontal = 0x80000000u;
constexpr uint32_t kFlipVertical = 0x40000000u;
constexpr uint32_t kFlipDiagonal = 0x20000000u;  // anti-diagonal: swaps x and y, applied before the other two
constexpr uint32_t kRotateHex120 = 0x10000000u;  // hexagonal maps only; the reader clears it on the others
constexpr uint32_t kGidMask = 0x0FFFFFFFu;

struct Property {
  std::string name;
  std::string type = "string";  // string, int, float, bool, color, file, object, class
  std::string value;
};
using Properties = std::vector<Property>;
const Property* FindProperty(const Properties& properties, std::string_view name);

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct TmxImage {
  std::string source;          // as written in the file
  std::filesystem::path path;  // resolved and checked to lie inside the resource folder
  int width = 0, height = 0;   // 0 when the file does not say
  std::optional<Rgba8> trans;  // colour keyed out as transparent
};

enum class ObjectShape { Rectangle, Ellipse, Polygon, Polyline, Point, Tile, Text };

struct TmxObject {
  int id = 0;
  std::string name;
  std::string type;  // `type`, or `class` as Tiled 1.9 writes it
  float x = 0, y = 0, width = 0, height = 0;
  float rotation = 0;  // degrees, clockwise on screen, about (x, y)
  uint32_t gid = 0;    // tile objects: raw gid with flip bits
  bool visible = true;
  ObjectShape shape = ObjectShape::Rectangle;
  std::vector<Vec2> points;  // polygon and polyline points, relative to (x, y)
  Properties properties;
  int line = 0;
};

struct TmxTile {
  int id = 0;
  std::string type;
  Properties properties;
  std::vector<TmxObject> collision;  // the tile's own collision shapes, in tile pixels
  TmxImage image;                    // image-collection tilesets: the tile's own picture
};

// Where a tile's pixels are: an image and the rectangle in it.
struct TileImage {
  const TmxImage* image = nullptr;  // null for a tile of an image collection that has no picture
  int x = 0, y = 0, width = 0, height = 0;
};

struct TmxTileset {
  uint32_t firstGid = 1;
  std::string name;
  std::string source;  // external .tsx reference as written, empty when embedded
  int tileWidth = 0, tileHeight = 0;
  int spacing = 0, margin = 0;
  int tileCount = 0, columns = 0;  // an image collection: columns 0, tileCount the span of its tile ids
  int tileOffsetX = 0, tileOffsetY = 0;
  TmxImage image;              // empty source for an image collection (one picture per tile)
  std::vector<TmxTile> tiles;  // only tiles that carry data, sorted by id
  Properties properties;
  int line = 0;

  const TmxTile* FindTile(int localId) const;
  bool IsCollection() const { return image.source.empty(); }
  // Source rectangle of a tile in the tileset image (not for image collections).
  int SourceX(int localId) const { return margin + (localId % columns) * (tileWidth + spacing); }
  int SourceY(int localId) const { return margin + (localId / columns) * (tileHeight + spacing); }
  // The picture a tile is drawn from, for both kinds of tileset.
  TileImage ImageOf(int localId) const;
};

enum class LayerKind { Tile, Object, Image, Group };

struct TmxLayer {
  LayerKind kind = LayerKind::Tile;
  int id = 0;
  std::string name;
  std::string className;
  bool visible = true;
  float opacity = 1;
  float offsetX = 0, offsetY = 0;  // this layer's own offset; groups add theirs on top
  Properties properties;
  int line = 0;

  // Tile layers: cells [originX, originX + width) × [originY, originY + height), row by row.
  // The origin is non-zero only for infinite maps, whose chunks may lie left of or above 0.
  int originX = 0, originY = 0, width = 0, height = 0;
  std::vector<uint32_t> gids;  // raw, flip bits included; 0 is an empty cell
  uint32_t GidAt(int x, int y) const;

  std::vector<TmxObject> objects;  // object layers, in file order
  TmxImage image;                  // image layers
  std::vector<TmxLayer> layers;    // group layers
};

struct TmxDocument {
  std::string file;  // for messages
  std::string orientation = "orthogonal";  // orthogonal, isometric, staggered or hexagonal
  std::string renderOrder = "right-down";
  // Staggered and hexagonal maps: every other row (axis "y") or column ("x") is shifted by
  // half a tile, the odd ones or the even ones; a hexagon's flat side is hexSideLength long.
  std::string staggerAxis = "y";
  std::string staggerIndex = "odd";
  int hexSideLength = 0;
  int width = 0, height = 0;
  int tileWidth = 0, tileHeight = 0;
  bool infinite = false;
  std::optional<Rgba8> backgroundColor;
  Properties properties;
  std::vector<TmxTileset> tilesets;  // sorted by firstGid
  std::vector<TmxLayer> layers;      // top-level layers in file order

  // The tileset a gid (flip bits ignored) belongs to, or null for 0 and for gids past every tileset.
  const TmxTileset* TilesetForGid(uint32_t gid) const;
  // First layer of that name, searched depth first through groups.
  const TmxLayer* FindLayer(std::string_view name) const;

  // The map file's <map> element as it was read, for walks over the file in its own order
  // (null for a document not made by the reader).
  TmxElement Root() const;
  std::shared_ptr<const TmxSource> source;  // keeps the parsed file, and so the elements, alive
};

// A layer with what it inherits from its groups: its place in draw order, total offset and opacity.
struct FlatLayer {
  const TmxLayer* layer = nullptr;
  float offsetX = 0, offsetY = 0;
  float opacity = 1;
  bool visible = true;  // false when it or any group above it is hidden
};
// Every non-group layer in draw order.
std::vector<FlatLayer> FlattenLayers(const TmxDocument& map);

}  // namespace tr::tiled
