#include "game/play/IncludeTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"

namespace tr::game {

void IncludeTemplate::DeclareFields(FieldList<IncludeTemplate>& f) { f.Add("include", &IncludeTemplate::include); }

void IncludeTemplate::Awake() {
  if (!include) {
    Log::Error("IncludeTemplate on \"" + gameObject().name + "\": no template named");
    return;
  }
  copy = Instantiate(include);  // a missing or malformed template is logged there
}

}  // namespace tr::game
