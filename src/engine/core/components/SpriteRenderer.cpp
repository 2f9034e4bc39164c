#include "engine/core/components/SpriteRenderer.h"

#include "engine/core/Reflection.h"

namespace tr {

void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& f) {
  f.Add("sprite", &SpriteRenderer::sprite);
  f.Add("color", &SpriteRenderer::color);
  f.Add("sortingOrder", &SpriteRenderer::sortingOrder);
  f.Add("flipX", &SpriteRenderer::flipX);
  f.Add("flipY", &SpriteRenderer::flipY);
}

}  // namespace tr
