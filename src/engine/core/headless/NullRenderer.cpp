#include "engine/core/headless/NullRenderer.h"

#include <fstream>

namespace tr {

namespace {
// Width and height from a PNG's IHDR chunk; zero when the file is not a readable PNG.
void ReadPngSize(const std::string& path, int* w, int* h) {
  *w = *h = 0;
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  for (int i = 0; i < 8; ++i)
    if (b[i] != sig[i]) return;
  *w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  *h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
}
}  // namespace

TextureInfo NullRenderer::LoadTexture(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  TextureInfo info;
  ReadPngSize(path, &info.width, &info.height);
  if (info.width > 0) info.texture.id = static_cast<uint32_t>(textures_.size() + 1);
  textures_[path] = info;
  return info;
}

void NullRenderer::BeginFrame(Color) { drawCalls_ = 0; }

void NullRenderer::DrawGeometry(TextureId, const Vertex*, int, const int*, int) { ++drawCalls_; }

void NullRenderer::DrawText(const std::string&, Vec2, const TextStyle&) { ++drawCalls_; }

Vec2 NullRenderer::MeasureText(const std::string& utf8, const TextStyle& style) {
  // A fixed-advance estimate: half the pixel size per byte is close for Latin text.
  return {0.5f * style.pixelSize * static_cast<float>(utf8.size()), style.pixelSize};
}

}  // namespace tr
