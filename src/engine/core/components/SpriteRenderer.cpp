/*
 * Registers the sprite's fields for reflection and computes the world box it covers from its atlas
 * frame and transform.
 */
#include "engine/core/components/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/Transform.h"

namespace tr {

void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& f) {
  TR_FIELD(f, sprite);
  TR_FIELD(f, color);
  TR_FIELD(f, sortingOrder);
  TR_FIELD(f, flipX);
  TR_FIELD(f, flipY);
}

Rect SpriteRenderer::bounds() const {
  const Vec3 at = transform().position();
  const SpriteFrame* frame = sprite.empty() ? nullptr : scene().engine().sprites().Find(sprite);
  if (!frame || frame->pixelsPerUnit <= 0) return Rect{at.x, at.y, 0, 0};
  const Vec2 size = frame->worldSize();
  // Corners are measured from the pivot: a 2 by 1 frame with its pivot at (0.5, 0.5) runs from
  // (-1, -0.5) to (1, 0.5). Flipping negates them, so the sprite mirrors about its pivot, not its
  // centre.
  const float x0 = -frame->pivot.x * size.x, y0 = -frame->pivot.y * size.y;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (float lx : {x0, x0 + size.x})
    for (float ly : {y0, y0 + size.y}) {
      const Vec3 p = transform().TransformPoint(Vec3(flipX ? -lx : lx, flipY ? -ly : ly, 0));
      // The first corner seeds all four limits; starting from the zeros would stretch the box to
      // the world origin. A rotated sprite gets the upright box around its turned corners.
      minX = first ? p.x : std::min(minX, p.x);
      maxX = first ? p.x : std::max(maxX, p.x);
      minY = first ? p.y : std::min(minY, p.y);
      maxY = first ? p.y : std::max(maxY, p.y);
      first = false;
    }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace tr
