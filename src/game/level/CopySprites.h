#pragma once
// The sprites a template copy names that no atlas has. Such a copy stands in the level
// and plays, but draws nothing where the template meant a picture: the map checker tells
// the designer, the game itself only logs the name once when it first fails to draw it.
#include <string>
#include <vector>

namespace tr {
class GameObject;
class SpriteAtlases;
}  // namespace tr

namespace tr::game {

struct MissingSprite {
  std::string sprite;  // the name as the template wrote it, e.g. "items:nope"
  std::string field;   // where: "SpriteRenderer.sprite of \"Coin/Sprite\""
};

// Looks at every text field of every component in the copy's tree: a drawing component's
// sprite and clip frames always name sprites; any other text of the form "<atlas>:<frame>"
// (or a comma-separated list of them) is taken as sprite names too.
std::vector<MissingSprite> MissingSprites(const GameObject& copy, SpriteAtlases& sprites);

}  // namespace tr::game
