// A block of touching map tiles drawn offscreen while the view scrolls by fractions of a
// pixel, at sizes where a tile is not a whole number of pixels: no line of background may
// show between two tiles, across a column or a row.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/frontend/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/common/TempFolder.h"

namespace tr::frontend {
namespace {

constexpr int kCols = 7, kRows = 4;
constexpr uint32_t kBackground = 0x0000ffffu;

// An asset folder with a solid green 16 x 16 tile image.
EngineSettings TileAssets(const tr::test::TempFolder& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  IMG_SavePNG(s, (dir / "tile.png").string().c_str());
  SDL_FreeSurface(s);
  return EngineSettings{dir.path()};
}

// kCols x kRows unit tiles, one quad each (four corners of its own), from world (0, 0) up.
void AddTiles(Scene& scene) {
  auto& m = scene.CreateObject("Tiles").AddComponent<MeshRenderer>();
  m.texture = "tile.png";
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const float x = float(col), y = float(row);
      const int b = static_cast<int>(m.vertices.size());
      m.vertices.insert(m.vertices.end(), {{x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}, {x, y, 0}});
      m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
      m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  }
}

struct SeamCase {
  int width, height;
  float viewHeight;  // world units shown top to bottom
  float camX, camY;  // the view's centre
};

TEST(TileSeams, TouchingTilesLeaveNoBackgroundBetweenThemAtAnyViewOffset) {
  // 768 / 11.25 and 720 / 11.25 pixels a unit, 1080 / 10.5: tiles of 68.27, 64 and 102.86
  // pixels, with view centres that put the tile edges on every kind of pixel fraction.
  const SeamCase cases[] = {
      {1366, 768, 11.25f, 3.5f, 2.0f},     {1366, 768, 11.25f, 3.513f, 2.007f}, {1366, 768, 11.25f, 3.62f, 2.31f},
      {1366, 768, 11.25f, 3.77f, 1.83f},   {1366, 768, 11.25f, 4.1f, 2.49f},    {1280, 720, 11.25f, 3.5f, 2.0f},
      {1280, 720, 11.25f, 3.508f, 2.011f}, {1280, 720, 11.25f, 3.27f, 1.61f},   {1920, 1080, 10.5f, 3.5f, 2.0f},
      {1920, 1080, 10.5f, 3.43f, 2.117f},  {1920, 1080, 10.5f, 3.91f, 1.77f},
  };
  tr::test::TempFolder dir("seams");
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.camX) + ", " +
                 std::to_string(c.camY));
    Engine engine(TileAssets(dir));
    GameObject& camObject = engine.scene().CreateObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.transform().SetPosition({c.camX, c.camY, -10});
    Camera& cam = camObject.AddComponent<Camera>();
    cam.orthographicSize = c.viewHeight / 2;
    cam.backgroundColor = Color{0, 0, 1, 1};
    AddTiles(engine.scene());
    auto r = SdlRenderer::Offscreen(c.width, c.height, "");
    ASSERT_TRUE(r);
    engine.scene().System<RenderSystem>().Draw(*r);

    // The block's pixels, less one pixel round its outline (its own edges may round either way).
    const Vec3 lo = cam.WorldToScreenPoint({0, kRows, 0}, c.width, c.height);
    const Vec3 hi = cam.WorldToScreenPoint({kCols, 0, 0}, c.width, c.height);
    int holes = 0, firstX = -1, firstY = -1;
    for (int y = int(std::ceil(lo.y)) + 1; y < int(hi.y) - 1; ++y) {
      for (int x = int(std::ceil(lo.x)) + 1; x < int(hi.x) - 1; ++x) {
        if (r->PixelAt(x, y) != kBackground) continue;
        if (holes++ == 0) firstX = x, firstY = y;
      }
    }
    EXPECT_EQ(holes, 0) << "first background pixel inside the block at " << firstX << ", " << firstY;
    EXPECT_EQ(r->PixelAt(int(hi.x) - 3, int(hi.y) - 3), 0x00ff00ffu);  // the block is drawn at all
  }
}

}  // namespace
}  // namespace tr::frontend
