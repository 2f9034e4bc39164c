/*
 * Turns the outlines the map works out for one object layer into trigger colliders. It fetches the
 * outlines, confirms that the layer exists, then builds a group object with a child for each map
 * object that has shapes. Closed outlines become polygons and open ones edges.
 */
#include "game/level/TerrainColliders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tiled/TmxMap.h"

namespace tr::game {

int BuildTerrainColliders(const tiled::TmxMap& map, const std::string& layerName, GameObject& parent) {
  std::vector<tiled::ObjectColliders> outlines = map.ColliderOutlines(layerName);
  if (outlines.empty() && !map.Document()) return 0;
  bool layerExists = false;
  if (const tiled::TmxDocument* doc = map.Document())
    for (const tiled::FlatLayer& f : tiled::FlattenLayers(*doc))
      if (f.layer->kind == tiled::LayerKind::Object && f.layer->name == layerName) layerExists = true;
  // A layer that exists but has no outlines passes this check: its empty group object is still
  // created and the result is 0.
  if (!layerExists) return 0;
  const int platforms = LayerTable::Project().NameToLayer("Platforms");
  Scene& scene = parent.scene();
  GameObject& group = scene.CreateObject(layerName, &parent.transform());
  group.SetLayer(platforms);
  int built = 0;
  for (const tiled::ObjectColliders& oc : outlines) {
    if (oc.shapes.empty()) continue;
    GameObject& go = scene.CreateObject(oc.object ? oc.object->name : std::string(), &group.transform());
    go.SetLayer(platforms);
    for (const tiled::ColliderShape& shape : oc.shapes) {
      if (shape.closed) {
        auto& c = go.AddComponent<PolygonCollider2D>();
        c.points = shape.points;
        c.isTrigger = true;
      } else {
        auto& c = go.AddComponent<EdgeCollider2D>();
        c.points = shape.points;
        c.isTrigger = true;
      }
      // Counts shapes, not objects: a map object with one closed and two open shapes adds 3, all
      // on one scene object.
      ++built;
    }
  }
  return built;
}

}  // namespace tr::game
