#pragma once
// What Escape or the phone's back key does in the running scene: in a level it pauses and
// resumes; on the home screen it closes the level panel; the screens reached from the menu
// (the home screen with its panel closed, the story, the map, the shop, the end screens)
// go back to the menu. False when nothing took it (the menu, the start-up screen), and the
// window then quits.
namespace tr {
class Engine;
}

namespace tr::game {

bool HandleBackKey(Engine& engine);

}  // namespace tr::game
