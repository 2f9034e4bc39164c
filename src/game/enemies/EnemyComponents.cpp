#include "game/enemies/EnemyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/AutoRotate.h"
#include "game/enemies/Beetle.h"
#include "game/enemies/EffectPlay.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/FireBullet.h"
#include "game/enemies/ItemDropX.h"
#include "game/enemies/KillPlus.h"
#include "game/enemies/Leap.h"
#include "game/enemies/ParticleAutoDestroy.h"
#include "game/enemies/ParticleLIfe.h"
#include "game/enemies/Snail.h"
#include "game/enemies/SpawnEnemy.h"
#include "game/enemies/StandBlock.h"
#include "game/enemies/ThrowAttackAI.h"
#include "game/enemies/TrampOline.h"

namespace tr::game {

void RegisterEnemyComponents() {
  auto& r = ComponentRegistry::Instance();
  // What can be stomped or bounced on, and the kill quota.
  TR_REGISTER_COMPONENT(r, Beetle);
  TR_REGISTER_COMPONENT(r, Snail);
  TR_REGISTER_COMPONENT(r, TrampOline);
  TR_REGISTER_COMPONENT(r, KillPlus);
  // Throwers, shooters and their shots.
  TR_REGISTER_COMPONENT(r, ThrowAttackAI);
  TR_REGISTER_COMPONENT(r, FireBullet);
  TR_REGISTER_COMPONENT(r, EnemyBullet);
  TR_REGISTER_COMPONENT(r, SpawnEnemy);
  // Blocks that crumble, drops and effects.
  TR_REGISTER_COMPONENT(r, StandBlock);
  TR_REGISTER_COMPONENT(r, ItemDropX);
  TR_REGISTER_COMPONENT(r, EffectPlay);
  TR_REGISTER_COMPONENT(r, AutoRotate);
  TR_REGISTER_COMPONENT(r, ParticleAutoDestroy);
  TR_REGISTER_COMPONENT(r, ParticleLIfe);
  // How the enemies that neither walk nor follow a path move.
  TR_REGISTER_COMPONENT(r, Leap);
}

}  // namespace tr::game
