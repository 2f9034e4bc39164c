/*
 * Lets tests run drawing code without a window and read back what it asked for. BeginFrame empties
 * the calls and the draw methods append, so an index in the list is the drawing order. Loaded
 * paths outlive the frame, which keeps texture ids stable between draws.
 */
#pragma once
// A renderer for tests: keeps every call of the last frame (texture, vertices, indices,
// text) instead of drawing. Every texture is 64 x 64.
#include <string>
#include <vector>

#include "engine/platform/Renderer.h"

namespace tr::test {

class RecordingRenderer : public Renderer {
 public:
  struct Call {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::string text;  // DrawText calls
    Vec2 textPosition;
  };
  std::vector<Call> calls;
  std::vector<std::string> loaded;
  Color clear{};
  int width = 1280, height = 720;

  TextureInfo LoadTexture(const std::string& path) override {
    // Ids are the index plus one, so the path of a texture is loaded[id - 1], and loading a path
    // again gives the same id.
    for (size_t i = 0; i < loaded.size(); ++i) {
      if (loaded[i] == path) return {TextureId{static_cast<uint32_t>(i + 1)}, 64, 64};
    }
    loaded.push_back(path);
    return {TextureId{static_cast<uint32_t>(loaded.size())}, 64, 64};
  }
  int Width() const override { return width; }
  int Height() const override { return height; }
  void BeginFrame(Color c) override {
    clear = c;
    calls.clear();
  }
  void DrawGeometry(TextureId t, const Vertex* v, int n, const int* idx, int ni) override {
    calls.push_back({t, std::vector<Vertex>(v, v + n), std::vector<int>(idx, idx + ni), "", {}});
  }
  void DrawText(const std::string& s, Vec2 p, const TextStyle&) override { calls.push_back({{}, {}, {}, s, p}); }
  Vec2 MeasureText(const std::string& s, const TextStyle& st) override {
    // Half the pixel size per byte: "FIRE" at 20 px measures 40 x 20.
    return {st.pixelSize * 0.5f * static_cast<float>(s.size()), st.pixelSize};
  }
  void EndFrame() override {}
  int DrawCalls() const override { return static_cast<int>(calls.size()); }
};

}  // namespace tr::test
