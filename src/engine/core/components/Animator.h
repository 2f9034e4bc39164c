#pragma once
// Animation parameters (booleans, triggers, integers, floats) and simple frame-sequence
// clips. Parameters are declared in the scene/template; setting an undeclared one logs a
// warning and changes nothing. A trigger stays set until the end of the frame's LateUpdate
// of the animator (or until ResetTrigger); triggerCount() tells how often one was set.
//
// Clips: each names a condition ("Die", "!Idle", or "" for the fallback) and a list of
// sprite frames; the first clip whose condition holds plays on the SpriteRenderer of the
// same object at `fps`, looping unless `loop` is false. A clip that does not loop holds its
// last frame; finished() tells when that frame has had its time (one-shot effects go then).
// A clip started by a trigger (a trampoline's "Bounce", a thrower's "Attack") plays its
// frames through once, though the trigger lasts a frame; only a clip before it in the
// list cuts in. A trigger set after the animator's step in a frame starts its clip in the
// next frame, so the order of the components does not matter.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace tr {

class SpriteRenderer;
namespace detail {
struct ClipFrames;
}

class Animator : public Behaviour {
 public:
  std::vector<std::string> bools, triggers, ints, floats;  // declared parameter names
  std::vector<std::string> clipWhen;                        // per clip: condition
  std::vector<std::string> clipFrames;                      // per clip: frames, comma separated
  std::vector<float> clipFps;                               // per clip (default 10)
  float speed = 1;
  bool loop = true;                                         // every clip of this animator

  static void DeclareFields(FieldList<Animator>& f);

  bool HasParameter(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  int triggerCount(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // The frame shown.
  const std::string& currentFrame() const;
  // A clip that does not loop has shown all its frames, each for 1/fps seconds.
  bool finished() const { return finished_; }

  void Update() override;
  void LateUpdate() override;

 private:
  struct Param {
    std::string name;
    int kind;  // 0 bool, 1 trigger, 2 int, 3 float
    float value = 0;
    int count = 0;
    int countSeen = 0;     // count when the last step chose a clip
    bool pending = false;  // a trigger set after that step, for the next one
  };
  Param* FindParam(const std::string& name, int kind);
  const Param* FindParam(std::string_view name, int kind) const;
  bool BoolHolds(std::string_view name) const;
  void EnsureParams() const;
  mutable std::vector<Param> params_;
  Ref<SpriteRenderer> sprite_;  // the renderer it draws on, found once it exists
  mutable size_t declaredCount_ = static_cast<size_t>(-1);
  int clip_ = -1;
  int heldClip_ = -1;  // the clip a trigger started, until its frames have played once
  float clipTime_ = 0;
  std::string frame_;
  bool finished_ = false;
  // The playing clip's frames as split from its text, kept while the text stays the same:
  // every animated object reads them each frame. Animators with the same clip text (a
  // thousand coins of one level) share one split, kept by the scene.
  std::shared_ptr<const detail::ClipFrames> frames_;
};

}  // namespace tr
