#include "engine/core/components/Animator.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/components/SpriteRenderer.h"

namespace tr {

namespace {
enum Kind { kBool = 0, kTrigger = 1, kInt = 2, kFloat = 3 };
const char* KindName(int k) {
  static const char* names[] = {"bool", "trigger", "int", "float"};
  return names[k];
}
}  // namespace

// A clip's text and where its frame names lie in it: the names between the commas,
// without the spaces around them; empty ones dropped.
struct detail::ClipFrames {
  struct Span {
    uint32_t start, size;
  };
  std::string text;
  std::vector<Span> frames;

  explicit ClipFrames(std::string t) : text(std::move(t)) {
    const std::string_view all(text);
    frames.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), ',')) + 1);
    for (size_t start = 0; start <= all.size();) {
      size_t comma = all.find(',', start);
      if (comma == std::string_view::npos) comma = all.size();
      std::string_view item = all.substr(start, comma - start);
      const size_t b = item.find_first_not_of(' ');
      if (b != std::string_view::npos) {
        const size_t e = item.find_last_not_of(' ');
        frames.push_back({static_cast<uint32_t>(start + b), static_cast<uint32_t>(e - b + 1)});
      }
      start = comma + 1;
    }
  }
  std::string_view Frame(size_t i) const { return std::string_view(text).substr(frames[i].start, frames[i].size); }
};

namespace {
// The split clips of the scene's animators, by text. A clip no animator plays any more is
// forgotten when the list has doubled since it was last tidied.
class AnimatorClips final : public SceneSystem {
 public:
  std::shared_ptr<const detail::ClipFrames> For(const std::string& text) {
    auto it = byText_.find(text);
    if (it != byText_.end()) {
      if (auto live = it->second.lock()) return live;
    }
    auto made = std::make_shared<const detail::ClipFrames>(text);
    if (it != byText_.end()) {
      it->second = made;
      return made;
    }
    if (byText_.size() >= 2 * tidySize_) {
      for (auto i = byText_.begin(); i != byText_.end();) i = i->second.expired() ? byText_.erase(i) : std::next(i);
      tidySize_ = std::max<size_t>(byText_.size(), 32);
    }
    byText_.emplace(text, made);
    return made;
  }

 private:
  std::unordered_map<std::string, std::weak_ptr<const detail::ClipFrames>> byText_;
  size_t tidySize_ = 32;
};

const std::string kNoText;
}  // namespace

void Animator::DeclareFields(FieldList<Animator>& f) {
  TR_FIELD(f, bools);
  TR_FIELD(f, triggers);
  TR_FIELD(f, ints);
  TR_FIELD(f, floats);
  TR_FIELD(f, clipWhen);
  TR_FIELD(f, clipFrames);
  TR_FIELD(f, clipFps);
  TR_FIELD(f, speed);
  TR_FIELD(f, loop);
}

void Animator::EnsureParams() const {
  const size_t declared = bools.size() + triggers.size() + ints.size() + floats.size();
  if (declared == declaredCount_) return;
  std::vector<Param> fresh;
  fresh.reserve(declared);
  auto add = [&](const std::vector<std::string>& names, int kind) {
    for (const auto& n : names) {
      Param p{n, kind};
      for (const Param& old : params_)
        if (old.name == n && old.kind == kind) p = old;
      fresh.push_back(std::move(p));
    }
  };
  add(bools, kBool);
  add(triggers, kTrigger);
  add(ints, kInt);
  add(floats, kFloat);
  params_ = std::move(fresh);
  declaredCount_ = declared;
}

const Animator::Param* Animator::FindParam(std::string_view name, int kind) const {
  EnsureParams();
  for (const Param& p : params_)
    if (p.name == name && p.kind == kind) return &p;
  return nullptr;
}

Animator::Param* Animator::FindParam(const std::string& name, int kind) {
  const Param* p = static_cast<const Animator*>(this)->FindParam(name, kind);
  if (!p) Log::Warning("Animator on \"" + gameObject().name + "\": no " + KindName(kind) + " parameter \"" + name + "\"");
  return const_cast<Param*>(p);
}

