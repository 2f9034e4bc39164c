#pragma once
// The way out of a story scene: counts the step in "Story" (saved at once; once per
// visit of the scene) and opens the next scene, `scene`.
#include <string>

#include "engine/core/Behaviour.h"

namespace tr::game {

class SceneControl : public Behaviour {
 public:
  std::string scene;  // the next story scene, or where the story leads
  int story = 0;      // "Story", read at start

  static void DeclareFields(FieldList<SceneControl>& f);
  void Start() override;
  void LoadScene();

 private:
  bool counted_ = false;  // this scene's step is in "Story"
};

}  // namespace tr::game
