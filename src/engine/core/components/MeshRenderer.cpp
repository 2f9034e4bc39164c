#include "engine/core/components/MeshRenderer.h"

#include "engine/core/Reflection.h"

namespace tr {

void MeshRenderer::DeclareFields(FieldList<MeshRenderer>& f) {
  f.Add("texture", &MeshRenderer::texture);
  f.Add("vertices", &MeshRenderer::vertices);
  f.Add("uv", &MeshRenderer::uv);
  f.Add("colors", &MeshRenderer::colors);
  f.Add("indices", &MeshRenderer::indices);
  f.Add("sortingOrder", &MeshRenderer::sortingOrder);
  f.Add("color", &MeshRenderer::color);
}

bool MeshRenderer::IsValid() const {
  if (indices.size() % 3 != 0) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  return true;
}

}  // namespace tr
