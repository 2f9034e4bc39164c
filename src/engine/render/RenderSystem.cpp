#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/ui/UIRenderer.h"

namespace tr {

namespace {
// Clamped before scaling, since 1.2 would become 306 and wrap to 50 in a byte. 0.5 gives 127.5,
// rounded to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool OutsideView(const Vec2* p, int n, float w, float h) {
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, p[i].x);
    maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  return maxX < 0 || maxY < 0 || minX > w || minY > h;
}
// A mesh corner on the nearest pixel corner. Tiles that touch share their corner's world
// position, so one formula from that position puts both sides of the edge on the same pixel
// whatever the view offset or scale. Corners between pixels are not safe: the back ends
// round a quad's start and its size each on their own, and the two tiles of an edge then
// end and begin on different pixels, leaving a line of background between them.
Vec2 OnPixel(Vec2 p) { return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)}; }
}  // namespace

// One entry of the draw list. kind also decides which type renderer is cast back to, so the two
// must agree.
struct RenderSystem::Item {
  int order;
  float z;
  int kind;  // 0 mesh, 1 sprite
  size_t index;
  const Behaviour* renderer;
};

TextureInfo RenderSystem::Texture(Renderer& r, const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  TextureInfo info = r.LoadTexture(path);
  // Stored whatever the load returned, so a path that gave no texture is not loaded again while
  // its entry stays.
  textures_[path] = info;
  return info;
}

std::string RenderSystem::MeshTextureFile(const MeshRenderer& m) {
  if (m.textureRoot.empty()) {
    auto path = scene_->engine().resources().Resolve(m.texture);
    return path ? path->string() : std::string();  // a refused path is logged by Resolve
  }
  std::string key = m.textureRoot;
  key.push_back('\0');
  key += m.texture;
  auto it = underRoot_.find(key);
  if (it == underRoot_.end()) {
    auto path = Resources::ResolveUnder(m.textureRoot, m.texture);
    it = underRoot_.emplace(std::move(key), path ? path->string() : std::string()).first;
  }
  return it->second;
}

