#pragma once
// The map loader's engine side: builds a map's tile layers under a parent object and,
// on request, trigger colliders from a named object layer. What it cannot read is
// logged and kept in Errors() as TmxError values (file, element, line, reason) for the
// caller (the level loader, the map checker). It keeps the parsed map: Document() for
// its contents, Document()->Root() for its elements in file order.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "tiled/ColliderGeometry.h"
#include "tiled/TmxDocument.h"
#include "tiled/TmxError.h"
#include "tiled/TmxLoaderSettings.h"

namespace tr {
class GameObject;
}

namespace tr::tiled {

// How a map is read and built.
struct TmxMapOptions {
  // The folder the map's references start from (the map file's own folder).
  std::filesystem::path resourceFolder;
  // Tileset, template and image files are read inside this folder only, never outside it
  // (a Tiled project's folder; empty: resourceFolder).
  std::filesystem::path projectRoot;
  // The game's asset folder. Tile textures are handed to the renderer as paths inside the
  // resource root (projectRoot, else resourceFolder); when that root is not this folder the
  // meshes carry it as their texture root, so a map from outside draws its own images.
  std::filesystem::path assetFolder;
  std::string fileName = "map";  // names the map in errors
  Color material;                // tints every tile
  int sortingOrder = 0;          // of the first tile layer; each later layer draws one higher
  TmxLoaderSettings colliders;   // collider generation (GenerateColliders, ColliderOutlines)
};

class TmxMap {
 public:
  // Reads `mapText` and builds its visible tile layers as children of `parent`: one
  // object per tile layer, named after it, with one MeshRenderer per tileset texture it
  // uses (one draw call each), sortingOrder = options.sortingOrder + the layer's index.
  // When the map cannot be read nothing is built, IsLoaded() is false and Errors() says why.
  TmxMap(std::string_view mapText, GameObject& parent, const TmxMapOptions& options);
  ~TmxMap();

  bool IsLoaded() const { return document_ != nullptr; }
  // Seconds the constructor spent reading the map (XML, tile data, tilesets) and building
  // the tile meshes: what a big map costs (`check-map --timings`).
  double ReadSeconds() const { return readSeconds_; }
  double TileMeshSeconds() const { return tileMeshSeconds_; }
  const TmxDocument* Document() const { return document_.get(); }
  const std::vector<TmxError>& Errors() const { return errors_; }
  // The tile layer objects built, in draw order.
  const std::vector<GameObject*>& TileLayerObjects() const { return tileLayers_; }

  // Collider outlines of the named object layer (world units, layer offsets applied),
  // or nothing with the warning `There's no Layer "name" in tile map.` when it is missing.
  // Throws TmxError for an object whose collider lies out of range (BuildColliderShapes).
  std::vector<ObjectColliders> ColliderOutlines(const std::string& layerName) const;

  // Builds one 2D trigger collider per object of the named object layer, each on its own
  // object named after the map object, grouped under an object bearing the layer's name,
  // a child of the map's parent; all on the collision layer the settings name. Closed outlines
  // become polygon colliders, open ones edge chains; an object with several outlines
  // (a tile object's own shapes) gets one collider per outline. Returns the group, or
  // null with the missing-layer warning when the map has no such layer. An object whose
  // collider lies out of range builds nothing of the layer: the error is logged, added to
  // Errors() and null returned.
  GameObject* GenerateColliders(const std::string& layerName);

 private:
  // The layer's outlines, or nothing (after the missing-layer warning) when it is missing.
  std::optional<std::vector<ObjectColliders>> LayerColliders(const std::string& layerName) const;
  void BuildTileLayers(GameObject& parent, const std::filesystem::path& root);

  std::unique_ptr<TmxDocument> document_;
  TmxMapOptions options_;
  std::vector<TmxError> errors_;
  std::vector<GameObject*> tileLayers_;
  Ref<GameObject> parent_;
  double readSeconds_ = 0, tileMeshSeconds_ = 0;
};

}  // namespace tr::tiled
