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
  // Null when the name is malformed, the atlas is missing or has no such frame (logged once
  // per name: a missing picture draws nothing every frame, but is told once).
  const SpriteFrame* Find(const std::string& spriteName);
  // Whether the name finds a frame, logging nothing: the map checker asks this of every
  // sprite a template copy names and reports the misses itself.
  bool Has(const std::string& spriteName) { return Lookup(spriteName, nullptr) != nullptr; }
  // Whether the part of a name before its ':' is an atlas that loads, whatever the frame.
  bool HasAtlasOf(const std::string& spriteName);

 private:
  struct Atlas;
  // The frame, or null with why it is missing in `why` (when given).
  const SpriteFrame* Lookup(const std::string& spriteName, std::string* why);
  const Resources& resources_;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
  std::map<std::string, bool> reported_;
};

}  // namespace tr
