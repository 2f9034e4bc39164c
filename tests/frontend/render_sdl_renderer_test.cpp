// The SDL renderer drawing offscreen through the software renderer: no display needed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/frontend/SdlRenderer.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace tr::frontend {
namespace {

// Pixels are compared as 0xRRGGBBAA, so this is opaque black.
constexpr uint32_t kBlack = 0x000000ff;

// Writes a 2x2 PNG: red, green / blue, white.
std::string WriteQuadrantPng(const tr::test::TempFolder& dir) {
  const std::filesystem::path path = dir / "quadrants.png";
  // RGBA32 means the bytes lie in R, G, B, A order on any machine, which lets the loop below write
  // channels by index.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<uint8_t*>(s->pixels);
  const uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  for (int i = 0; i < 4; ++i) {
    // Rows are stepped by pitch because SDL may pad them. For i = 2 this is row 1, column 0: the
    // blue pixel.
    uint8_t* px = p + (i / 2) * s->pitch + (i % 2) * 4;
    for (int c = 0; c < 4; ++c) px[c] = colours[i][c];
  }
  IMG_SavePNG(s, path.string().c_str());
  SDL_FreeSurface(s);
  return path.string();
}

// A quad from (x, y) of size w x h: four vertices, two triangles.
struct Quad {
  Vertex v[4];
  // Both triangles share the diagonal from the top-left to the bottom-right corner.
  int idx[6] = {0, 1, 2, 0, 2, 3};
  Quad(float x, float y, float w, float h, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    Vec2 pos[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The whole texture is stretched over the quad, whatever its size.
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v[i] = Vertex{pos[i], r, g, b, a, uv[i]};
  }
};

class OffscreenRendererTest : public ::testing::Test {
 protected:
  tr::test::TempFolder files_{"render"};
  // Tests assert this pointer first, since a renderer that could not be created would otherwise be
  // dereferenced.
  std::unique_ptr<SdlRenderer> r = SdlRenderer::Offscreen(320, 180, FindFont(tr::test::SourceAssets().string()));
};

TEST_F(OffscreenRendererTest, ClearsTheViewAndDrawsUntexturedGeometryInVertexColours) {
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Width(), 320);
  EXPECT_EQ(r->Height(), 180);
  r->BeginFrame(Color{0, 0, 1, 1});
  Quad q(10, 20, 30, 40, 255, 0, 0);
  // An empty texture id draws plain vertex colours.
  r->DrawGeometry({}, q.v, 4, q.idx, 6);
  Quad half(100, 20, 30, 40, 255, 255, 255, 128);  // half-transparent white over blue
  r->DrawGeometry({}, half.v, 4, half.idx, 6);
  r->EndFrame();
  EXPECT_EQ(r->DrawCalls(), 2);
  EXPECT_EQ(r->PixelAt(25, 40), 0xff0000ffu);
  EXPECT_EQ(r->PixelAt(5, 5), 0x0000ffffu);
  uint32_t blended = r->PixelAt(115, 40);
  // White at 128 / 255 over blue gives red about 128 and leaves blue at 255; the margin allows for
  // rounding in the blend.
  EXPECT_NEAR(static_cast<int>(blended >> 24), 128, 3);
  EXPECT_NEAR(static_cast<int>((blended >> 8) & 0xff), 255, 1);
}

TEST_F(OffscreenRendererTest, TexturesScaleNearestNeighbourAndTakeTheVertexTint) {
  ASSERT_TRUE(r);
  TextureInfo t = r->LoadTexture(WriteQuadrantPng(files_));
  ASSERT_TRUE(t.texture);
  EXPECT_EQ(t.width, 2);
  EXPECT_EQ(t.height, 2);
  // The helper writes to the same path each time, and the same path gives back the same texture.
  EXPECT_EQ(r->LoadTexture(WriteQuadrantPng(files_)).texture, t.texture);  // loaded once

  r->BeginFrame(Color{0, 0, 0, 1});
  Quad big(0, 0, 64, 64);
  r->DrawGeometry(t.texture, big.v, 4, big.idx, 6);
  Quad tinted(100, 0, 64, 64, 255, 0, 0);  // a red tint keeps only the red channel
  r->DrawGeometry(t.texture, tinted.v, 4, tinted.idx, 6);
  r->EndFrame();
  // Each source pixel becomes a sharp 32x32 block, right up to the block edges.
  EXPECT_EQ(r->PixelAt(16, 16), 0xff0000ffu);
  // Two pixels from the block edge at 32, where smooth filtering would already mix in the
  // neighbouring colours.
  EXPECT_EQ(r->PixelAt(30, 30), 0xff0000ffu);
  EXPECT_EQ(r->PixelAt(34, 16), 0x00ff00ffu);
  EXPECT_EQ(r->PixelAt(16, 48), 0x0000ffffu);
  EXPECT_EQ(r->PixelAt(48, 48), 0xffffffffu);
  EXPECT_EQ(r->PixelAt(148, 48), 0xff0000ffu);  // white tinted red
  // Tinting multiplies channel by channel: green (0, 255, 0) times red (255, 0, 0) leaves nothing
  // but the opaque alpha.
  EXPECT_EQ(r->PixelAt(148, 16), kBlack);       // green tinted red
}

TEST_F(OffscreenRendererTest, BadTexturesFailCleanly) {
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->LoadTexture("/nonexistent/tile.png").texture);
  r->BeginFrame(Color{0, 0, 0, 1});
  Quad q(0, 0, 10, 10);
  r->DrawGeometry(TextureId{999}, q.v, 4, q.idx, 6);  // never loaded: nothing is drawn
  r->EndFrame();
  // A refused draw is not counted either.
  EXPECT_EQ(r->DrawCalls(), 0);
  EXPECT_EQ(r->PixelAt(5, 5), kBlack);
}

