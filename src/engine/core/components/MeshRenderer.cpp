/*
 * Registers the mesh's fields for reflection and checks that its arrays fit together.
 */
#include "engine/core/components/MeshRenderer.h"

#include "engine/core/Reflection.h"

namespace tr {

void MeshRenderer::DeclareFields(FieldList<MeshRenderer>& f) {
  TR_FIELD(f, texture);
  TR_FIELD(f, vertices);
  TR_FIELD(f, uv);
  TR_FIELD(f, colors);
  TR_FIELD(f, indices);
  TR_FIELD(f, sortingOrder);
  TR_FIELD(f, color);
}

// An empty mesh passes. With 4 vertices, the indices 0,1,2,0,2,3 pass, but an index of 4 or a uv
// list of 3 fails.
bool MeshRenderer::IsValid() const {
  if (indices.size() % 3 != 0) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  return true;
}

}  // namespace tr
