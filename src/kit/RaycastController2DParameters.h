#pragma once
// The record of the player's RaycastController2D. It is the controller record under the
// name the player's controller uses: the same fields, in the same order, with the same
// defaults, so a volume's override and the player's own record are interchangeable.
#include "kit/ControllerParameters.h"

namespace tr::kit {

using RaycastController2DParameters = ControllerParameters;

}  // namespace tr::kit
