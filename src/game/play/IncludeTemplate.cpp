#include "game/play/IncludeTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"

namespace tr::game {

void IncludeTemplate::DeclareFields(FieldList<IncludeTemplate>& f) { TR_FIELD(f, include); }

void IncludeTemplate::Awake() {
  if (!include) {
    Log::Error("IncludeTemplate on \"" + gameObject().name + "\": no template named");
    return;
  }
  copy = Instantiate(include);  // a missing or malformed template is logged there
}

}  // namespace tr::game
