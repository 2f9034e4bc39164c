#include "game/services/ReviewRequest.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void ReviewRequest::DeclareFields(FieldList<ReviewRequest>& f) { f.Add("playtime", &ReviewRequest::playtime); }

}  // namespace tr::game
