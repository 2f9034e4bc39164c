#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "engine/physics/ProxyTree2D.h"

namespace tr {
namespace {

b2AABB Box(float x, float y, float w, float h) { return {b2Vec2(x, y), b2Vec2(x + w, y + h)}; }

struct Collect {
  std::set<int32> found;
  bool QueryCallback(int32 p) { return found.insert(p).second; }
  float RayCastCallback(const b2RayCastInput&, int32 p) {
    found.insert(p);
    return -1;
  }
};

// What a walk must visit: every proxy whose fat bounds pass the test, checked one by one.
std::set<int32> Overlapping(const ProxyTree2D& tree, const std::map<int32, b2AABB>& live, const b2AABB& box) {
  std::set<int32> out;
  for (const auto& [p, tight] : live)
    if (b2TestOverlap(tree.GetFatAABB(p), box)) out.insert(p);
  return out;
}

std::set<int32> Crossed(const ProxyTree2D& tree, const std::map<int32, b2AABB>& live, b2Vec2 p1, b2Vec2 p2) {
  b2Vec2 r = p2 - p1;
  r.Normalize();
  const b2Vec2 v = b2Cross(1.0f, r);
  const b2AABB segment{b2Min(p1, p2), b2Max(p1, p2)};
  std::set<int32> out;
  for (const auto& [p, tight] : live) {
    const b2AABB& fat = tree.GetFatAABB(p);
    if (!b2TestOverlap(fat, segment)) continue;
    if (b2Abs(b2Dot(v, p1 - fat.GetCenter())) - b2Dot(b2Abs(v), fat.GetExtents()) > 0.0f) continue;
    out.insert(p);
  }
  return out;
}

// Proxies added in bulk and one by one, moved a little and far, removed and
// added again: every query and ray walk meets exactly the proxies whose fat
// bounds it touches, and each fat box holds its proxy's last bounds.
TEST(ProxyTree2D, WalksMeetExactlyTheProxiesTheyTouchThroughAddsMovesAndRemovals) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 400), y(0, 40), size(0.2f, 4), step(-0.5f, 0.5f);
  ProxyTree2D tree;
  std::map<int32, b2AABB> live;
  auto check = [&](int round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (int q = 0; q < 20; ++q) {
      const b2AABB box = Box(x(rng), y(rng), 3 * size(rng), 3 * size(rng));
      Collect c;
      tree.Query(&c, box);
      ASSERT_EQ(c.found, Overlapping(tree, live, box));
      const b2Vec2 p1(x(rng), y(rng)), p2(p1.x + 20 * step(rng), p1.y + 20 * step(rng));
      Collect rays;
      tree.RayCast(&rays, b2RayCastInput{p1, p2, 1.0f});
      ASSERT_EQ(rays.found, Crossed(tree, live, p1, p2));
    }
    for (const auto& [p, tight] : live) ASSERT_TRUE(tree.GetFatAABB(p).Contains(tight));
    ASSERT_EQ(tree.ProxyCount(), int(live.size()));
  };
  for (int i = 0; i < 1500; ++i) {  // a level's worth at once
    const b2AABB b = Box(x(rng), y(rng), size(rng), size(rng));
    live[tree.CreateProxy(b)] = b;
  }
  check(0);
  for (int round = 1; round <= 30; ++round) {
    std::vector<int32> ids;
    for (const auto& entry : live) ids.push_back(entry.first);
    for (int k = 0; k < 40; ++k) {  // small moves, big moves, removals, additions
      const int32 p = ids[rng() % ids.size()];
      if (!live.count(p)) continue;
      switch (rng() % 4) {
        case 0: {
          b2AABB b = live[p];
          const b2Vec2 d(step(rng) * 0.2f, step(rng) * 0.2f);
          b.lowerBound += d;
          b.upperBound += d;
          tree.MoveProxy(p, b, d);
          live[p] = b;
          break;
        }
        case 1: {
          const b2AABB b = Box(x(rng), y(rng), size(rng), size(rng));
          EXPECT_TRUE(tree.MoveProxy(p, b, b.GetCenter() - live[p].GetCenter()));
          live[p] = b;
          break;
        }
        case 2:
          tree.DestroyProxy(p);
          live.erase(p);
          break;
        default: {
          const b2AABB b = Box(x(rng), y(rng), size(rng), size(rng));
          live[tree.CreateProxy(b)] = b;
        }
      }
    }
    check(round);
  }
  for (const auto& entry : live) tree.DestroyProxy(entry.first);
  live.clear();
  check(31);
  EXPECT_EQ(tree.Height(), -1);
}

TEST(ProxyTree2D, SmallMovesKeepTheirPlaceAndFarMovesDoNot) {
  ProxyTree2D tree;
  const int32 p = tree.CreateProxy(Box(0, 0, 1, 1));
  EXPECT_FALSE(tree.MoveProxy(p, Box(0.05f, 0, 1, 1), {0.05f, 0}));
  EXPECT_TRUE(tree.MoveProxy(p, Box(5, 0, 1, 1), {5, 0}));
  EXPECT_TRUE(tree.GetFatAABB(p).Contains(Box(5, 0, 1, 1)));
  Collect c;
  tree.Query(&c, Box(0, 0, 1, 1));
  EXPECT_TRUE(c.found.empty());
}

// A row of shapes added one by one, each after a query (bodies spawned while
// the level runs), must not leave a tree as tall as a list.
TEST(ProxyTree2D, ShapesAddedOneByOneKeepTheTreeShallow) {
  ProxyTree2D tree;
  Collect c;
  tree.CreateProxy(Box(0, 0, 1, 1));
  for (int i = 1; i < 2048; ++i) {
    tree.CreateProxy(Box(float(i) * 1.5f, 0, 1, 1));
    tree.Query(&c, Box(-1, -1, 0.5f, 0.5f));
  }
  EXPECT_LE(tree.Height(), 2 * 11 + 4);
}

}  // namespace
}  // namespace tr
