#pragma once
// A zone the character works with the jump button (a lever, a door, a switch): while the
// character is inside the zone's trigger its state says so (InButtonActivatedZone,
// ButtonActivatedZone), and the input mapping calls TriggerButtonAction instead of
// jumping. The action calls the method bound in the template, as a UI button does:
//   "target": <object>, "component": "Door", "method": "Open"
// and listeners added from code. ActivationLimit > 0 makes it work that many times only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace tr::kit {

class ButtonActivated : public Behaviour {
 public:
  Ref<GameObject> target;
  std::string component;
  std::string method;
  int ActivationLimit = 0;  // 0: any number of times
  int activations = 0;

  static void DeclareFields(FieldList<ButtonActivated>& f);

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  bool CanActivate() const { return ActivationLimit <= 0 || activations < ActivationLimit; }
  virtual void TriggerButtonAction();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void OnDisable() override;

 private:
  void CallBoundMethod();

  std::vector<std::function<void()>> listeners_;
};

}  // namespace tr::kit
