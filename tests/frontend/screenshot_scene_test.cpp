// A small scene drawn offscreen the way `tilerun screenshot` draws it: a sprite, a tile
// mesh and UI text, each checked at known pixels of the PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/frontend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "support/common/TempFolder.h"

namespace tr::frontend {
namespace {

namespace fs = std::filesystem;

// Assets: a 32 x 32 solid red atlas frame "solid:red" and the scene "Shot".
EngineSettings MakeAssets(const tr::test::TempFolder& dir) {
  // IMG_SavePNG opens the file but makes no folders, so the sprites folder has to exist before the
  // save below.
  fs::create_directories(dir / "sprites");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  IMG_SavePNG(s, (dir / "sprites/solid.png").string().c_str());
  SDL_FreeSurface(s);
  dir.Write("sprites/solid.json", R"({"frames": {"red": {"x": 0, "y": 0, "w": 32, "h": 32}}})");
  dir.Write("scenes/build.json", R"({"scenes": ["Shot"]})");
  // Every drawn thing has its own colour (blue background, green mesh, red sprite, yellow text),
  // so one pixel tells what was drawn there. The mesh is a square of two triangles sharing the
  // edge between vertices 0 and 2.
  dir.Write("scenes/Shot.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0, 0, 1, 1]}]},
    {"name": "Tiles", "components": [{"type": "MeshRenderer", "color": [0, 1, 0, 1],
       "vertices": [[-8, -2, 0], [-6, -2, 0], [-6, -4, 0], [-8, -4, 0]],
       "indices": [0, 1, 2, 0, 2, 3]}]},
    {"name": "Box", "components": [{"type": "SpriteRenderer", "sprite": "solid:red", "sortingOrder": 1}]},
    {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
      {"name": "Score", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "sizeDelta": [400, 100]},
        {"type": "Text", "text": "TEST", "fontSize": 80, "color": [1, 1, 0, 1], "alignment": "Left"}]}]}
  ]})");
  return EngineSettings{dir.path()};
}

// Packs a pixel as 0xRRGGBBAA whatever the surface's own layout, so the tests can compare against
// plain constants. There is no bounds check: x and y must lie inside the surface.
uint32_t Pixel(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  Uint32 raw = 0;
  // Copies just the bytes the format uses, so a 3-byte pixel at the end of a row is not read past
  // its end.
  std::memcpy(&raw, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  // For a format without alpha SDL returns 255 here, so an opaque PNG compares equal whether it
  // was loaded with 24 or 32 bits.
  SDL_GetRGBA(raw, s->format, &r, &g, &b, &a);
  // Each channel is widened before its shift, since 255 << 24 would overflow a signed int.
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

TEST(Screenshot, DrawsSpriteMeshAndTextAtTheirPlacesAtAnySize) {
  tr::test::TempFolder dir("screenshot");
  // The folder is declared before the engine and so outlives it. The assets are on disk before the
  // engine's constructor runs.
  Engine engine(MakeAssets(dir));
  const fs::path out = dir / "shot.png";
  ScreenshotResult r = TakeScreenshot(engine, {"Shot", 3, 640, 360, out.string()});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.scene, "Shot");
  EXPECT_EQ(r.stats.sprites, 1);
  EXPECT_EQ(r.stats.meshes, 1);
  EXPECT_EQ(r.stats.drawCalls, 3);  // mesh, sprite, text

  SDL_Surface* png = IMG_Load(out.string().c_str());
  ASSERT_TRUE(png);
  ASSERT_EQ(png->w, 640);
  ASSERT_EQ(png->h, 360);
  // 36 pixels a unit: the 1 x 1 sprite covers 302..338 around the centre.
  EXPECT_EQ(Pixel(png, 320, 180), 0xff0000ffu);
  // Two pixels inside the left and lower edges (302 and 198), so a sprite drawn too small or off
  // centre fails here although the centre is still red.
  EXPECT_EQ(Pixel(png, 304, 197), 0xff0000ffu);
  EXPECT_EQ(Pixel(png, 345, 180), 0x0000ffffu);  // background
  // The mesh spans world x -8..-6, y -4..-2: pixels 32..104, 252..324.
  EXPECT_EQ(Pixel(png, 68, 288), 0x00ff00ffu);
  // Six pixels past the mesh's right edge at 104, which catches a mesh drawn too wide.
  EXPECT_EQ(Pixel(png, 110, 288), 0x0000ffffu);
  // The text sits in the top-left 200 x 50 pixels (the 400 x 100 box at half scale).
  int yellow = 0, elsewhere = 0;
  // Only pure yellow counts: an edge pixel blended with the blue behind it matches neither
  // counter.
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (Pixel(png, x, y) != 0xffff00ffu) continue;
      (x < 200 && y < 50 ? yellow : elsewhere)++;
    }
  }
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(elsewhere, 0);
  SDL_FreeSurface(png);
}

TEST(Screenshot, RunsItsFramesAtTheRateAsked) {
  tr::test::TempFolder dir("screenshot");
  for (int fps : {60, 120, 144}) {
    // A new engine for each rate, so its clock starts at zero and the total below belongs to this
    // run alone.
    Engine engine(MakeAssets(dir));
    ScreenshotRequest req{"Shot", 36, 320, 180, (dir / "shot.png").string()};
    req.fps = fps;
    ASSERT_TRUE(TakeScreenshot(engine, req).ok);
    // 36 frames take 0.6 s at 60 fps, 0.3 s at 120 and 0.25 s at 144.
    EXPECT_NEAR(engine.time.timeAsDouble(), 36.0 / fps, 1e-9) << fps;
  }
}

TEST(Screenshot, ReportsAMissingSceneOrAnUnwritableFile) {
  tr::test::TempFolder dir("screenshot");
  Engine engine(MakeAssets(dir));
  ScreenshotResult missing = TakeScreenshot(engine, {"Nowhere", 1, 320, 180, (dir / "x.png").string()});
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("Nowhere"), std::string::npos);
  // The scene exists this time, so the failure can only come from the output path. The same engine
  // is used again after the failed call above.
  ScreenshotResult unwritable = TakeScreenshot(engine, {"Shot", 1, 320, 180, "/nonexistent/dir/x.png"});
  EXPECT_FALSE(unwritable.ok);
  EXPECT_NE(unwritable.error.find("/nonexistent/dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace tr::frontend
