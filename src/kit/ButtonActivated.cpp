/*
 * Links a trigger zone to the character standing in it and runs the zone's action. Entering and
 * leaving write the zone into the character's state, and OnDisable clears it there.
 * TriggerButtonAction checks the limit, then calls the code listeners and last the method bound by
 * name, which is looked up through reflection at each call.
 */
#include "kit/ButtonActivated.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "kit/CharacterBehavior.h"
#include "kit/KitNames.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

void ButtonActivated::DeclareFields(FieldList<ButtonActivated>& f) {
  TR_FIELD(f, target);
  TR_FIELD(f, component);
  TR_FIELD(f, method);
  TR_FIELD(f, ActivationLimit);
  TR_FIELD(f, activations);
  TR_METHOD(f, TriggerButtonAction);
}

void ButtonActivated::TriggerButtonAction() {
  if (!isActiveAndEnabled() || !CanActivate()) return;
  // Counted before the calls, so a listener that triggers the zone again meets the limit: with a
  // limit of 1, the inner call is refused.
  ++activations;
  // Growing the vector during the loop would invalidate its iterators; a listener added now first
  // runs at the next activation.
  auto listeners = listeners_;  // a listener may add more
  for (auto& l : listeners) l();
  CallBoundMethod();
}

void ButtonActivated::CallBoundMethod() {
  // No method is a valid setup: such a zone works through its listeners alone.
  if (method.empty()) return;
  GameObject* t = target.Get();
  if (!t) {
    Log::Error("button zone '" + gameObject().Path() + "': its target is not set or is gone (method '" + method + "')");
    return;
  }
  for (const auto& c : t->components()) {
    if (c->IsDestroying()) continue;
    const ComponentType* type = ComponentRegistry::Instance().Find(*c);
    // With no component name, the first component that has the method is used.
    if (!type || (!component.empty() && type->name != component)) continue;
    if (const MethodInfo* m = type->Method(method)) {
      m->call(*c);
      return;
    }
  }
  Log::Error("button zone '" + gameObject().Path() + "': no method '" + method + "' on component '" + component +
             "' of '" + t->Path() + "'");
}

void ButtonActivated::OnTriggerEnter2D(Collider2D& other) {
  auto* character = KitPhysics::ObjectOf(other).GetComponent<CharacterBehavior>();
  if (!character) return;
  character->BehaviorState.InButtonActivatedZone = true;
  character->BehaviorState.ButtonActivatedZone = this;
}

void ButtonActivated::OnTriggerExit2D(Collider2D& other) {
  auto* character = KitPhysics::ObjectOf(other).GetComponent<CharacterBehavior>();
  // With overlapping zones the last one entered counts: after entering A and then B, leaving A
  // must not clear B.
  if (!character || character->BehaviorState.ButtonActivatedZone.Get() != this) return;
  character->BehaviorState.InButtonActivatedZone = false;
  character->BehaviorState.ButtonActivatedZone.Reset();
}

// A zone switched off while the character stands in it lets the jump button jump again.
void ButtonActivated::OnDisable() {
  const std::string& playerTag = KitNames::Of(scene().engine()).playerTag;
  if (playerTag.empty()) return;
  for (GameObject* player : scene().FindGameObjectsWithTag(playerTag)) {
    auto* character = player->GetComponent<CharacterBehavior>();
    if (!character || character->BehaviorState.ButtonActivatedZone.Get() != this) continue;
    character->BehaviorState.InButtonActivatedZone = false;
    character->BehaviorState.ButtonActivatedZone.Reset();
  }
}

}  // namespace tr::kit
