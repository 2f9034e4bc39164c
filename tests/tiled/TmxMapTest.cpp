#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TiledTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tiled/TmxMap.h"

namespace tr::tiled {
namespace {

using test::MapsDir;

class TmxMapBuild : public ::testing::Test {
 protected:
  // The fixture folder is both the resource folder and the asset folder.
  static TmxMapOptions Options(const std::filesystem::path& resources = MapsDir(), int sortingOrder = 0) {
    TmxMapOptions o;
    o.resourceFolder = resources;
    o.assetFolder = MapsDir();
    o.sortingOrder = sortingOrder;
    return o;
  }
  static std::string Fixture(const char* name) { return ResourceFolder::ReadFile(MapsDir() / name); }

  // Declaration order matters: parent refers to an object in this engine's scene, so the engine
  // must be built before it and destroyed after it.
  Engine engine{EngineSettings{MapsDir(), 1, 0.02f}};
  GameObject& parent = engine.scene().CreateObject("Level");
  LogCapture log;
};

TEST_F(TmxMapBuild, BuildsOneMeshPerTileLayer) {
  TmxMap map(Fixture("external.tmx"), parent, Options(MapsDir(), 10));
  ASSERT_TRUE(map.IsLoaded());
  ASSERT_EQ(map.TileLayerObjects().size(), 2u);
  GameObject& ground = *map.TileLayerObjects()[0];
  EXPECT_EQ(ground.name, "Ground");
  EXPECT_EQ(&ground.transform().parent()->gameObject(), &parent);
  auto meshes = ground.GetComponents<MeshRenderer>();
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0]->texture, "tiles.png");
  EXPECT_EQ(meshes[0]->sortingOrder, 10);
  // A drawn tile is a quad of two triangles with six indices, so 14 tiles give 84.
  EXPECT_EQ(meshes[0]->indices.size(), 14u * 6);
  EXPECT_TRUE(meshes[0]->IsValid());
  // The first tile (gid 1 at cell 1,1): 16 px tiles are half a unit, y up.
  EXPECT_FLOAT_EQ(meshes[0]->vertices[0].x, 0.5f);
  EXPECT_FLOAT_EQ(meshes[0]->vertices[0].y, -0.5f);
  // The tile starts one pixel in from the left edge of the 72 px wide image.
  EXPECT_FLOAT_EQ(meshes[0]->uv[0].x, 1.0f / 72);
  auto keyed = map.TileLayerObjects()[1]->GetComponents<MeshRenderer>();
  ASSERT_EQ(keyed.size(), 1u);
  // Sorting orders count up from the option: 10 for the first tile layer, 11 for the second.
  EXPECT_EQ(keyed[0]->sortingOrder, 11);
}

// A layer drawing from two tilesets cell by cell: each image's mesh gets its own tiles in
// draw order, the meshes in the order of first use, every quad from its own tileset.
TEST_F(TmxMapBuild, ALayerOfTwoTilesetsFillsEachMeshInOrder) {
  std::string text = Fixture("external.tmx");
  const std::string keyed = "17,18,0,0,17,18,";
  text.replace(text.find(keyed), keyed.size(), "17,1,18,0,2,17,");
  TmxMap map(text, parent, Options());
  ASSERT_TRUE(map.IsLoaded());
  auto meshes = map.TileLayerObjects().at(1)->GetComponents<MeshRenderer>();
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0]->texture, "keyed.png");
  EXPECT_EQ(meshes[1]->texture, "tiles.png");
  struct Quad { const MeshRenderer* mesh; size_t quad; float x, u; };
  // x: the cell's left edge plus the tileset's offset, 32 px a unit; u: the picture's left edge.
  const Quad quads[] = {{meshes[0], 0, 4.0f / 32, 0},        {meshes[0], 1, (32 + 4.0f) / 32, 0.5f},
                        {meshes[0], 2, (80 + 4.0f) / 32, 0}, {meshes[0], 3, 4.0f / 32, 0.5f},
                        {meshes[1], 0, 16.0f / 32, 1.0f / 72}, {meshes[1], 1, 64.0f / 32, 19.0f / 72}};
  for (const Quad& q : quads) {
    SCOPED_TRACE(q.mesh->texture + " quad " + std::to_string(q.quad));
    ASSERT_GT(q.mesh->vertices.size(), q.quad * 4);
    EXPECT_FLOAT_EQ(q.mesh->vertices[q.quad * 4].x, q.x);
    EXPECT_FLOAT_EQ(q.mesh->uv[q.quad * 4].x, q.u);
  }
  EXPECT_EQ(meshes[0]->indices.size(), 5u * 6);  // with the two of the last row
  EXPECT_EQ(meshes[1]->indices.size(), 2u * 6);
  for (const MeshRenderer* m : meshes) EXPECT_TRUE(m->IsValid());
}

