#include "kit/Block.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/AudioManager.h"
#include "kit/BlockArt.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/KitPhysics.h"
#include "kit/LevelHooks.h"
#include "kit/ObjectMover.h"
#include "kit/SimpleWalk.h"

namespace tr::kit {

namespace {
// How far apart the head and the underside may be and still touch (the controller stops
// a body a skin's width short of what it hits).
constexpr float kContactTolerance = 0.06f;

// Rising out of a block a power-up neither moves by itself nor can be touched.
void SetItemLive(GameObject& item, bool live) {
  KitPhysics::SetCollidersEnabled(item, live);
  if (auto* c = item.GetComponent<CharacterController2D>()) c->SetEnabled(live);
  if (auto* w = item.GetComponent<SimpleWalk>()) w->SetEnabled(live);
}

// The block's box: the root stands at the cell's corner while its collider and its art fill
// the cell, so what comes out of it starts from the box's middle.
ControllerBox CellOf(const GameObject& block) {
  ControllerBox box = KitPhysics::BoxOf(block);
  if (box.valid) return box;
  const Vec3 at = block.transform().position();
  return {{at.x, at.y}, {0.5f, 0.5f}, true};
}

}  // namespace

void Block::DeclareFields(FieldList<Block>& f) {
  TR_ENUM(f, currentBlockType, "DESTROYABLE_BLOCK", "BONUS_BLOCK");
  TR_ENUM(f, currentBlockSpriteType, "TYPE_0", "TYPE_1", "TYPE_2");
  TR_ENUM(f, currentItemGenerateType, "NONE", "COIN", "STAR", "MUSHROOM", "FLOWER");
  TR_FIELD(f, CoinEffect);
  TR_FIELD(f, MushroomItem);
  TR_FIELD(f, StarItem);
  TR_FIELD(f, FlowerItem);
  TR_FIELD(f, BreakEffect);
  TR_FIELD(f, SpriteAtlas);
  TR_FIELD(f, LookPrefix);
  TR_FIELD(f, UsedFrame);
  TR_FIELD(f, BumpHeight);
  TR_FIELD(f, BumpTime);
  TR_FIELD(f, CoinHeight);
  TR_FIELD(f, CoinTime);
  TR_FIELD(f, ItemRiseTime);
  TR_FIELD(f, _used);
}

void Block::Awake() { sprite_ = BlockArt(gameObject()); }

// The spawner writes the look after the copy's creation step; Start comes after it (and a
// look changed later still shows from the next physics step).
void Block::Start() { ShowLook(); }

int Block::LookKey() const { return _used ? -1 : static_cast<int>(currentBlockSpriteType); }

void Block::ShowLook() {
  shownLook_ = LookKey();
  if (!sprite_) return;
  if (_used) sprite_->sprite = SpriteAtlas + ":" + UsedFrame;
  else sprite_->sprite = SpriteAtlas + ":" + LookPrefix + std::to_string(static_cast<int>(currentBlockSpriteType));
}

void Block::FixedUpdate() {
  if (broken_) return;
  if (shownLook_ != LookKey()) ShowLook();
  CharacterBehavior* character = player_.Get(scene());
  if (!character || character->BehaviorState.IsDead || !character->Controller()) return;
  // The head stops under the block in the step it hits it, and only then is the
  // controller's ceiling flag up.
  if (!character->Controller()->State().IsCollidingAbove || !HeadUnder(*character)) return;
  Hit(*character);
}

bool Block::HeadUnder(CharacterBehavior& character) const {
  const ControllerBox head = KitPhysics::BoxOf(character.gameObject());
  const ControllerBox block = KitPhysics::BoxOf(gameObject());
  if (!head.valid || !block.valid) return false;
  const float gap = (block.center.y - block.half.y) - (head.center.y + head.half.y);
  if (std::fabs(gap) > kContactTolerance) return false;
  // Of two neighbouring blocks, the one over the middle of the head is hit.
  const float left = block.center.x - block.half.x;
  return head.center.x >= left && head.center.x < left + 2 * block.half.x;
}

void Block::Hit(CharacterBehavior& character) {
  if (bumping_ || broken_) return;
  AudioManager* sounds = AudioManager::Instance.Get();
  const bool empty = _used || currentItemGenerateType == ITEM_GENERATE_TYPE::NONE;
  if (empty && !_used && currentBlockType == BLOCK_TYPE::DESTROYABLE_BLOCK &&
      character.currentState != CharacterBehavior::STATE::NORMAL) {
    Break();
    return;
  }
  if (sounds) sounds->PlayBlockBump();
  KillEnemiesOnTop();
  if (!empty) ReleaseItem();
  StartRoutine(BumpCo());
}

void Block::ReleaseItem() {
  _used = true;
  ShowLook();
  const ControllerBox box = CellOf(gameObject());
  const float z = transform().position().z;
  if (currentItemGenerateType == ITEM_GENERATE_TYPE::COIN) {
    LevelHooks::Of(scene().engine()).CollectCoin();
    if (AudioManager* sounds = AudioManager::Instance.Get()) sounds->PlayCharacterHitCoin();
    if (CoinEffect) {
      if (GameObject* coin = Instantiate(CoinEffect, {box.center.x, box.center.y, z})) StartRoutine(CoinCo(coin));
    }
    return;
  }
  const TemplateRef& item = currentItemGenerateType == ITEM_GENERATE_TYPE::MUSHROOM ? MushroomItem
                            : currentItemGenerateType == ITEM_GENERATE_TYPE::STAR   ? StarItem
                                                                                    : FlowerItem;
  if (!item) return;
  // Power-ups stand on their feet: from hidden behind the block to standing on top of it.
  const Vec3 from{box.center.x, box.center.y - box.half.y, z};
  const Vec3 to{box.center.x, box.center.y + box.half.y, z};
  if (GameObject* copy = Instantiate(item, from)) {
    SetItemLive(*copy, false);
    StartRoutine(RiseCo(copy, from, to));
  }
}

void Block::Break() {
  broken_ = true;
  if (AudioManager* sounds = AudioManager::Instance.Get()) sounds->PlayBlockBreak();
  KillEnemiesOnTop();
  const ControllerBox box = CellOf(gameObject());
  if (BreakEffect) Instantiate(BreakEffect, {box.center.x, box.center.y, transform().position().z});
  gameObject().SetActive(false);
}

void Block::KillEnemiesOnTop() {
  for (CharacterController2D* body : scene().FindObjectsOfType<CharacterController2D>()) {
    if (body->gameObject().GetComponent<CharacterBehavior>()) continue;
    if (body->State().IsGrounded() && body->State().StandingOn.Get() == &gameObject()) {
      LevelHooks::Of(scene().engine()).KillEnemy(body->gameObject());
    }
  }
}

// --- Motion ------------------------------------------------------------------------------

Routine Block::BumpCo() {
  bumping_ = true;
  const Vec3 rest = transform().position();
  Routine bump = ObjectMover::BounceObject(&transform(), rest, rest + Vec3(0, BumpHeight, 0), BumpTime);
  co_await bump;
  bumping_ = false;
}

Routine Block::CoinCo(Ref<GameObject> coin) {
  if (!coin) co_return;
  const Vec3 from = coin->transform().position();
  Routine pop = ObjectMover::BounceObject(&coin->transform(), from, from + Vec3(0, CoinHeight, 0), CoinTime);
  co_await pop;
  Destroy(coin.Get());
}

Routine Block::RiseCo(Ref<GameObject> item, Vec3 from, Vec3 to) {
  if (!item) co_return;
  Routine rise = ObjectMover::MoveObject(&item->transform(), from, to, ItemRiseTime);
  co_await rise;
  if (GameObject* it = item.Get()) SetItemLive(*it, true);
}

}  // namespace tr::kit
