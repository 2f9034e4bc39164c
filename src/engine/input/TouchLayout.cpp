#include "engine/input/TouchLayout.h"

#include <algorithm>

namespace tr {

namespace {

struct Placement {
  TouchControlKind kind;
  Rect reference;  // in the 1280 x 720 view
  bool rightSide;  // anchored to the lower right corner, else the lower left
};

// Left and Right share an edge so that a thumb rolling from one to the other never
// crosses a dead gap; Down stands apart so a slide along the pad does not press it.
constexpr Placement kPlacements[] = {
    {TouchControlKind::Left, {24, 548, 150, 148}, false},
    {TouchControlKind::Right, {174, 548, 150, 148}, false},
    {TouchControlKind::Down, {344, 596, 100, 100}, false},
    {TouchControlKind::Jump, {1120, 548, 136, 148}, true},
    {TouchControlKind::Run, {968, 580, 128, 116}, true},
    {TouchControlKind::Fire, {1136, 412, 120, 112}, true},
};

// How far a touch may miss a control and still hit it, in reference pixels.
constexpr float kHitMargin = 14;
// A control this close to a view edge catches touches beyond it too (in the black bars
// of a letterboxed phone screen, where a thumb naturally rests).
constexpr float kEdgeReach = 40;
constexpr float kFar = 1e6f;

}  // namespace

std::vector<TouchControl> TouchLayout::Build(Vec2 view) {
  const float scale = std::min(view.x / kReferenceWidth, view.y / kReferenceHeight);
  std::vector<TouchControl> controls;
  for (const Placement& p : kPlacements) {
    Rect r = p.reference;
    Rect s;
    s.w = r.w * scale;
    s.h = r.h * scale;
    s.x = p.rightSide ? view.x - (kReferenceWidth - r.x) * scale : r.x * scale;
    s.y = view.y - (kReferenceHeight - r.y) * scale;

    const float m = kHitMargin * scale;
    Rect hit{s.x - m, s.y - m, s.w + 2 * m, s.h + 2 * m};
    if (!p.rightSide && r.x <= kEdgeReach) {
      hit.x -= kFar;
      hit.w += kFar;
    }
    if (p.rightSide && kReferenceWidth - (r.x + r.w) <= kEdgeReach) hit.w += kFar;
    if (kReferenceHeight - (r.y + r.h) <= kEdgeReach) hit.h += kFar;
    controls.push_back({p.kind, s, hit, false});
  }
  return controls;
}

}  // namespace tr
