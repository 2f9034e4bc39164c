#pragma once
// What the engine needs of a drawing back end. The engine turns the scene into
// screen-space triangles and text; a back end (the SDL window, the offscreen
// screenshot renderer, or the headless null renderer) puts them on pixels.
#include <cstdint>
#include <string>

#include "engine/math/Vec.h"

namespace tr {

struct TextureId {
  uint32_t id = 0;  // 0 is "no texture": geometry is drawn in its vertex colours
  constexpr bool operator==(const TextureId&) const = default;
  explicit constexpr operator bool() const { return id != 0; }
};

struct TextureInfo {
  TextureId texture;
  int width = 0, height = 0;
};

// One vertex in screen pixels (origin top-left, y down), colour as 8-bit RGBA,
// texture coordinates normalised to 0..1. Same layout as SDL_Vertex.
struct Vertex {
  Vec2 position;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Vec2 uv;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float pixelSize = 24;
  Color color{};
  TextAlign align = TextAlign::Left;
  bool outline = false;  // a dark outline keeps HUD text readable over any background
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Loads a PNG from a path (already resolved inside the asset folder).
  // Returns a zero texture on failure; the back end logs why. Loading the same path twice returns the same id.
  virtual TextureInfo LoadTexture(const std::string& path) = 0;

  // Output size in pixels (the letterboxed 16:9 view inside the window).
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  // One draw call: an indexed triangle list with one texture.
  virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) = 0;
  // One line of UI text, anchored at `position` (screen pixels, top of the line) by the alignment.
  virtual void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style) = 0;
  // Measures text as DrawText would draw it.
  virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
  virtual void EndFrame() = 0;

  // Draw calls issued since the last BeginFrame (geometry and text), for benchmarks and the frame report.
  virtual int DrawCalls() const = 0;
};

}  // namespace tr
