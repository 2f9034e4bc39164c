#pragma once
// The sprite that draws a block: the block's own, or, as the templates have it, the one on
// its child "Art" (the block's root stands at its cell's corner, the art over the cell).
namespace tr {
class GameObject;
class SpriteRenderer;
}  // namespace tr

namespace tr::kit {

SpriteRenderer* BlockArt(const GameObject& block);

}  // namespace tr::kit
