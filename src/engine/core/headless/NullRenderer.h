#pragma once
// A renderer that draws nothing and counts the draw calls of a frame. Textures get ids by
// path (the same path, the same id); their size is read from the PNG header when the file exists.
#include <map>
#include <string>

#include "engine/platform/Renderer.h"

namespace tr {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

  TextureInfo LoadTexture(const std::string& path) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void BeginFrame(Color clear) override;
  void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) override;
  void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  void EndFrame() override {}
  int DrawCalls() const override { return drawCalls_; }

  void SetSize(int width, int height) { width_ = width; height_ = height; }

 private:
  int width_, height_;
  int drawCalls_ = 0;
  std::map<std::string, TextureInfo> textures_;
};

}  // namespace tr
