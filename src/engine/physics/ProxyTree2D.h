#pragma once
// Internal to the physics folder: the broad phase of one collision layer, a
// bounding-box tree over the shapes' fattened bounds.
//
// A level start adds thousands of shapes before the first question is asked,
// so new and moved proxies wait in a list and are placed at the next walk:
// many at once are built into a fresh tree by splitting them in halves (far
// cheaper than inserting them one by one, and a better tree), a few are
// inserted where they cost the least. Bounds are fattened as Box2D's tree does
// (a margin, stretched along a move), so a body that moves a little keeps its
// place. Walks visit exactly the proxies whose fat bounds pass the tests; only
// the order of the visits depends on the tree's layout.
#include <box2d/b2_collision.h>
#include <box2d/b2_growable_stack.h>

#include <cstdint>
#include <vector>

namespace tr {

class ProxyTree2D {
 public:
  // Proxy ids are small integers, reused after DestroyProxy.
  int32 CreateProxy(const b2AABB& aabb);
  void DestroyProxy(int32 proxy);
  // Moves the proxy to tight bounds aabb, displaced by `displacement` since
  // the last move; false when its fat bounds still fit (nothing changed).
  bool MoveProxy(int32 proxy, const b2AABB& aabb, const b2Vec2& displacement);
  const b2AABB& GetFatAABB(int32 proxy) const { return nodes_[std::size_t(proxy)].aabb; }
  int ProxyCount() const { return leafCount_; }
  // Height of the placed tree (0 for one proxy, -1 for none); places waiting proxies first.
  int Height() const;

  // cb->QueryCallback(proxy) for every proxy whose fat bounds overlap aabb;
  // returning false stops the walk.
  template <typename T>
  void Query(T* cb, const b2AABB& aabb) const;
  // cb->RayCastCallback(input, proxy) for proxies whose fat bounds the
  // segment p1..p1 + maxFraction (p2 - p1) may cross: returning 0 stops, a
  // positive value shortens the segment to it, a negative one goes on.
  template <typename T>
  void RayCast(T* cb, const b2RayCastInput& input) const;

 private:
  static constexpr int32 kNull = -1;
  struct Node {
    b2AABB aabb;           // a leaf's fat bounds, a branch's union of its children's
    int32 parent = kNull;  // the next free node while free
    int32 child1 = kNull, child2 = kNull;
    int32 height = 0;      // leaf 0
    int32 waiting = -1;    // a leaf's index in waiting_, -1 once placed
    bool IsLeaf() const { return child1 == kNull; }
  };

  int32 Allocate() const;
  void Free(int32 node) const;
  // Puts the waiting leaves into the tree; inline, as every walk asks.
  void Place() const {
    if (!waiting_.empty()) PlaceWaiting();
  }
  void PlaceWaiting() const;
  // Depth first over the nodes `meets` accepts, children tested before they are stacked;
  // `leaf(id)` returns false to stop. With kRetest a stacked node is tested again when
  // its turn comes, for a walk whose test narrows as it goes (a ray cut by its hits).
  template <bool kRetest, typename Meets, typename Leaf>
  void Walk(Meets meets, Leaf leaf) const;
  void Rebuild() const;
  int32 Build(int32* begin, int32* end) const;
  void InsertLeaf(int32 leaf) const;
  void RemoveLeaf(int32 leaf) const;
  void Refit(int32 node) const;  // bounds and heights from node up to the root
  void Wait(int32 leaf);

  // Placing waiting leaves changes how the tree is laid out, never what it
  // holds, so the const walks may do it.
  mutable std::vector<Node> nodes_;
  mutable int32 root_ = kNull;
  mutable int32 free_ = kNull;
  mutable std::vector<int32> waiting_;
  mutable std::vector<int32> scratch_;  // the leaves of a rebuild
  int leafCount_ = 0;
};

// Children are tested before they are stacked and the walk goes straight on into
// the second one: the contact search walks hundreds of times a step. Depth first,
// the second child's subtree before the first. A query's box never changes, so its
// stacked nodes need no second test.
template <bool kRetest, typename Meets, typename Leaf>
void ProxyTree2D::Walk(Meets meets, Leaf leaf) const {
  if (root_ == kNull || !meets(nodes_[std::size_t(root_)].aabb)) return;
  b2GrowableStack<int32, 256> stack;
  int32 id = root_;
  for (;;) {
    const Node& node = nodes_[std::size_t(id)];
    if (node.IsLeaf()) {
      if (!leaf(id)) return;
    } else {
      const bool in1 = meets(nodes_[std::size_t(node.child1)].aabb);
      const bool in2 = meets(nodes_[std::size_t(node.child2)].aabb);
      if (in2) {
        if (in1) stack.Push(node.child1);
        id = node.child2;
        continue;
      }
      if (in1) {
        id = node.child1;
        continue;
      }
    }
    do {
      if (stack.GetCount() == 0) return;
      id = stack.Pop();
    } while (kRetest && !meets(nodes_[std::size_t(id)].aabb));
  }
}

template <typename T>
void ProxyTree2D::Query(T* cb, const b2AABB& aabb) const {
  Place();
  Walk<false>([&](const b2AABB& box) { return b2TestOverlap(box, aabb); },
              [&](int32 id) { return cb->QueryCallback(id); });
}

template <typename T>
void ProxyTree2D::RayCast(T* cb, const b2RayCastInput& input) const {
  const b2Vec2 p1 = input.p1, p2 = input.p2;
  b2Vec2 r = p2 - p1;
  r.Normalize();
  // v is perpendicular to the segment: a box wholly on one side of its line is missed.
  const b2Vec2 v = b2Cross(1.0f, r);
  const b2Vec2 absV = b2Abs(v);
  float maxFraction = input.maxFraction;
  b2AABB segment;
  auto cut = [&] {
    const b2Vec2 t = p1 + maxFraction * (p2 - p1);
    segment.lowerBound = b2Min(p1, t);
    segment.upperBound = b2Max(p1, t);
  };
  cut();
  auto crosses = [&](const b2AABB& box) {
    if (!b2TestOverlap(box, segment)) return false;
    const b2Vec2 c = box.GetCenter(), h = box.GetExtents();
    return !(b2Abs(b2Dot(v, p1 - c)) - b2Dot(absV, h) > 0.0f);
  };
  // A callback only ever shortens the segment, so a child missed now is missed
  // later too; one that waits on the stack is tested again when its turn comes.
  Place();
  Walk<true>(crosses, [&](int32 id) {
    const float value = cb->RayCastCallback(b2RayCastInput{input.p1, input.p2, maxFraction}, id);
    if (value == 0.0f) return false;
    if (value > 0.0f) {
      maxFraction = value;
      cut();
    }
    return true;
  });
}

}  // namespace tr
