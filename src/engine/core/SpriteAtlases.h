#pragma once
// Sprite frames by name "<atlas>:<frame>", read from assets/sprites/<atlas>.json beside
// assets/sprites/<atlas>.png and cached per atlas. A frame with its own "image" (a path
// inside the asset folder) is cut from that picture instead.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vec.h"

namespace tr {

class Resources;

struct SpriteFrame {
  std::string texturePath;  // resolved path of the atlas image
  Rect pixels;              // x, y, w, h in the image (top-left origin)
  Vec2 pivot{0.5f, 0.5f};   // 0..1 from the frame's bottom-left
  float pixelsPerUnit = 32;
  Vec2 worldSize() const { return {pixels.w / pixelsPerUnit, pixels.h / pixelsPerUnit}; }
};

class SpriteAtlases {
 public:
  explicit SpriteAtlases(const Resources& resources) : resources_(resources) {}
  // Null when the name is malformed, the atlas is missing or has no such frame (logged once per name).
  const SpriteFrame* Find(const std::string& spriteName);

 private:
  struct Atlas;
  const Resources& resources_;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
  std::map<std::string, bool> reported_;
};

}  // namespace tr
