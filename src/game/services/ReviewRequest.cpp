/*
 * Registers playtime for reflection, the one field of the class.
 */
#include "game/services/ReviewRequest.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void ReviewRequest::DeclareFields(FieldList<ReviewRequest>& f) { TR_FIELD(f, playtime); }

}  // namespace tr::game
