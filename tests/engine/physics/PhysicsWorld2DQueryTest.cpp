#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/physics/PhysicsWorld2D.h"

namespace tr {
namespace {

// The layer must be 0 to 31. The unsigned 1 keeps the shift to bit 31 well defined.
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

class PhysicsQueries : public testing::Test {
 protected:
  // Rotation and scale keep their defaults. Most tests can leave the owner at 0, because queries
  // are compared by shape id.
  ShapeId Add(Geometry2D g, Vec2 at, int layer = 0, bool trigger = false, OwnerId owner = 0) {
    ShapeDef2D d;
    d.geometry = std::move(g);
    d.transform.position = at;
    d.layer = layer;
    d.isTrigger = trigger;
    d.owner = owner;
    return world.AddShape(d);
  }
  PhysicsWorld2D world;
};

// Going down from y = 2, the enemy's top is at 0, the coin's at -0.75 and the ground's at -1.5.
// Ignoring the mask would give a hit at distance 2 on the enemy.
TEST_F(PhysicsQueries, RayFindsClosestShapeOnMaskedLayersIncludingTriggers) {
  ShapeId ground = Add(BoxGeometry{{10, 1}}, {0, -2}, 8);
  ShapeId coin = Add(CircleGeometry{0.25f}, {0, -1}, 0, /*trigger*/ true);
  Add(BoxGeometry{{1, 1}}, {0, -0.5f}, 12);  // an enemy between, on a layer the mask leaves out

  auto hit = world.RayCast({0, 2}, {0, -1}, 10, Bit(8) | Bit(0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, coin);
  EXPECT_NEAR(hit->distance, 2.75f, 1e-4f);
  // The fraction is the distance over the ray's length: 2.75 / 10.
  EXPECT_NEAR(hit->fraction, 0.275f, 1e-4f);
  EXPECT_NEAR(hit->point.y, -0.75f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-4f);

  hit = world.RayCast({0, 2}, {0, -1}, 10, Bit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, ground);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);

  // The ground is 3.5 away, so a ray of 3.4 ends just above it.
  EXPECT_FALSE(world.RayCast({0, 2}, {0, -1}, 3.4f, Bit(8)));  // too short
  EXPECT_FALSE(world.RayCast({0, 2}, {0, -1}, 10, 0));          // empty mask
}

// The farther box is added first, so a result in order of adding would fail.
TEST_F(PhysicsQueries, RayAllListsEachShapeOnceNearestFirst) {
  ShapeId far = Add(BoxGeometry{{1, 1}}, {5, 0});
  ShapeId near = Add(BoxGeometry{{1, 1}}, {2, 0});
  // A concave U: the ray crosses both arms, one hit for the shape.
  ShapeId u = Add(PolygonGeometry{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}, {7, -2});
  auto hits = world.RayCastAll({0, 0}, {1, 0}, 100);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].shape, near);
  EXPECT_EQ(hits[1].shape, far);
  EXPECT_EQ(hits[2].shape, u);
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  // The U stands at (7, -2), so the ray runs at its local y = 2, through the arms at x = 7 to 8
  // and 9 to 10. The nearer arm gives the distance of 7.
  EXPECT_NEAR(hits[2].distance, 7.f, 1e-4f);
}

TEST_F(PhysicsQueries, RayStartingInsideHitsAtDistanceZeroFacingBack) {
  ShapeId box = Add(BoxGeometry{{2, 2}}, {0, 0}, 0, true);
  ShapeId beyond = Add(BoxGeometry{{1, 1}}, {5, 0});
  // The direction has length 2. The normal still comes out as (-1, 0), the reverse of the ray's
  // unit direction, since there is no surface to take one from.
  auto hit = world.RayCast({0.5f, 0.2f}, {2, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, box);
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->fraction, 0);
  EXPECT_EQ(hit->point, (Vec2{0.5f, 0.2f}));
  EXPECT_EQ(hit->normal, (Vec2{-1, 0}));

  auto all = world.RayCastAll({0.5f, 0.2f}, {1, 0}, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].shape, box);
  EXPECT_EQ(all[1].shape, beyond);
  // A ray of length 0 only sees what it starts in.
  EXPECT_TRUE(world.RayCast({0, 0}, {1, 0}, 0));
  EXPECT_FALSE(world.RayCast({3, 0}, {1, 0}, 0));
}

