#include "engine/physics/ProxyTree2D.h"

#include <algorithm>
#include <cmath>

namespace tr {

namespace {

b2AABB Union(const b2AABB& a, const b2AABB& b) {
  b2AABB u;
  u.Combine(a, b);
  return u;
}

// A tree of n leaves placed one by one may grow taller than one built in
// halves; past this height it is built afresh.
int MaxHeight(int leaves) {
  int log2 = 0;
  while ((1 << log2) < leaves && log2 < 30) ++log2;
  return 2 * log2 + 4;
}

}  // namespace

int32 ProxyTree2D::Allocate() const {
  if (free_ == kNull) {
    nodes_.emplace_back();
    return int32(nodes_.size() - 1);
  }
  const int32 id = free_;
  free_ = nodes_[std::size_t(id)].parent;
  nodes_[std::size_t(id)] = Node{};
  return id;
}

void ProxyTree2D::Free(int32 node) const {
  Node& n = nodes_[std::size_t(node)];
  n.parent = free_;
  n.height = -1;
  free_ = node;
}

int32 ProxyTree2D::CreateProxy(const b2AABB& aabb) {
  const int32 id = Allocate();
  const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
  nodes_[std::size_t(id)].aabb = {aabb.lowerBound - r, aabb.upperBound + r};
  ++leafCount_;
  Wait(id);
  return id;
}

void ProxyTree2D::Wait(int32 leaf) {
  Node& n = nodes_[std::size_t(leaf)];
  if (n.waiting >= 0) return;
  n.waiting = int32(waiting_.size());
  waiting_.push_back(leaf);
}

void ProxyTree2D::DestroyProxy(int32 proxy) {
  Node& n = nodes_[std::size_t(proxy)];
  if (n.waiting >= 0) {
    const int32 last = waiting_.back();
    waiting_[std::size_t(n.waiting)] = last;
    nodes_[std::size_t(last)].waiting = n.waiting;
    waiting_.pop_back();
  } else {
    RemoveLeaf(proxy);
  }
  --leafCount_;
  Free(proxy);
}

bool ProxyTree2D::MoveProxy(int32 proxy, const b2AABB& aabb, const b2Vec2& displacement) {
  Node& n = nodes_[std::size_t(proxy)];
  const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
  b2AABB fat{aabb.lowerBound - r, aabb.upperBound + r};
  // Stretched along the move, so a body going on the same way keeps its place a while.
  const b2Vec2 d = b2_aabbMultiplier * displacement;
  (d.x < 0.0f ? fat.lowerBound.x : fat.upperBound.x) += d.x;
  (d.y < 0.0f ? fat.lowerBound.y : fat.upperBound.y) += d.y;
  if (n.aabb.Contains(aabb)) {
    // Still inside; but a box left far larger than the shape would be found too often.
    const b2AABB huge{fat.lowerBound - 4.0f * r, fat.upperBound + 4.0f * r};
    if (huge.Contains(n.aabb)) return false;
  }
  if (n.waiting < 0) RemoveLeaf(proxy);
  nodes_[std::size_t(proxy)].aabb = fat;
  Wait(proxy);
  return true;
}

int ProxyTree2D::Height() const {
  Place();
  return root_ == kNull ? -1 : nodes_[std::size_t(root_)].height;
}

void ProxyTree2D::PlaceWaiting() const {
  const int placed = leafCount_ - int(waiting_.size());
  // Many at once (a level starting): one fresh tree for all.
  if (int(waiting_.size()) * 2 > placed) {
    Rebuild();
    return;
  }
  for (int32 leaf : waiting_) {
    nodes_[std::size_t(leaf)].waiting = -1;
    InsertLeaf(leaf);
  }
  waiting_.clear();
  if (nodes_[std::size_t(root_)].height > MaxHeight(leafCount_)) Rebuild();
}

void ProxyTree2D::Rebuild() const {
  // Every leaf, waiting or placed; the branches go back to the free list.
  scratch_.clear();
  scratch_.reserve(std::size_t(leafCount_));
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& n = nodes_[i];
    if (n.height < 0) continue;  // free
    if (n.IsLeaf()) {
      n.waiting = -1;
      scratch_.push_back(int32(i));
    } else {
      Free(int32(i));
    }
  }
  waiting_.clear();
  nodes_.reserve(2 * scratch_.size());
  root_ = scratch_.empty() ? kNull : Build(scratch_.data(), scratch_.data() + scratch_.size());
  if (root_ != kNull) nodes_[std::size_t(root_)].parent = kNull;
}