TEST(OffscreenRendererShape, AnotherShapeGetsBlackBarsAroundA16By9View) {
  auto r = SdlRenderer::Offscreen(200, 200, "");
  ASSERT_TRUE(r);
  // 200 x 9 / 16 = 112.5, cut to 112, and (200 - 112) / 2 = 44 for the bar above.
  EXPECT_EQ(r->View(), (ViewRect{0, 44, 200, 112}));
  EXPECT_EQ(r->Width(), 200);
  EXPECT_EQ(r->Height(), 112);
  r->BeginFrame(Color{0, 1, 0, 1});
  Quad q(0, 0, 10, 10, 255, 0, 0);  // view coordinates: drawn just below the top bar
  r->DrawGeometry({}, q.v, 4, q.idx, 6);
  // View y -40 to -10 would be image rows 4 to 34, so the check at (5, 20) would find red if
  // clipping failed.
  Quad outside(0, -40, 10, 30, 255, 0, 0);  // above the view: clipped away, the bar stays black
  r->DrawGeometry({}, outside.v, 4, outside.idx, 6);
  r->EndFrame();
  EXPECT_EQ(r->PixelAt(100, 10), kBlack);
  EXPECT_EQ(r->PixelAt(5, 20), kBlack);
  // PixelAt() counts from the whole image, so row 48 is view row 4, inside the first quad.
  EXPECT_EQ(r->PixelAt(5, 48), 0xff0000ffu);
  EXPECT_EQ(r->PixelAt(100, 100), 0x00ff00ffu);
  EXPECT_EQ(r->PixelAt(100, 190), kBlack);
}

// Zero, negative and oversized dimensions give a null renderer.
TEST(OffscreenRendererShape, RefusesImpossibleSizes) {
  EXPECT_FALSE(SdlRenderer::Offscreen(0, 100, ""));
  EXPECT_FALSE(SdlRenderer::Offscreen(100, -1, ""));
  EXPECT_FALSE(SdlRenderer::Offscreen(100000, 100, ""));
}

TEST_F(OffscreenRendererTest, DrawsTextInItsColourAnchoredByAlignment) {
  ASSERT_TRUE(r);
  TextStyle s;
  s.pixelSize = 32;
  s.color = Color{1, 1, 0, 1};
  Vec2 size = r->MeasureText("HUD", s);
  ASSERT_GT(size.x, 20);
  ASSERT_GT(size.y, 20);
  s.align = TextAlign::Right;
  r->BeginFrame(Color{0, 0, 0, 1});
  r->DrawText("HUD", {300, 10}, s);
  r->EndFrame();
  EXPECT_EQ(r->DrawCalls(), 1);
  int yellow = 0, leftOfAnchor = 0;
  for (int y = 10; y < 10 + static_cast<int>(size.y); ++y) {
    for (int x = 0; x < 320; ++x) {
      // Counts fully covered pixels only; smoothed glyph edges blend with the black and do not
      // match.
      if (r->PixelAt(x, y) == 0xffff00ffu) {
        ++yellow;
        if (x < 300) ++leftOfAnchor;
      }
    }
  }
  // Without a minimum, the next check would also pass for text that drew nothing.
  EXPECT_GT(yellow, 50);
  EXPECT_EQ(leftOfAnchor, yellow);  // right-aligned: all of it ends at the anchor
}

TEST_F(OffscreenRendererTest, TextTexturesAreCachedAndStaleOnesFreed) {
  ASSERT_TRUE(r);
  TextStyle s;
  s.outline = true;
  for (int frame = 0; frame < 3; ++frame) {
    r->BeginFrame(Color{0, 0, 0, 1});
    // Alpha runs 1.0, 0.7, 0.4, so the cached texture cannot depend on it, or "Score" would be
    // stored three times.
    s.color.a = 1.0f - 0.3f * static_cast<float>(frame);  // fading reuses the texture
    r->DrawText("Score", {0, 0}, s);
    r->DrawText("Time " + std::to_string(frame), {0, 40}, s);
    r->EndFrame();
  }
  EXPECT_EQ(r->CachedTextCount(), 4u);  // "Score" once, three timer strings
  // The timer strings are no longer drawn, so they go stale and are freed within these 200 frames,
  // while "Score" stays because each frame uses it.
  for (int frame = 0; frame < 200; ++frame) {
    r->BeginFrame(Color{0, 0, 0, 1});
    r->DrawText("Score", {0, 0}, s);
    r->EndFrame();
  }
  EXPECT_EQ(r->CachedTextCount(), 1u);
}

TEST_F(OffscreenRendererTest, SavesTheFrameAsPng) {
  ASSERT_TRUE(r);
  r->BeginFrame(Color{1, 0, 0, 1});
  r->EndFrame();
  const std::filesystem::path path = files_ / "frame.png";
  // The frame can still be read after EndFrame(), which is what saving relies on.
  ASSERT_TRUE(r->SavePng(path.string()));
  SDL_Surface* back = IMG_Load(path.string().c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, 320);
  EXPECT_EQ(back->h, 180);
  SDL_FreeSurface(back);
  // The folder does not exist, so the write fails and is reported through the result.
  EXPECT_FALSE(r->SavePng("/nonexistent/dir/frame.png"));
}

}  // namespace
}  // namespace tr::frontend
