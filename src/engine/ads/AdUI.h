#pragma once
// Small builders for the simulated ads' screen objects (cards and banner strips).
#include <string>

#include "engine/math/Vec.h"

namespace tr {
class GameObject;
class Scene;
class Transform;
}  // namespace tr

namespace tr::ads::detail {

// A widget object: a rectangle pinned by anchors (canvas units, y up).
GameObject& Widget(Scene& scene, const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                   Vec2 pivot, Vec2 position, Vec2 size);
void AddImage(GameObject& go, const std::string& sprite, Color color, bool raycastTarget = true);
void AddText(GameObject& go, const std::string& text, float fontSize, Color color);

}  // namespace tr::ads::detail
