#include "tiled/TmxMap.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tiled/MapGrid.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxReader.h"

namespace tr::tiled {

namespace fs = std::filesystem;

TmxMap::TmxMap(std::string_view mapText, GameObject& parent, const TmxMapOptions& options)
    : options_(options), parent_(&parent) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  std::filesystem::path root;
  try {
    ResourceFolder resources(options_.projectRoot.empty() ? options_.resourceFolder : options_.projectRoot);
    root = resources.Root();
    document_ = std::make_unique<TmxDocument>(ReadTmx(mapText, resources, options_.fileName, options_.resourceFolder));
  } catch (const TmxError& e) {
    errors_.push_back(e);
    Log::Error(std::string("Tile map not loaded: ") + e.what());
    return;
  } catch (const std::exception& e) {
    // Not the map's fault: the resource folder itself cannot be opened.
    errors_.emplace_back(options_.fileName, "", 0, e.what());
    Log::Error(std::string("Tile map not loaded: ") + e.what());
    return;
  }
  readSeconds_ = since(start);
  const Clock::time_point meshes = Clock::now();
  BuildTileLayers(parent, root);
  tileMeshSeconds_ = since(meshes);
}

TmxMap::~TmxMap() = default;

void TmxMap::BuildTileLayers(GameObject& parent, const fs::path& root) {
  const TmxDocument& map = *document_;
  const Color material = options_.material;
  const int sortingOrder = options_.sortingOrder;
  std::error_code ec;
  // The reader resolved every image inside `root` (canonical, links followed); the renderer
  // reads them there again, under the asset folder when that is the root.
  const fs::path assets = fs::weakly_canonical(options_.assetFolder, ec);
  const std::string textureRoot = root == assets ? std::string() : root.string();
  std::vector<FlatLayer> layers = FlattenLayers(map);
  const MapGrid grid(map);
  for (size_t index = 0; index < layers.size(); ++index) {
    const FlatLayer& f = layers[index];
    const TmxLayer& l = *f.layer;
    if (l.kind != LayerKind::Tile || !f.visible) continue;
    GameObject& go = parent.scene().CreateObject(l.name, &parent.transform());
    tileLayers_.push_back(&go);
    // One mesh per tileset image the layer uses, in first-use order.
    std::map<const TmxImage*, MeshRenderer*> meshes;
    // Runs of cells share a tileset and an image: the last ones are tried before a search.
    const TmxTileset* set = nullptr;
    uint32_t setFirst = 1, setEnd = 1;
    const TmxImage* image = nullptr;
    MeshRenderer* mesh = nullptr;
    // Room for every drawn cell in the layer's first mesh (most layers draw from one image).
    size_t cells = 0;
    for (uint32_t raw : l.gids) cells += (raw & kGidMask) != 0;
    // A mesh draws its quads in order: they go in as the grid draws its tiles, each over the
    // ones before (square cells row by row, as always).
    grid.InDrawOrder(l, "right-down", [&](int col, int row) {
        uint32_t raw = l.gids[static_cast<size_t>(row) * l.width + col];
        const uint32_t gid = raw & kGidMask;
        if (gid == 0) return;
        if (gid - setFirst >= setEnd - setFirst) {
          const TmxTileset* found = map.TilesetForGid(raw);
          if (!found) return;
          set = found;
          setFirst = set->firstGid;
          setEnd = set->firstGid + static_cast<uint32_t>(set->tileCount);
        }
        const TmxTileset* ts = set;
        int id = static_cast<int>(gid - ts->firstGid);
        const TileImage tile = ts->ImageOf(id);
        if (!tile.image) return;
        if (tile.image != image) {
          image = tile.image;
          MeshRenderer*& made = meshes[tile.image];
          if (!made) {
            made = &go.AddComponent<MeshRenderer>();
            made->texture = tile.image->path.lexically_relative(root).generic_string();
            made->textureRoot = textureRoot;
            made->sortingOrder = sortingOrder + static_cast<int>(index);
            made->color = Color{material.r, material.g, material.b, material.a * f.opacity};
            if (meshes.size() == 1) {
              made->vertices.reserve(4 * cells);
              made->uv.reserve(4 * cells);
              made->indices.reserve(6 * cells);
            }
          }
          mesh = made;
        }
        float tw = float(tile.width), th = float(tile.height);
        const int turn = grid.HexTurn(raw);
        bool fd = !turn && (raw & kFlipDiagonal), fh = raw & kFlipHorizontal, fv = raw & kFlipVertical;
        float dw = fd ? th : tw, dh = fd ? tw : th;
        // Map pixels: tiles stand on the bottom-left corner of their cell, a swapped one with
        // its sides exchanged. In double: cell number × tile size passes the int range on a
        // map of huge tiles.
        const GridPoint at = grid.Anchor(l.originX + col, l.originY + row);
        float left = float(double(at.x) + ts->tileOffsetX + f.offsetX);
        float top = float(double(at.y) - dh + ts->tileOffsetY + f.offsetY);
        // The reader always knows the image's size (from the file when the map leaves it out).
        float iw = float(std::max(tile.image->width, 1)), ih = float(std::max(tile.image->height, 1));
        float sx0 = float(tile.x), sy0 = float(tile.y);
        const size_t base = mesh->vertices.size(), firstIndex = mesh->indices.size();
        // Written in place: a layer has thousands of quads, and a push a value costs a check each.
        mesh->vertices.resize(base + 4);
        mesh->uv.resize(base + 4);
        mesh->indices.resize(firstIndex + 6);
        Vec3* vertex = mesh->vertices.data() + base;
        Vec2* uv = mesh->uv.data() + base;
        const Vec2 corners[4] = {{0, 0}, {dw, 0}, {dw, dh}, {0, dh}};
        for (Vec2 c : corners) {
          Vec2 p{left + c.x, top + c.y};
          if (turn) {  // a hexagonal map's turned tile: its corners go round the middle, clockwise
            const float a = float(turn) * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
            const Vec2 d{c.x - dw / 2, c.y - dh / 2};
            p = {left + dw / 2 + d.x * cs - d.y * sn, top + dh / 2 + d.x * sn + d.y * cs};
          }
          Vec2 world = ToWorld(p);
          *vertex++ = {world.x, world.y, 0};
          float su = fh ? dw - c.x : c.x, sv = fv ? dh - c.y : c.y;
          float sx = fd ? sv : su, sy = fd ? su : sv;
          *uv++ = {(sx0 + sx) / iw, (sy0 + sy) / ih};
        }
        int* quad = mesh->indices.data() + firstIndex;
        const int first = static_cast<int>(base);
        for (int k : {0, 1, 2, 0, 2, 3}) *quad++ = first + k;
    });
  }
}