// Splits the leaves at the median of their centres along the longer side of
// the centres' bounds; the halves become the two children.
int32 ProxyTree2D::Build(int32* begin, int32* end) const {
  if (end - begin == 1) return *begin;
  auto center = [&](int32 id) { return nodes_[std::size_t(id)].aabb.GetCenter(); };
  b2Vec2 lo = center(*begin), hi = lo;
  for (const int32* p = begin + 1; p != end; ++p) {
    const b2Vec2 c = center(*p);
    lo = b2Min(lo, c);
    hi = b2Max(hi, c);
  }
  const bool alongX = hi.x - lo.x >= hi.y - lo.y;
  int32* mid = begin + (end - begin) / 2;
  std::nth_element(begin, mid, end, [&](int32 a, int32 b) {
    const b2Vec2 ca = center(a), cb = center(b);
    const float ka = alongX ? ca.x : ca.y, kb = alongX ? cb.x : cb.y;
    return ka != kb ? ka < kb : a < b;
  });
  const int32 child1 = Build(begin, mid);
  const int32 child2 = Build(mid, end);
  const int32 id = Allocate();
  Node& n = nodes_[std::size_t(id)];
  n.child1 = child1;
  n.child2 = child2;
  n.aabb = Union(nodes_[std::size_t(child1)].aabb, nodes_[std::size_t(child2)].aabb);
  n.height = 1 + std::max(nodes_[std::size_t(child1)].height, nodes_[std::size_t(child2)].height);
  nodes_[std::size_t(child1)].parent = id;
  nodes_[std::size_t(child2)].parent = id;
  return id;
}

// Walks down to the sibling that grows the tree's total perimeter the least.
void ProxyTree2D::InsertLeaf(int32 leaf) const {
  if (root_ == kNull) {
    root_ = leaf;
    nodes_[std::size_t(leaf)].parent = kNull;
    return;
  }
  const b2AABB box = nodes_[std::size_t(leaf)].aabb;
  int32 index = root_;
  while (!nodes_[std::size_t(index)].IsLeaf()) {
    const Node& n = nodes_[std::size_t(index)];
    const float area = n.aabb.GetPerimeter();
    const float combined = Union(n.aabb, box).GetPerimeter();
    const float cost = 2.0f * combined;  // a new parent here
    const float inheritance = 2.0f * (combined - area);  // what going lower adds above
    auto descend = [&](int32 child) {
      const Node& c = nodes_[std::size_t(child)];
      const float grown = Union(box, c.aabb).GetPerimeter();
      return (c.IsLeaf() ? grown : grown - c.aabb.GetPerimeter()) + inheritance;
    };
    const float cost1 = descend(n.child1), cost2 = descend(n.child2);
    if (cost < cost1 && cost < cost2) break;
    index = cost1 < cost2 ? n.child1 : n.child2;
  }
  const int32 sibling = index;
  const int32 oldParent = nodes_[std::size_t(sibling)].parent;
  const int32 parent = Allocate();
  Node& p = nodes_[std::size_t(parent)];
  p.parent = oldParent;
  p.child1 = sibling;
  p.child2 = leaf;
  if (oldParent == kNull) {
    root_ = parent;
  } else {
    Node& op = nodes_[std::size_t(oldParent)];
    (op.child1 == sibling ? op.child1 : op.child2) = parent;
  }
  nodes_[std::size_t(sibling)].parent = parent;
  nodes_[std::size_t(leaf)].parent = parent;
  Refit(parent);
}

void ProxyTree2D::RemoveLeaf(int32 leaf) const {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  const int32 parent = nodes_[std::size_t(leaf)].parent;
  const Node& p = nodes_[std::size_t(parent)];
  const int32 grandParent = p.parent;
  const int32 sibling = p.child1 == leaf ? p.child2 : p.child1;
  nodes_[std::size_t(sibling)].parent = grandParent;
  Free(parent);
  if (grandParent == kNull) {
    root_ = sibling;
    return;
  }
  Node& g = nodes_[std::size_t(grandParent)];
  (g.child1 == parent ? g.child1 : g.child2) = sibling;
  Refit(grandParent);
}

void ProxyTree2D::Refit(int32 node) const {
  for (int32 i = node; i != kNull; i = nodes_[std::size_t(i)].parent) {
    Node& n = nodes_[std::size_t(i)];
    const Node& a = nodes_[std::size_t(n.child1)];
    const Node& b = nodes_[std::size_t(n.child2)];
    n.aabb = Union(a.aabb, b.aabb);
    n.height = 1 + std::max(a.height, b.height);
  }
}

}  // namespace tr
