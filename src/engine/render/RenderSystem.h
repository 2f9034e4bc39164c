#pragma once
// Draws the scene each frame through the engine's Renderer: the main camera's view
// (orthographic, world units to view pixels), then sprites and meshes in sortingOrder,
// then the UI, then the touch controls when they are shown.
//
// Everything in the world layer, the camera too, is drawn at its drawn position
// (Transform::drawnPosition): what moved in the last physics step is blended between that
// step's start and end by how far the frame has got into the next one. The UI is not.
//
// Order of the world layer: sortingOrder, then depth (larger z, farther away, first),
// then meshes before sprites, then scene order. Consecutive sprites of one texture go out
// as one draw call; a mesh (a tile layer) is always one call. Sprites wholly outside the
// view are skipped, and so are the triangles of a mesh outside it.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/platform/Renderer.h"

namespace tr {

struct TouchControl;
class SpriteRenderer;
class MeshRenderer;

struct RenderStats {
  int sprites = 0;        // drawn
  int culledSprites = 0;  // outside the view
  int meshes = 0;
  int drawCalls = 0;      // as the renderer counted them, UI included
};

class RenderSystem : public SceneSystem {
 public:
  // One whole frame: BeginFrame … EndFrame. `touchControls` is drawn over the HUD when given.
  void Draw(Renderer& renderer, const std::vector<TouchControl>* touchControls = nullptr);
  const RenderStats& LastFrame() const { return stats_; }

 private:
  struct Item;
  struct Projection {
    Vec2 origin, ex, ey;  // screen = origin + ex * world.x + ey * world.y
    Vec2 operator()(float x, float y) const { return origin + ex * x + ey * y; }
  };
  TextureInfo Texture(Renderer& r, const std::string& path);
  // The file of a mesh's texture, or empty when its path is refused.
  std::string MeshTextureFile(const MeshRenderer& m);
  void AddSprite(Renderer& r, const SpriteRenderer& s, const Projection& proj);
  void DrawMesh(Renderer& r, const MeshRenderer& m, const Projection& proj);
  void Flush(Renderer& r);

  RenderStats stats_;
  float viewW_ = 0, viewH_ = 0;
  std::unordered_map<std::string, TextureInfo> textures_;  // failures cached too: logged once
  // Files of meshes read under a map's own resource folder, by folder and path; empty when
  // refused (logged once). The check follows links on disk, too slow for every frame.
  std::unordered_map<std::string, std::string> underRoot_;
  std::unordered_set<uint64_t> badMeshesReported_;
  // The sprite batch being gathered.
  TextureId batchTexture_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tr