// On the other grids the quads go where render-map draws the tiles, in its order: the first
// corner of a quad is its picture's top-left, 32 map pixels a unit, y up.
TEST_F(TmxMapBuild, PlacesTilesOnTheMapsGrid) {
  struct Corner {
    const char* map;
    size_t quad;
    float x, y;  // map pixels
  };
  for (const Corner& c : {Corner{"grid_isometric.tmx", 1, 0, -4}, Corner{"grid_isometric.tmx", 3, 16, 4},
                          Corner{"grid_staggered.tmx", 4, 24, 0},
                          // Half-turned hexagons: the first corner goes round to the bottom right,
                          // flipped both ways as well too (the flips are the picture's).
                          Corner{"grid_hexagonal.tmx", 2, 12 + 16, 8 + 16}, Corner{"grid_hexagonal.tmx", 3, 16, 32},
                          // 60 degrees: the corner 8 left and 8 up of the middle (8, 8) goes round.
                          Corner{"grid_turns.tmx", 0, 8 + 4 * std::sqrt(3.0f) - 4, 8 - 4 - 4 * std::sqrt(3.0f)}}) {
    SCOPED_TRACE(std::string(c.map) + " quad " + std::to_string(c.quad));
    TmxMap map(Fixture(c.map), parent, Options());
    ASSERT_TRUE(map.IsLoaded());
    const MeshRenderer& mesh = *map.TileLayerObjects().back()->GetComponents<MeshRenderer>()[0];
    ASSERT_GT(mesh.vertices.size(), c.quad * 4);
    EXPECT_NEAR(mesh.vertices[c.quad * 4].x, c.x / 32, 1e-5);
    EXPECT_NEAR(mesh.vertices[c.quad * 4].y, -c.y / 32, 1e-5);
  }
}

TEST_F(TmxMapBuild, ABadMapBuildsNothingAndSaysWhy) {
  TmxMap map(Fixture("bad/gid.tmx"), parent, Options(MapsDir() / "bad"));
  EXPECT_FALSE(map.IsLoaded());
  ASSERT_EQ(map.Errors().size(), 1u);
  const TmxError& e = map.Errors()[0];
  // The constructor is given text and no file name, so the error says "map" and not "bad/gid.tmx".
  EXPECT_EQ(e.File(), "map");
  EXPECT_EQ(e.Element(), "layer name=\"Bad\"");
  EXPECT_EQ(e.Line(), 6);
  EXPECT_NE(e.Reason().find("beyond every tileset"), std::string::npos) << e.what();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "beyond every tileset"));
  // A failed load must leave no half-built layers under the parent.
  EXPECT_TRUE(parent.transform().children().empty());
}

TEST_F(TmxMapBuild, MissingObjectLayerWarnsExactly) {
  TmxMap map(Fixture("colliders.tmx"), parent, Options());
  EXPECT_EQ(map.ColliderOutlines("physics").size(), 11u);
  EXPECT_EQ(map.ColliderOutlines("trap").size(), 1u);
  EXPECT_TRUE(map.ColliderOutlines("water").empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "There's no Layer \"water\" in tile map."), 1);
}

TEST_F(TmxMapBuild, GeneratesOneTriggerObjectPerMapObjectUnderTheLayersGroup) {
  // The options and the ray's mask both refer to this layer by name, so it is named before either
  // is used.
  LayerTable::Of(engine).SetName(8, "Platforms");
  TmxMapOptions options = Options();
  options.colliders.colliderLayer = "Platforms";
  TmxMap map(Fixture("colliders.tmx"), parent, options);
  GameObject* group = map.GenerateColliders("physics");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name, "physics");
  EXPECT_EQ(&group->transform().parent()->gameObject(), &parent);
  const int platforms = 8;
  std::vector<std::string> names;
  for (Transform* child : group->transform().children()) {
    GameObject& go = child->gameObject();
    names.push_back(go.name);
    EXPECT_EQ(go.layer(), platforms) << go.name;
    auto polygons = go.GetComponents<PolygonCollider2D>();
    auto edges = go.GetComponents<EdgeCollider2D>();
    EXPECT_FALSE(polygons.empty() && edges.empty()) << go.name << " has no collider";
    for (auto* c : polygons) EXPECT_TRUE(c->isTrigger);
    for (auto* c : edges) EXPECT_TRUE(c->isTrigger);
  }
  // Objects without an outline (NoCollider, points, text) get no object at all.
  for (const char* skipped : {"ghost", "spawn", "label"})
    EXPECT_EQ(std::count(names.begin(), names.end(), skipped), 0) << skipped;
  ASSERT_EQ(std::count(names.begin(), names.end(), "floor"), 1);
  ASSERT_EQ(std::count(names.begin(), names.end(), "rope"), 1);

  // The floor (map y 160..192 px) is solid ground at world y = -5 for the controllers' rays.
  RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, {0, -1}, 10, LayerMask::GetMask({"Platforms"}));
  // 32 px make one unit, so map y 160 becomes 160 / 32 = 5 units down. The ray starts at y 0 and
  // reaches 10 units, and it hits although the colliders are triggers.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "floor");
  EXPECT_NEAR(hit.point.y, -5.0f, 1e-4f);
}

TEST_F(TmxMapBuild, GeneratingFromAMissingLayerWarnsAndBuildsNothing) {
  TmxMap map(Fixture("colliders.tmx"), parent, Options());
  // Taken after the map is built, so that only what GenerateColliders adds would change the count.
  size_t before = parent.transform().children().size();
  EXPECT_EQ(map.GenerateColliders("water"), nullptr);
  EXPECT_EQ(parent.transform().children().size(), before);
  EXPECT_EQ(log.Count(LogLevel::Warning, "There's no Layer \"water\" in tile map."), 1);
}

}  // namespace
}  // namespace tr::tiled
