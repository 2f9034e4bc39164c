#pragma once
// What Escape or the phone's back key does in the running scene: in a level it pauses and
// resumes; on the home screen it closes the level panel. False when nothing took it, and
// the window then quits.
namespace tr {
class Engine;
}

namespace tr::game {

bool HandleBackKey(Engine& engine);

}  // namespace tr::game
