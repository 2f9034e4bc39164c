#pragma once
// A plain class with no members, kept as a placeholder of the services folder.
namespace tr::game {

class EmptyClass {};

}  // namespace tr::game
