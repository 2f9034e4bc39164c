#include "game/progress/CharacterSelect.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void CharacterSelect::DeclareFields(FieldList<CharacterSelect>& f) {
  TR_FIELD(f, chars);
  TR_FIELD(f, spawnpoint);
  TR_FIELD(f, player);
  TR_FIELD(f, charselect);
  TR_METHOD(f, SpawnChar);
}

void CharacterSelect::Start() {
  charselect = scene().engine().prefs().GetInt(PrefKeys::Character, PrefDefaults::Character);
  SpawnChar();
}

std::string CharacterSelect::SetName(int k) const {
  if (k < 0 || k >= kCharacters) return "";
  if (static_cast<size_t>(k) < chars.size() && !chars[static_cast<size_t>(k)].empty()) return chars[static_cast<size_t>(k)];
  char buf[8];
  std::snprintf(buf, sizeof buf, "c%02d", k);
  return buf;
}

// A set's frames are "<atlas>:<set>_<rest>" with the set a "c" and two digits.
std::string CharacterSelect::InSet(const std::string& frame, const std::string& set) {
  const size_t colon = frame.find(':');
  const size_t start = colon == std::string::npos ? 0 : colon + 1;
  const size_t under = frame.find('_', start);
  if (under == std::string::npos || under - start != 3 || frame[start] != 'c' ||
      !std::isdigit(static_cast<unsigned char>(frame[start + 1])) ||
      !std::isdigit(static_cast<unsigned char>(frame[start + 2])))
    return frame;
  return frame.substr(0, start) + set + frame.substr(under);
}

void CharacterSelect::SpawnChar() {
  const std::string set = SetName(charselect);
  if (set.empty()) return;
  GameObject* who = player.Get() ? player.Get() : &gameObject();
  if (GameObject* at = spawnpoint.Get()) {
    who->transform().Teleport(at->transform().position());
    who->transform().SetEulerAngles(at->transform().eulerAngles());
  }
  if (auto* character = who->GetComponent<kit::CharacterBehavior>()) character->CharacterPrefix = set;
  if (auto* animator = who->GetComponent<Animator>()) {
    for (std::string& frames : animator->clipFrames) {
      std::string out;
      size_t from = 0;
      while (from <= frames.size()) {
        size_t comma = frames.find(',', from);
        if (comma == std::string::npos) comma = frames.size();
        out += InSet(frames.substr(from, comma - from), set);
        if (comma < frames.size()) out += ',';
        from = comma + 1;
      }
      frames = out;
    }
  }
  if (auto* sprite = who->GetComponent<SpriteRenderer>()) sprite->sprite = InSet(sprite->sprite, set);
}

}  // namespace tr::game
