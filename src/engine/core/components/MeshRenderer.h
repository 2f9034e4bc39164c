#pragma once
// A textured triangle mesh in the object's local space, drawn in one call (the map loader
// builds one per tile layer and texture). Drawing is the render system's.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {

class MeshRenderer : public Behaviour {
 public:
  std::string texture;          // path inside textureRoot, empty: vertex colours only
  // The folder `texture` is read under: empty for the game's asset folder, else the resource
  // folder of a map given from outside (its project's folder). Set only by the code that built
  // the mesh, never from scene data, so a scene cannot widen what the renderer may read.
  std::string textureRoot;
  std::vector<Vec3> vertices;   // local space, world units
  std::vector<Vec2> uv;         // per vertex, 0..1, v down from the image's top
  std::vector<Color> colors;    // per vertex; empty is all white
  std::vector<int> indices;     // triangle list
  int sortingOrder = 0;
  Color color{};                // tint of the whole mesh

  static void DeclareFields(FieldList<MeshRenderer>& f);

  // Vertices and indices agree (every index in range, a multiple of 3, uv/colors empty or one per vertex).
  bool IsValid() const;
};

}  // namespace tr