std::optional<std::vector<ObjectColliders>> TmxMap::LayerColliders(const std::string& layerName) const {
  // Takes the first object layer of that name in draw order. Visibility is not tested here, so a
  // hidden layer is found too.
  if (document_)
    for (const FlatLayer& f : FlattenLayers(*document_))
      if (f.layer->kind == LayerKind::Object && f.layer->name == layerName)
        return BuildLayerColliders(*document_, f, options_.colliders);
  Log::Warning("There's no Layer \"" + layerName + "\" in tile map.");
  return std::nullopt;
}

std::vector<ObjectColliders> TmxMap::ColliderOutlines(const std::string& layerName) const {
  return LayerColliders(layerName).value_or(std::vector<ObjectColliders>{});
}

GameObject* TmxMap::GenerateColliders(const std::string& layerName) {
  std::optional<std::vector<ObjectColliders>> objects;
  // The outlines are worked out before any object is created, so an error leaves no half-filled
  // group in the scene.
  try {
    objects = LayerColliders(layerName);  // warns when missing
  } catch (const TmxError& e) {
    errors_.push_back(e);
    Log::Error("Colliders of layer \"" + layerName + "\" not built: " + e.what());
    return nullptr;
  }
  GameObject* parent = parent_.Get();
  if (!objects || !parent) return nullptr;

  const int layer = LayerTable::Of(parent->scene().engine()).NameToLayer(options_.colliders.colliderLayer);
  GameObject& group = parent->scene().CreateObject(layerName, &parent->transform());
  // A negative index means no layer to set: the group and its children stay on the one they were
  // created with.
  if (layer >= 0) group.SetLayer(layer);
  for (const ObjectColliders& oc : *objects) {
    if (oc.shapes.empty()) continue;  // "NoCollider", points and text collide with nothing
    GameObject& go = parent->scene().CreateObject(oc.object->name, &group.transform());
    if (layer >= 0) go.SetLayer(layer);
    for (const ColliderShape& shape : oc.shapes) {
      if (shape.closed) {
        auto& c = go.AddComponent<PolygonCollider2D>();
        c.points = shape.points;
        c.isTrigger = true;
      } else {
        auto& c = go.AddComponent<EdgeCollider2D>();
        c.points = shape.points;
        c.isTrigger = true;
      }
    }
  }
  return &group;
}

}  // namespace tr::tiled
