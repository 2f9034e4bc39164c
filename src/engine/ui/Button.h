#pragma once
// A tap or click target. A press with the primary pointer inside the button shows the
// pressed look (pressedColor over the object's graphics); releasing inside it clicks.
// A click calls the code listeners, then the method bound in the scene: a public
// no-argument method declared with f.Method(...) on a component of `target`, e.g.
//   "Button": {"target": <object ref>, "component": "UIManager", "method": "Pause"}
// A method taking an int gets the button's `argument` (a level button's number); one
// taking a text gets its `textArgument` (the scene a menu button opens).
// `alsoCall` lists further methods bound the same way, called after it in order (a
// button's click sound: {"target": <the button>, "component": "SoundPlay", "method": "PlaySound"}).
// Buttons answer while the game-time scale is 0: paused panels stay usable.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr::ui {

// One method a click calls: `method` of the component named `component` (any, when empty)
// on `target`.
struct ButtonCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  int argument = 0;
  std::string textArgument{};

  static void DeclareFields(FieldList<ButtonCall>& f);
};

class Button : public Behaviour {
 public:
  bool interactable = true;
  Ref<GameObject> target;
  std::string component;
  std::string method;
  int argument = 0;
  std::string textArgument{};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
  std::vector<ButtonCall> alsoCall;

  static void DeclareFields(FieldList<Button>& f);

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  // Runs the click as a tap would. Returns false when a bound method could not be called
  // (logged with the button's path); the listeners and the other calls still ran.
  bool Click();

  bool pressed() const { return pressed_; }
  // The tint the button gives its graphics now.
  Color CurrentTint() const;

  void Awake() override;
  void OnDisable() override { pressed_ = false; }

 private:
  friend class UISystem;
  bool Call(const ButtonCall& call);
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace tr::ui