// Leaves batchTexture_ as it is, so sprites after a mesh can go on with the same texture. With
// nothing collected it draws nothing.
void RenderSystem::Flush(Renderer& r) {
  if (!vertices_.empty()) {
    r.DrawGeometry(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                   static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void RenderSystem::AddSprite(Renderer& r, const SpriteRenderer& s, const Projection& proj) {
  if (s.sprite.empty()) return;
  const SpriteFrame* frame = scene_->engine().sprites().Find(s.sprite);
  if (!frame || frame->pixelsPerUnit <= 0) return;
  TextureInfo tex = Texture(r, frame->texturePath);
  if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;

  // Size in world units: 32 x 16 pixels at 16 per unit is 2 x 1. A pivot of (0.5, 0.5) then puts
  // the lower left corner at (-1, -0.5), and the object's origin falls on the pivot.
  float w = frame->pixels.w / frame->pixelsPerUnit, h = frame->pixels.h / frame->pixelsPerUnit;
  float x0 = -frame->pivot.x * w, y0 = -frame->pivot.y * h;
  float lx[4] = {x0, x0 + w, x0 + w, x0};
  float ly[4] = {y0 + h, y0 + h, y0, y0};  // top-left, top-right, bottom-right, bottom-left
  float u0 = frame->pixels.x / tex.width, u1 = (frame->pixels.x + frame->pixels.w) / tex.width;
  float v0 = frame->pixels.y / tex.height, v1 = (frame->pixels.y + frame->pixels.h) / tex.height;
  // In the corner order of lx and ly, with v0 on the top edge. A frame 32 pixels wide at x = 32 in
  // a 128-pixel texture spans u from 0.25 to 0.5.
  Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const Transform& t = s.transform();
  const Vec3 drawn = t.drawnOffset();
  Vec2 screen[4];
  for (int i = 0; i < 4; ++i) {
    // Flipping mirrors the sprite about its object's origin, pivot included.
    Vec3 world = t.TransformPoint(Vec3(s.flipX ? -lx[i] : lx[i], s.flipY ? -ly[i] : ly[i], 0)) + drawn;
    screen[i] = proj(world.x, world.y);
  }
  // Tested before the texture comparison, so a sprite out of view does not split a batch.
  if (OutsideView(screen, 4, viewW_, viewH_)) {
    ++stats_.culledSprites;
    return;
  }
  if (tex.texture != batchTexture_) {
    // Must come before the assignment, because Flush draws with batchTexture_ and the collected
    // corners belong to the old one.
    Flush(r);
    batchTexture_ = tex.texture;
  }
  uint8_t cr = Byte(s.color.r), cg = Byte(s.color.g), cb = Byte(s.color.b), ca = Byte(s.color.a);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(Vertex{screen[i], cr, cg, cb, ca, uv[i]});
  // Two triangles sharing the diagonal from corner 0 to corner 2. Indices count from the start of
  // the batch: the second sprite has base 4 and adds 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  ++stats_.sprites;
}

void RenderSystem::DrawMesh(Renderer& r, const MeshRenderer& m, const Projection& proj) {
  if (!m.IsValid()) {
    if (badMeshesReported_.insert(m.GetInstanceID()).second) {
      Log::Warning("mesh on '" + m.gameObject().Path() + "' is malformed (indices, uv or colours); not drawn");
    }
    return;
  }
  if (m.indices.empty()) return;
  TextureId texture;
  if (!m.texture.empty()) {
    const std::string file = MeshTextureFile(m);
    if (file.empty()) return;  // refused path, logged
    TextureInfo tex = Texture(r, file);
    if (!tex.texture) return;
    texture = tex.texture;
  }
  const Transform& t = m.transform();
  const Vec3 drawn = t.drawnOffset();
  std::vector<Vertex>& v = vertices_;
  v.resize(m.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    Vec3 world = t.TransformPoint(m.vertices[i]) + drawn;
    Color c = m.colors.empty() ? Color{} : m.colors[i];
    v[i] = Vertex{OnPixel(proj(world.x, world.y)), Byte(c.r * m.color.r), Byte(c.g * m.color.g), Byte(c.b * m.color.b),
                  Byte(c.a * m.color.a), m.uv.empty() ? Vec2{} : m.uv[i]};
  }
  // Only the triangles in view go out; still one call for the whole mesh.
  indices_.clear();
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 tri[3] = {v[m.indices[i]].position, v[m.indices[i + 1]].position, v[m.indices[i + 2]].position};
    if (OutsideView(tri, 3, viewW_, viewH_)) continue;
    indices_.insert(indices_.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
  }
  if (!indices_.empty()) {
    r.DrawGeometry(texture, v.data(), static_cast<int>(v.size()), indices_.data(), static_cast<int>(indices_.size()));
    ++stats_.meshes;
  }
  v.clear();
  indices_.clear();
}

void RenderSystem::Draw(Renderer& r, const std::vector<TouchControl>* touchControls) {
  stats_ = {};
  viewW_ = static_cast<float>(r.Width());
  viewH_ = static_cast<float>(r.Height());
  Camera* cam = Camera::Main();
  r.BeginFrame(cam ? cam->backgroundColor : Color{0, 0, 0, 1});

  if (cam) {
    int w = r.Width(), h = r.Height();
    // Projecting the origin and one unit along x and y gives the whole mapping, so the camera is
    // asked three times per frame and not once per vertex.
    Vec3 o = cam->WorldToScreenPoint(Vec3(0, 0, 0), w, h);
    Vec3 ex = cam->WorldToScreenPoint(Vec3(1, 0, 0), w, h) - o;
    Vec3 ey = cam->WorldToScreenPoint(Vec3(0, 1, 0), w, h) - o;
    // The view moves with the camera's drawn position, as the objects in it do.
    const Vec3 shift = cam->transform().drawnOffset();
    // Objects move against the camera: at 50 pixels per unit along x, a shift of 0.2 moves the
    // origin 10 pixels left.
    Projection proj{o.xy() - ex.xy() * shift.x - ey.xy() * shift.y, ex.xy(), ey.xy()};

    std::vector<SpriteRenderer*> sprites = scene_->FindObjectsOfType<SpriteRenderer>();
    std::vector<MeshRenderer*> meshes = scene_->FindObjectsOfType<MeshRenderer>();
    std::vector<Item> items;
    items.reserve(sprites.size() + meshes.size());
    for (size_t i = 0; i < meshes.size(); ++i) {
      if (meshes[i]->enabled()) items.push_back({meshes[i]->sortingOrder, meshes[i]->transform().position().z, 0, i, meshes[i]});
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i]->enabled()) items.push_back({sprites[i]->sortingOrder, sprites[i]->transform().position().z, 1, i, sprites[i]});
    }
    // Later items cover earlier ones, so at equal order the larger z goes first, then meshes
    // before sprites. The index settles remaining ties; std::sort is not stable, and equal items
    // could otherwise swap between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      if (a.kind != b.kind) return a.kind < b.kind;
      return a.index < b.index;
    });
    batchTexture_ = {};
    for (const Item& it : items) {
      if (it.kind == 1) {
        AddSprite(r, *static_cast<const SpriteRenderer*>(it.renderer), proj);
      } else {
        // Sprites sorted before this mesh must reach the screen first, and DrawMesh needs the
        // buffers free.
        Flush(r);
        DrawMesh(r, *static_cast<const MeshRenderer*>(it.renderer), proj);
      }
    }
    // Sends the last batch, which no texture change or mesh has pushed out.
    Flush(r);
  }

  // Outside the camera branch, so the UI is still drawn, over black, when there is no main camera.
  ui::DrawUI(*scene_, r, scene_->engine().sprites());
  if (touchControls) ui::DrawTouchControls(r, scene_->engine().sprites(), *touchControls);
  stats_.drawCalls = r.DrawCalls();
  r.EndFrame();
}

}  // namespace tr