bool Animator::HasParameter(const std::string& name) const {
  EnsureParams();
  for (const Param& p : params_)
    if (p.name == name) return true;
  return false;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, kBool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name, kBool);
  return p && p->value != 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, kTrigger)) {
    p->value = 1;
    // Counts each call, even when the trigger is already set. Neither ResetTrigger nor LateUpdate
    // lowers it, so a caller can compare counts to notice a trigger that has since been cleared.
    ++p->count;
  }
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, kTrigger)) p->value = 0;
}
bool Animator::GetTrigger(const std::string& name) const {
  const Param* p = FindParam(name, kTrigger);
  return p && p->value != 0;
}
int Animator::triggerCount(const std::string& name) const {
  const Param* p = FindParam(name, kTrigger);
  return p ? p->count : 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = FindParam(name, kInt)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name, kInt);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, kFloat)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name, kFloat);
  return p ? p->value : 0;
}

const std::string& Animator::currentFrame() const { return frame_; }

bool Animator::BoolHolds(std::string_view name) const {
  const Param* p = FindParam(name, kBool);
  return p && p->value != 0;
}

void Animator::Update() {
  if (clipWhen.empty()) return;
  EnsureParams();
  auto triggered = [this](std::string_view name) {
    const Param* p = static_cast<const Animator*>(this)->FindParam(name, kTrigger);
    return p && (p->value != 0 || p->pending);
  };
  int chosen = -1;
  bool byTrigger = false;
  for (size_t i = 0; i < clipWhen.size() && chosen < 0; ++i) {
    const std::string& w = clipWhen[i];
    if (w.empty()) chosen = static_cast<int>(i);
    else if (w[0] == '!') chosen = !BoolHolds(std::string_view(w).substr(1)) ? static_cast<int>(i) : -1;
    else if (BoolHolds(w)) chosen = static_cast<int>(i);
    else if (triggered(w)) {
      chosen = static_cast<int>(i);
      byTrigger = true;
    }
  }
  for (Param& p : params_) {
    if (p.kind != kTrigger) continue;
    p.pending = false;
    p.countSeen = p.count;
  }
  const float step = scene().engine().time.deltaTime() * speed;
  auto fpsOf = [this](int clip) {
    return static_cast<size_t>(clip) < clipFps.size() && clipFps[clip] > 0 ? clipFps[clip] : 10.0f;
  };
  // A triggered clip holds until its frames have all had their time.
  // (It is the clip playing, so the frames split last are its own.)
  const std::string& framesText = frames_ ? frames_->text : kNoText;
  const size_t frameCount = frames_ ? frames_->frames.size() : 0;
  const bool heldDone = heldClip_ < 0 || heldClip_ != clip_ || static_cast<size_t>(heldClip_) >= clipFrames.size() ||
                        clipFrames[heldClip_] != framesText ||
                        (clipTime_ + step) * fpsOf(heldClip_) >= frameCount;
  if (byTrigger) heldClip_ = chosen;
  else if (!heldDone && (chosen < 0 || chosen > heldClip_)) chosen = heldClip_;
  else heldClip_ = -1;
  if (chosen != clip_ || byTrigger) {
    clip_ = chosen;
    clipTime_ = 0;
    finished_ = false;
  } else {
    clipTime_ += step;
  }
  if (clip_ < 0 || static_cast<size_t>(clip_) >= clipFrames.size()) return;
  if (clipFrames[clip_] != (frames_ ? frames_->text : kNoText)) frames_ = scene().System<AnimatorClips>().For(clipFrames[clip_]);
  if (!frames_ || frames_->frames.empty()) return;
  const auto& frames = frames_->frames;
  const float fps = fpsOf(clip_);
  const size_t shown = static_cast<size_t>(clipTime_ * fps);
  finished_ = !loop && shown >= frames.size();
  const size_t index = loop ? shown % frames.size() : std::min(shown, frames.size() - 1);
  const std::string_view name = frames_->Frame(index);
  if (frame_ != name) frame_.assign(name);
  if (!sprite_) sprite_ = GetComponent<SpriteRenderer>();
  if (SpriteRenderer* sprite = sprite_.Get(); sprite && sprite->sprite != frame_) sprite->sprite = frame_;
}

void Animator::LateUpdate() {
  for (Param& p : params_) {
    if (p.kind != kTrigger) continue;
    if (p.value != 0 && p.count > p.countSeen) p.pending = true;  // set after this frame's step
    p.value = 0;
  }
}

}  // namespace tr