// A zero direction, a negative or NaN length and an infinite origin give no hit, and they do not
// throw.
TEST_F(PhysicsQueries, UnusableRaysHitNothing) {
  Add(BoxGeometry{{1, 1}}, {0, 0});
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(world.RayCast({-5, 0}, {0, 0}, 10));
  EXPECT_FALSE(world.RayCast({-5, 0}, {1, 0}, -1));
  EXPECT_FALSE(world.RayCast({-5, 0}, {1, 0}, std::nanf("")));
  EXPECT_FALSE(world.RayCast({inf, 0}, {1, 0}, 10));
  auto hit = world.RayCast({-5, 0}, {1, 0}, inf);  // infinite rays are cut to a long finite one
  ASSERT_TRUE(hit);
  // The box's left side is at -0.5, so 4.5 from the start. The tolerance is ten times wider than
  // elsewhere because the ray is so long.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

// Sizes are worked out in order: the box's own angle and offset first, then the owner's scale,
// rotation and position.
TEST_F(PhysicsQueries, RotatedScaledAndMirroredShapesAreHitWhereTheyAre) {
  ShapeDef2D d;
  d.geometry = BoxGeometry{{2, 1}, {1, 0}, 90};  // local: 1 wide, 2 tall, centred at x = 1
  // The offset 1 becomes 1 * -2 = -2, so the centre is at 10 - 2 = 8. The width 1 doubles to 2,
  // giving x from 7 to 9; the height stays 2.
  d.transform = {{10, 0}, 0, {-2, 1}};          // mirrored and doubled: centred at x = 8, 2 wide
  ShapeId id = world.AddShape(d);
  auto hit = world.RayCast({0, 0}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->shape, id);
  EXPECT_NEAR(hit->point.x, 7, 1e-4f);
  Rect r = world.GetBounds(id);
  EXPECT_NEAR(r.x, 7, 1e-4f);
  EXPECT_NEAR(r.w, 2, 1e-4f);
  EXPECT_NEAR(r.y, -1, 1e-4f);
  EXPECT_NEAR(r.h, 2, 1e-4f);

  // The owner's turn carries the offset (1, 0) to (0, 1), so the centre is (10, 1). The angles add
  // up to 180, so the box covers y from 0.5 to 1.5 and a ray along y = 0 passes below it.
  world.SetTransform(id, {{10, 0}, 90, {1, 1}});  // rotating the owner turns the box flat: 2 wide, 1 tall
  r = world.GetBounds(id);
  EXPECT_NEAR(r.x, 9, 1e-4f);
  EXPECT_NEAR(r.w, 2, 1e-4f);
  EXPECT_NEAR(r.y, 0.5f, 1e-4f);
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 20));

  // A zero scale is accepted without an error; the shape keeps its id but has empty bounds.
  world.SetTransform(id, {{10, 0}, 0, {0, 1}});  // squashed flat: nothing left to hit
  EXPECT_FALSE(world.RayCast({0, 0}, {1, 0}, 20));
  EXPECT_EQ(world.GetBounds(id), Rect{});
}

// A chain is a line without a solid side, so its normal is turned towards whichever side the ray
// comes from.
TEST_F(PhysicsQueries, EdgeChainsAreHitFromBothSidesAndHaveNoInside) {
  ShapeId line = Add(EdgeChainGeometry{{{-1, 0}, {0, 0}, {1, 1}}}, {0, 0});
  auto down = world.RayCast({-0.5f, 1}, {0, -1}, 5);
  auto up = world.RayCast({-0.5f, -1}, {0, 1}, 5);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(down->shape, line);
  EXPECT_NEAR(down->normal.y, 1, 1e-4f);
  EXPECT_NEAR(up->normal.y, -1, 1e-4f);

  // The final true joins the last point back to the first. The loop is a hollow square from x = 10
  // to 12.
  ShapeId loop = Add(EdgeChainGeometry{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true}, {10, 0});
  auto fromInside = world.RayCast({11, 1}, {1, 0}, 5);
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->shape, loop);
  EXPECT_NEAR(fromInside->distance, 1, 1e-4f);  // the loop's edge, not distance 0
  auto closing = world.RayCast({9, 1}, {1, 0}, 5);  // the closing edge from (0,2) to (0,0)
  ASSERT_TRUE(closing);
  EXPECT_NEAR(closing->distance, 1, 1e-4f);
  EXPECT_TRUE(world.OverlapPointAll({11, 1}).empty());
  // The small box is centred on the closing edge, so an overlap that left this edge out would
  // miss.
  EXPECT_EQ(world.OverlapBox({10, 1}, {0.5f, 0.5f}, 0), loop);
}

