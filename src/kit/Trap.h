#pragma once
// Marks a trigger collider's object as deadly: a character entering one dies at once
// (through LevelHooks::KillPlayer). It has no fields and no behaviour of its own; whoever
// builds the level's hazards adds it to their objects.
#include "engine/core/Component.h"

namespace tr::kit {

class Trap : public Component {};

}  // namespace tr::kit
