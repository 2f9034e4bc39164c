// Enemies and hazards, one per property of a spawn point, and the sea of sea levels.
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/components/Camera.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapSpawner.h"

namespace tr::game {

namespace {

struct EnemyKind {
  const char* value;
  const TemplateRef LevelLoad::*templ;  // null: the skeleton, chosen by level
  const char* field;
};

// Tested in this order; the first equal value applies.
const EnemyKind kEnemyKinds[] = {
    {"worm", &LevelLoad::beetlePre, "beetlePre"},
    {"snail", &LevelLoad::snailPre, "snailPre"},
    {"frog", &LevelLoad::frogPre, "frogPre"},
    {"vbird", &LevelLoad::vBird, "vBird"},
    {"cactus", &LevelLoad::cactusPre, "cactusPre"},
    {"crab", &LevelLoad::crabPre, "crabPre"},
    {"octopus", &LevelLoad::octoPre, "octoPre"},
    {"bird", &LevelLoad::birdPre, "birdPre"},
    {"skeleton", nullptr, nullptr},
    {"chain", &LevelLoad::chainPre, "chainPre"},
    {"saw", &LevelLoad::sawPre, "sawPre"},
    {"fireball", &LevelLoad::fireballPre, "fireballPre"},
    {"spider", &LevelLoad::spiderPre, "spiderPre"},
    {"turtle", &LevelLoad::turtlePre, "turtlePre"},
    {"ffish", &LevelLoad::ffishPre, "ffishPre"},
    {"hedgehog", &LevelLoad::hedgehogPre, "hedgehogPre"},
    {"sea_fish", &LevelLoad::fishSeaPre, "fishSeaPre"},
};

// The skeleton's look follows the level number; the ranges include both ends.
int SkeletonFor(int level) {
  if (level >= 1 && level <= 30) return 1;
  if (level >= 40 && level <= 50) return 2;
  if (level >= 60 && level <= 70) return 3;
  return 4;
}

}  // namespace

void MapSpawner::Enemies(const pugi::xml_node& group) {
  for (pugi::xml_node o = group.first_child(); o; o = o.next_sibling()) {
    if (o.type() != pugi::node_element || std::strcmp(o.name(), "object") != 0) continue;
    ReadPosition(o);
    for (pugi::xml_node p = o.first_child(); p; p = p.next_sibling()) {
      if (p.type() != pugi::node_element || std::strcmp(p.name(), "properties") != 0) continue;
      for (pugi::xml_node q = p.first_child(); q; q = q.next_sibling()) {
        if (q.type() != pugi::node_element) continue;
        std::string v = Required(q, "value", "the value is the kind of enemy");
        const EnemyKind* kind = nullptr;
        for (const EnemyKind& k : kEnemyKinds)
          if (v == k.value) {
            kind = &k;
            break;
          }
        if (!kind) {
          Notice(q, "unknown enemy kind \"" + v + "\"; nothing is placed");
          continue;
        }
        if (!kind->templ) {
          static const char* const kSkeletonFields[] = {"skeletonPre1", "skeletonPre2", "skeletonPre3", "skeletonPre4"};
          static const TemplateRef LevelLoad::*const kSkeletons[] = {&LevelLoad::skeletonPre1, &LevelLoad::skeletonPre2,
                                                                    &LevelLoad::skeletonPre3, &LevelLoad::skeletonPre4};
          int k = SkeletonFor(level_.levelIndex) - 1;
          Place(level_.*kSkeletons[k], kSkeletonFields[k]);
          continue;
        }
        Place(level_.*(kind->templ), kind->field);
        if (std::strcmp(kind->value, "sea_fish") == 0 && !level_.isCreateSea) {
          if (!hiddenGroupSeen_)
            Notice(q, "a sea fish before the \"hidden_bonus_level\" group: the sea is sized from fall and exit "
                      "points not read yet");
          CreateSea();
        }
      }
    }
  }
}

// One water body across the hidden bonus area, at the camera's height at level start.
void MapSpawner::CreateSea() {
  level_.isSea = true;
  level_.isCreateSea = true;
  float width = level_.exitPosition.x - level_.fallPosition.x;
  float cameraY = 0;
  if (Camera* camera = Camera::Main()) cameraY = camera->transform().position().y;
  Vec3 at{level_.fallPosition.x + width * 0.5f, cameraY, 0};
  if (GameObject* water = Place(level_.waterTemplate, "waterTemplate", at))
    water->transform().SetLocalScale({width + 7.0f, 60.0f, 0});
}

}  // namespace tr::game
