#include "engine/core/components/SpriteRenderer.h"

#include "engine/core/Reflection.h"

namespace tr {

void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& f) {
  TR_FIELD(f, sprite);
  TR_FIELD(f, color);
  TR_FIELD(f, sortingOrder);
  TR_FIELD(f, flipX);
  TR_FIELD(f, flipY);
}

}  // namespace tr
