#include "app/EnemyReport.h"

#include <cstdio>
#include <optional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "game/GameManager.h"
#include "game/enemies/Snail.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapKinds.h"
#include "game/play/Health.h"
#include "kit/CharacterController2D.h"
#include "kit/FallDown.h"

namespace tr::app {

namespace {

// The templates the table places for enemies in this level (every level choice of the
// skeleton); empty without a level or with a table the level could not read either.
std::set<std::string> EnemyTemplates(Engine& engine) {
  std::set<std::string> names;
  game::LevelLoad* level = game::GameManager::_levelLoad.Of(engine).Get();
  if (!level) return names;
  const std::optional<std::string> text = engine.resources().ReadFile(game::MapKinds::kFile);
  if (!text) return names;
  try {
    const game::MapKinds kinds = game::MapKinds::Read(*text, game::MapKinds::kFile, *level, engine.templates());
    for (const game::EnemyKind& kind : kinds.Enemies()) {
      if (kind.place.templ) names.insert(kind.place.templ.name);
      for (const game::EnemyKind::ByLevel& choice : kind.byLevel)
        if (choice.place.templ) names.insert(choice.place.templ.name);
    }
  } catch (const game::MapKindsError&) {
  }
  return names;
}

// Dying: sinking away, playing its death, out of health, or (a body with a controller)
// turned over to fall through everything.
bool Dying(GameObject& enemy) {
  if (auto* fall = enemy.GetComponent<kit::FallDown>(); fall && fall->_isFalled) return true;
  if (auto* health = enemy.GetComponent<game::Health>(); health && health->CurrentHealth <= 0 && health->InitialHealth > 0)
    return true;
  if (auto* animator = enemy.GetComponent<Animator>(); animator && animator->HasParameter("Die") && animator->GetBool("Die"))
    return true;
  if (auto* controller = enemy.GetComponent<kit::CharacterController2D>(); controller && controller->PlatformMask.value == 0)
    return true;
  return false;
}

const char* ShellState(game::Snail::STATE s) {
  switch (s) {
    case game::Snail::STATE::WALKING: return "WALKING";
    case game::Snail::STATE::SLEEPING: return "SLEEPING";
    case game::Snail::STATE::DASHING: return "DASHING";
  }
  return "WALKING";
}

}  // namespace

EnemyTally TallyEnemies(Engine& engine) {
  EnemyTally tally;
  const std::set<std::string> templates = EnemyTemplates(engine);
  if (templates.empty()) return tally;
  for (GameObject* root : engine.scene().rootObjects()) {
    if (root->IsDestroying() || !templates.count(root->name)) continue;
    if (!root->activeInHierarchy()) {
      ++tally.kills;  // enemies leave play only by dying
      continue;
    }
    EnemyEntry e;
    e.templ = root->name;
    e.position = root->transform().position();
    e.alive = !Dying(*root);
    if (!e.alive) {
      e.state = "dead";
      ++tally.kills;
    } else if (const auto* shell = root->GetComponent<game::Snail>()) {
      e.state = ShellState(shell->currentState);
    }
    tally.enemies.push_back(std::move(e));
  }
  return tally;
}

nlohmann::ordered_json EnemiesJson(const EnemyTally& tally) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const EnemyEntry& e : tally.enemies) {
    list.push_back({{"template", e.templ},
                    {"position", {e.position.x, e.position.y, e.position.z}},
                    {"alive", e.alive},
                    {"state", e.state.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(e.state)}});
  }
  return list;
}

std::string EnemiesText(const EnemyTally& tally) {
  int alive = 0;
  for (const EnemyEntry& e : tally.enemies) alive += e.alive;
  std::string s = "enemies " + std::to_string(tally.enemies.size()) + " in play, " + std::to_string(alive) +
                  " alive, kills " + std::to_string(tally.kills) + "\n";
  for (const EnemyEntry& e : tally.enemies) {
    char at[64];
    std::snprintf(at, sizeof at, "(%.4g, %.4g)", e.position.x, e.position.y);
    s += "  " + e.templ + " at " + at + (e.state.empty() ? "" : ", " + e.state) + "\n";
  }
  return s;
}

}  // namespace tr::app