// The square a covers -1 to 1, the circle b covers x from 0.5 to 2.5, and the L-shaped l starts at
// x = 5. The queries run while the table is being built, so the shapes must be added before it.
TEST_F(PhysicsQueries, OverlapQueriesHonourMasksAndListEachShapeOnce) {
  ShapeId a = Add(BoxGeometry{{2, 2}}, {0, 0}, 8);
  ShapeId b = Add(CircleGeometry{1}, {1.5f, 0}, 9, true);
  ShapeId l = Add(PolygonGeometry{{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}, {5, 0}, 8);
  struct Case {
    const char* what;
    std::vector<ShapeId> got, want;
  } cases[] = {
      {"point in both", world.OverlapPointAll({0.8f, 0}), {a, b}},
      {"point, mask 9", world.OverlapPointAll({0.8f, 0}, Bit(9)), {b}},
      {"point in the L's notch", world.OverlapPointAll({7, 2}), {}},
      {"point in the L", world.OverlapPointAll({5.5f, 2.5f}), {l}},
      {"box across all", world.OverlapBoxAll({3, 0.5f}, {6, 1}, 0), {a, b, l}},
      {"rotated box misses", world.OverlapBoxAll({7, 2}, {0.5f, 0.5f}, 45), {}},
      {"touching counts", world.OverlapBoxAll({-1.5f, 0}, {1, 1}, 0), {a}},
      {"circle", world.OverlapCircleAll({2.6f, 0}, 0.3f), {b}},
      {"area, corners in any order", world.OverlapAreaAll({6, 2}, {4, 0.5f}), {l}},
      {"area, flat", world.OverlapAreaAll({-5, 0}, {-0.5f, 0}), {a}},
      {"empty box", world.OverlapBoxAll({0, 0}, {0, 1}, 0), {}},
  };
  // Lists are compared in order, so shapes are expected in the order they were added. For the
  // circle case, 2.6 - 0.3 = 2.3 reaches into b, which ends at 2.5, but not to a.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(world.OverlapPoint({0.8f, 0}), a);
  EXPECT_FALSE(world.OverlapCircle({20, 20}, 1).IsValid());
}

// The single-answer area query and the gathered-region queries take shortcuts
// (no list, no tree walk per ray); over a crowd of mixed shapes on two layers,
// some moved and some removed so slots are reused, they must answer exactly as
// the plain lists do.
TEST_F(PhysicsQueries, ShortcutQueriesAnswerAsThePlainOnes) {
  std::uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(seed >> 8) / float(1u << 24);
  };
  std::vector<ShapeId> ids;
  for (int i = 0; i < 120; ++i) {
    const Vec2 at{next(0, 30), next(0, 10)};
    const int layer = i % 3 == 0 ? 9 : 8;
    ids.push_back(i % 4 == 0 ? Add(CircleGeometry{next(0.2f, 1)}, at, layer, i % 2 == 0)
                             : Add(BoxGeometry{{next(0.3f, 2), next(0.3f, 2)}}, at, layer));
  }
  for (int i = 0; i < 120; i += 7) world.RemoveShape(ids[std::size_t(i)]);
  for (int i = 0; i < 10; ++i) Add(BoxGeometry{{1, 1}}, {next(0, 30), next(0, 10)});  // reused slots
  for (int i = 1; i < 120; i += 5) world.SetTransform(ids[std::size_t(i)], Transform2D{{next(0, 30), next(0, 10)}, 30, {1, 1}});
  for (std::uint32_t mask : {~0u, Bit(8), Bit(9)}) {
    for (int q = 0; q < 200; ++q) {
      const Vec2 a{next(-1, 31), next(-1, 11)}, b{a.x + next(-3, 3), a.y + next(-3, 3)};
      const std::vector<ShapeId> all = world.OverlapAreaAll(a, b, mask);
      EXPECT_EQ(world.OverlapArea(a, b, mask), all.empty() ? ShapeId{} : all.front()) << q;

      ShapeRegion2D region;
      world.GatherRegion({a.x - 4, a.y - 4}, {a.x + 4, a.y + 4}, mask, region);
      EXPECT_EQ(world.OverlapArea(region, a, b), world.OverlapArea(a, b, mask)) << q;
      const Vec2 dir{next(-1, 1), next(-1, 1)};
      const float length = next(0, 5);
      const auto plain = world.RayCast(a, dir, length, mask), gathered = world.RayCast(region, a, dir, length);
      ASSERT_EQ(plain.has_value(), gathered.has_value()) << q;
      if (plain) {
        EXPECT_EQ(plain->shape, gathered->shape) << q;
        EXPECT_EQ(plain->distance, gathered->distance) << q;
        EXPECT_EQ(plain->normal.x, gathered->normal.x) << q;
        EXPECT_EQ(plain->normal.y, gathered->normal.y) << q;
      }
    }
  }
}

