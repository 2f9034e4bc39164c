/*
 * Checks how map objects turn into collider outlines: their shapes, layer offsets, growing and
 * shrinking, and the limit on coordinates. The fixture reads its map anew for each test and builds
 * colliders on each query, so a test can vary the settings. Results are compared in world units,
 * 32 map pixels to a unit with y pointing up, mostly through their bounds and signed area. The
 * far-away cases first stay on the limit, then go past it and expect an error that names the place
 * in the map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TiledTestSupport.h"
#include "tiled/ColliderGeometry.h"
#include "tiled/TmxError.h"
#include "tiled/TmxReader.h"

namespace tr::tiled {
namespace {

using test::LoadFixture;

// Signed area by the shoelace formula, positive when the points run counter-clockwise with y up.
// The index wraps, so the last point joins the first. For the unit square (0,0) (1,0) (1,1) (0,1)
// the sum is 2 and the area 1. Products are taken in double to limit rounding.
double Area(const std::vector<Vec2>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += double(p[i].x) * p[(i + 1) % p.size()].y - double(p[(i + 1) % p.size()].x) * p[i].y;
  return a / 2;
}

// Starts inside out, so the first point sets all four sides; with no points it stays that way.
struct Bounds {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const std::vector<Vec2>& pts) {
  Bounds b;
  for (Vec2 p : pts) {
    b.x0 = std::min(b.x0, p.x); b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x); b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

class Colliders : public ::testing::Test {
 protected:
  void SetUp() override {
    map = LoadFixture("colliders.tmx");
    // Layers are referred to by pointer, so the map must be loaded before they are picked. If a
    // name occurs twice, the last layer wins.
    for (const FlatLayer& f : FlattenLayers(map))
      if (f.layer->name == "physics") physics = f;
      else if (f.layer->name == "trap") trap = f;
  }
  // Returns the shapes of the first physics object with this name. Objects without a collider are
  // expected in the list too, with no shapes. That is why a missing name is reported as a failure:
  // it can't be mistaken for an object that has none.
  std::vector<ColliderShape> Shapes(const char* name, const TmxLoaderSettings& s = {}) {
    for (const ObjectColliders& oc : BuildLayerColliders(map, physics, s))
      if (oc.object->name == name) return oc.shapes;
    ADD_FAILURE() << "no object " << name;
    return {};
  }
  TmxDocument map;
  FlatLayer physics, trap;
};

// Expected outline bounds in world units (x right, y up) per object of the "physics" layer.
struct ShapeCase {
  const char* object;
  // When this is 0 the fields after it are not compared.
  size_t shapes;
  bool closed;
  size_t points;
  Bounds bounds;
};

TEST_F(Colliders, EveryShapeBecomesItsOutlineInWorldUnits) {
  // Bounds are left, bottom, right, top. The floor's {0, -6, 10, -5} covers map pixels 0 to 320
  // across and 160 to 192 down, divided by 32 and with y flipped.
  const ShapeCase cases[] = {
      {"floor", 1, true, 4, {0, -6, 10, -5}},
      {"ball", 1, true, 16, {2, -2, 4, -1}},
      {"ramp", 1, true, 4, {4, -4, 6, -3}},
      {"rope", 1, false, 3, {6.25f, -1.75f, 8.25f, -1.25f}},
      {"spawn", 0, true, 0, {}},
      {"box", 1, true, 4, {1, -3, 2, -2}},          // a tile object stands on its (x, y)
      {"turned", 1, true, 4, {7.5f, -3, 8, -2}},    // 90° clockwise about its top-left corner
      {"ghost", 0, true, 0, {}},                    // type "NoCollider"
      {"sign", 1, true, 4, {9, -4, 10, -3}},
      {"half", 1, true, 4, {5, -2, 6, -1.5f}},      // the tile's own collision shape: its lower half
      {"label", 0, true, 0, {}},                    // text has no collider
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.object);
    std::vector<ColliderShape> shapes = Shapes(c.object);
    // This has to stop the test on a mismatch, because shapes[0] is read below.
    ASSERT_EQ(shapes.size(), c.shapes);
    if (!c.shapes) continue;
    EXPECT_EQ(shapes[0].closed, c.closed);
    EXPECT_EQ(shapes[0].points.size(), c.points);
    Bounds b = BoundsOf(shapes[0].points);
    EXPECT_NEAR(b.x0, c.bounds.x0, 1e-4);
    EXPECT_NEAR(b.y0, c.bounds.y0, 1e-4);
    EXPECT_NEAR(b.x1, c.bounds.x1, 1e-4);
    EXPECT_NEAR(b.y1, c.bounds.y1, 1e-4);
    // An open line encloses nothing, so the sign of its area would say nothing about its
    // direction.
    if (c.closed) {
      EXPECT_GT(Area(shapes[0].points), 0) << "polygons are counter-clockwise in world space";
    }
  }
}

TEST_F(Colliders, ConcavePolygonKeepsItsPointsInOrder) {
  std::vector<Vec2> ramp = Shapes("ramp")[0].points;
  // (128,128) + (0,0) (64,0) (64,-32) (32,-8), y flipped; reversed to run counter-clockwise.
  for (Vec2 corner : {Vec2{4, -4}, Vec2{6, -4}, Vec2{6, -3}, Vec2{5, -3.75f}})
    EXPECT_NE(std::find(ramp.begin(), ramp.end(), corner), ramp.end()) << corner.x << "," << corner.y;
  // The outer three corners form a triangle of 2 * 1 / 2 = 1. The corner at (5, -3.75) lies 0.25
  // below its slope and takes 2 * 0.25 / 2 = 0.25 away.
  EXPECT_NEAR(Area(ramp), 0.75, 1e-5);  // the concave dent is kept, not hulled away (the hull would be 1.0)
}

TEST_F(Colliders, EllipsePrecisionSetsTheSegments) {
  TmxLoaderSettings s;
  s.tileObjectEllipsePrecision = 7;
  EXPECT_EQ(Shapes("ball", s)[0].points.size(), 7u);
  // A polygon needs at least three points, so a precision of 1 is expected to be raised to 3.
  s.tileObjectEllipsePrecision = 1;
  EXPECT_EQ(Shapes("ball", s)[0].points.size(), 3u);
}

TEST_F(Colliders, SimpleTileObjectsUseTheirRectangle) {
  TmxLoaderSettings s;
  // By default this object takes the tile's own shape, whose top is at -1.5. The plain rectangle
  // reaches the full tile height, up to -1.
  s.simpleTileObjectCalculation = true;
  Bounds b = BoundsOf(Shapes("half", s)[0].points);
  EXPECT_FLOAT_EQ(b.y1, -1);
  EXPECT_FLOAT_EQ(b.y0, -2);
}

TEST_F(Colliders, LayerOffsetsIncludeTheGroups) {
  std::vector<ObjectColliders> spikes = BuildLayerColliders(map, trap, {});
  ASSERT_EQ(spikes.size(), 1u);
  Bounds b = BoundsOf(spikes[0].shapes.at(0).points);
  EXPECT_FLOAT_EQ(b.x0, 2);   // 0 + 32 (group) + 32 (layer) pixels
  EXPECT_FLOAT_EQ(b.y1, -1);  // 64 - 32 pixels
}

TEST_F(Colliders, OffsettingGrowsAndShrinksWithClipper) {
  TmxLoaderSettings s;
  // Miter joins keep the corners square, which gives round numbers to compare: the sign from x = 9
  // to 10 grows by 0.5 on each side to 8.5 to 10.5, and its area becomes 2 * 2 = 4.
  s.clipperJoinType = ClipperJoinType::Miter;
  s.clipperDeltaOffset = 16;  // half a tile on every side
  std::vector<ColliderShape> grown = Shapes("sign", s);
  ASSERT_EQ(grown.size(), 1u);
  Bounds b = BoundsOf(grown[0].points);
  EXPECT_NEAR(b.x0, 8.5, 1e-3);
  EXPECT_NEAR(b.x1, 10.5, 1e-3);
  EXPECT_NEAR(Area(grown[0].points), 4, 1e-3);

  s.clipperJoinType = ClipperJoinType::Round;
  std::vector<ColliderShape> rounded = Shapes("sign", s);
  // Each rounded corner takes several points and loses some of the square's area: with perfect
  // arcs 1 + 4 * 0.5 + 0.785, about 3.79, would be left of the 4.
  EXPECT_GT(rounded[0].points.size(), 8u);
  EXPECT_LT(Area(rounded[0].points), 4);

  s.clipperDeltaOffset = -20;  // more than half the 32-pixel sign: nothing is left
  EXPECT_TRUE(Shapes("sign", s).empty());

  // An open rope becomes a closed band around it.
  s.clipperDeltaOffset = 4;
  // The join type is still Round from above. An offset of 4 pixels to either side makes the band 8
  // pixels, or 0.25 units, wide.
  s.clipperEndType = ClipperEndType::OpenButt;
  std::vector<ColliderShape> band = Shapes("rope", s);
  ASSERT_EQ(band.size(), 1u);
  EXPECT_TRUE(band[0].closed);
  EXPECT_GT(Area(band[0].points), 0);
}

// The farthest a collider may reach still offsets in Clipper's integer grid.
TEST(FarColliders, TheLimitItselfStillOffsets) {
  const std::string half = std::to_string(static_cast<long>(kMaxColliderCoordinate / 2));
  // The group's offset and the object's position each hold half the limit, so only their sum puts
  // "far" exactly on it. For "edge" they cancel out: it starts at x = 0 and ends at half the
  // limit.
  std::string text =
      "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n"
      "<group name=\"g\" offsetx=\"" + half + "\"><objectgroup name=\"physics\">\n"
      "<object id=\"1\" name=\"far\" x=\"" + half + "\" y=\"-" + half + "\"><polyline points=\"0,0 0,-32\"/></object>\n"
      "<object id=\"2\" name=\"edge\" x=\"-" + half + "\" y=\"0\" width=\"" + half + "\" height=\"32\"/>\n"
      "</objectgroup></group>\n</map>\n";
  ResourceFolder folder(test::MapsDir());
  TmxDocument map = ReadTmx(text, folder, "far.tmx");
  std::vector<FlatLayer> layers = FlattenLayers(map);
  ASSERT_EQ(layers.size(), 1u);
  TmxLoaderSettings s;
  s.clipperDeltaOffset = 8;
  s.clipperEndType = ClipperEndType::OpenButt;
  std::vector<ObjectColliders> out = BuildLayerColliders(map, layers[0], s);
  ASSERT_EQ(out.size(), 2u);
  ASSERT_EQ(out[0].shapes.size(), 1u);  // a band around a line standing on the limit
  // The line is vertical, so the offset moves its right side 8 pixels beyond the limit. The limit
  // therefore applies to the points going in, not to the grown outline. With 16777216 pixels as
  // the limit this is 524288.25 units, which a float still holds exactly.
  EXPECT_NEAR(BoundsOf(out[0].shapes[0].points).x1, (kMaxColliderCoordinate + 8) / kPixelsPerUnit, 1e-2);
  ASSERT_EQ(out[1].shapes.size(), 1u);
  Bounds b = BoundsOf(out[1].shapes[0].points);
  EXPECT_NEAR(b.x0, -8 / kPixelsPerUnit, 1e-3);
  EXPECT_NEAR(b.x1, (kMaxColliderCoordinate / 2 + 8) / kPixelsPerUnit, 1e-2);
}

// Found by fuzzing: these were read, then Clipper threw on the colliders and ended the game.
struct FarCase {
  const char* file;
  const char* element;
  // Line of the map file that the error must report; adding or removing lines above the object
  // there changes it.
  int line;
};

class FarColliderMaps : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarColliderMaps, AreClearErrorsWithObjectAndLine) {
  const FarCase& c = GetParam();
  // Loading stays outside the try block, because these files must read without an error and only
  // building their colliders may fail.
  TmxDocument map = LoadFixture(std::string("bad/") + c.file);
  const TmxLayer* physics = map.FindLayer("physics");
  ASSERT_NE(physics, nullptr);
  // The error is expected with and without an offset, so the check must not depend on the outlines
  // being grown.
  for (float delta : {0.0f, 4.0f}) {
    TmxLoaderSettings s;
    s.clipperDeltaOffset = delta;
    // Only TmxError is caught: any other exception, such as one from Clipper, fails the test, and
    // so does getting through without one.
    try {
      BuildLayerColliders(map, FlatLayer{physics}, s);
      ADD_FAILURE() << c.file << ": colliders built with offset " << delta;
    } catch (const TmxError& e) {
      EXPECT_EQ(e.File(), c.file);
      EXPECT_EQ(e.Element(), c.element);
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_NE(e.Reason().find("farther than the 16777216 map pixels"), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tiled, FarColliderMaps,
                         ::testing::Values(FarCase{"far_point.tmx", "object name=\"rope\"", 7},
                                           FarCase{"far_object.tmx", "object name=\"floor\"", 7}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the extension is cut off: "far_point.tmx" becomes
                           // "far_point".
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace tr::tiled
