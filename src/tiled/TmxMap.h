#pragma once
// The map loader's engine side: builds a map's tile layers under a parent object and,
// on request, trigger colliders from a named object layer. What it cannot read is
// logged with element and line and kept in Errors() for the caller (the map checker).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "tiled/ColliderGeometry.h"
#include "tiled/TmxDocument.h"
#include "tiled/TmxLoaderSettings.h"

namespace tr {
class GameObject;
}

namespace tr::tiled {

class TmxMap {
 public:
  using LoadedCallback = std::function<void(TmxMap&)>;

  // Reads `mapText` and builds its visible tile layers as children of `parent`: one
  // object per tile layer, named after it, with one MeshRenderer per tileset texture it
  // uses (one draw call each), sortingOrder = `sortingOrder` + the layer's index.
  // Tileset images are resolved inside `resourceFolder` and handed to the renderer as
  // paths inside `assetFolder`. `onLoaded` runs once, before this returns, when the map
  // was built; on an error it does not run and Errors() says why.
  // `material` tints every tile. `uniqueTiles` is accepted for the callers' sake: every
  // layer already owns its own mesh.
  TmxMap(const std::string& mapText, const std::filesystem::path& resourceFolder,
         const std::filesystem::path& assetFolder, GameObject& parent, Color material, int sortingOrder,
         bool uniqueTiles, const LoadedCallback& onLoaded, const TmxLoaderSettings& settings);
  ~TmxMap();

  bool IsLoaded() const { return document_ != nullptr; }
  const TmxDocument* Document() const { return document_.get(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  // The tile layer objects built, in draw order.
  const std::vector<GameObject*>& TileLayerObjects() const { return tileLayers_; }

  // Collider outlines of the named object layer (world units, layer offsets applied),
  // or nothing with the warning `There's no Layer "name" in tile map.` when it is missing.
  // Throws TmxError for an object whose collider lies out of range (BuildColliderShapes).
  std::vector<ObjectColliders> ColliderOutlines(const std::string& layerName) const;

  // Builds one 2D trigger collider per object of the named object layer, each on its own
  // object named after the map object, grouped under an object bearing the layer's name,
  // a child of the map's parent; all on the collision layer "Platforms". Closed outlines
  // become polygon colliders, open ones edge chains; an object with several outlines
  // (a tile object's own shapes) gets one collider per outline. Returns the group, or
  // null with the missing-layer warning when the map has no such layer. An object whose
  // collider lies out of range builds nothing of the layer: the error is logged, added to
  // Errors() and null returned.
  GameObject* GenerateColliders(const std::string& layerName);

 private:
  // The layer's outlines, or nothing (after the missing-layer warning) when it is missing.
  std::optional<std::vector<ObjectColliders>> LayerColliders(const std::string& layerName) const;
  void BuildTileLayers(const std::filesystem::path& assetFolder, GameObject& parent, Color material, int sortingOrder);

  std::unique_ptr<TmxDocument> document_;
  TmxLoaderSettings settings_;
  std::vector<std::string> errors_;
  std::vector<GameObject*> tileLayers_;
  Ref<GameObject> parent_;
};

}  // namespace tr::tiled