TEST_F(PhysicsQueries, DisabledAndRemovedShapesAreNotFound) {
  ShapeId a = Add(BoxGeometry{}, {0, 0});
  world.SetEnabled(a, false);
  EXPECT_FALSE(world.RayCast({-2, 0}, {1, 0}, 5));
  EXPECT_TRUE(world.OverlapPointAll({0, 0}).empty());
  world.SetEnabled(a, true);
  EXPECT_TRUE(world.RayCast({-2, 0}, {1, 0}, 5));
  world.RemoveShape(a);
  EXPECT_FALSE(world.IsValid(a));
  EXPECT_FALSE(world.RayCast({-2, 0}, {1, 0}, 5));
  ShapeId b = Add(BoxGeometry{}, {0, 0});  // may reuse the slot, never the id
  EXPECT_NE(a, b);
  // If b took over a's slot, an edit through the old id could hit b by mistake; b being enabled
  // and still counted rules that out.
  world.SetEnabled(a, false);  // stale ids change nothing
  world.RemoveShape(a);
  EXPECT_TRUE(world.IsEnabled(b));
  EXPECT_EQ(world.ShapeCount(), 1u);
}

// A rejected call must leave the world as it was, so one good shape is kept and tested at the end.
TEST_F(PhysicsQueries, BadShapesAreRejectedAndChangeNothing) {
  ShapeId kept = Add(BoxGeometry{}, {0, 0});
  struct Case {
    const char* what;
    Geometry2D geometry;
  } cases[] = {
      {"zero box", BoxGeometry{{0, 1}}},
      {"negative radius", CircleGeometry{-1}},
      {"bow tie", PolygonGeometry{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}},
      {"one-point chain", EdgeChainGeometry{{{1, 1}, {1, 1}}}},
      {"two-point loop", EdgeChainGeometry{{{0, 0}, {1, 1}}, true}},
  };
  // Both ways in are tried with each geometry. The one-point chain has two equal points, which
  // leave no segment, and a closed loop needs more than two points.
  for (const Case& c : cases) {
    ShapeDef2D d;
    d.geometry = c.geometry;
    EXPECT_THROW(world.AddShape(d), std::invalid_argument) << c.what;
    EXPECT_THROW(world.SetGeometry(kept, c.geometry), std::invalid_argument) << c.what;
  }
  ShapeDef2D badLayer;
  // One past the highest layer, 31; the check below takes the value just under the lowest.
  badLayer.layer = 32;
  EXPECT_THROW(world.AddShape(badLayer), std::invalid_argument);
  EXPECT_THROW(world.SetLayer(kept, -1), std::invalid_argument);
  EXPECT_EQ(world.ShapeCount(), 1u);
  EXPECT_EQ(world.OverlapPoint({0.4f, 0.4f}), kept);  // still the unit box
  EXPECT_FALSE(world.OverlapPoint({0.6f, 0}).IsValid());
}

}  // namespace
}  // namespace tr
