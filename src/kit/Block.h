#pragma once
// A block the player hits from below: its kind, which of its three looks it shows and
// what it releases. The level's spawner writes the three settings; the behaviour builds
// on them:
// - a block holding an item bumps, releases it once and then shows its used look: a coin
//   (counted through the level hooks, with a coin popping out of the block), or a
//   power-up template rising out of the block (touchable once it is out);
// - an empty breakable block breaks when a grown player hits it (debris effect,
//   deactivated), and only bumps for a small one;
// - an empty bonus block, or a used one, only bumps.
// Enemies standing on a block that bumps die (through the level hooks).
// The hit is the player's head meeting the block's underside in a physics step. The look
// is drawn by the block's own SpriteRenderer or, as the templates have it, by the one on
// its child "Art". The bump, the coin and the rising item move by the kit's ObjectMover.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"
#include "kit/PlayerLookup.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::kit {

class CharacterBehavior;

class Block : public Behaviour {
 public:
  enum class BLOCK_TYPE { DESTROYABLE_BLOCK = 0, BONUS_BLOCK = 1 };
  enum class BLOCK_SPRITE_TYPE { TYPE_0 = 0, TYPE_1 = 1, TYPE_2 = 2 };
  enum class ITEM_GENERATE_TYPE { NONE = 0, COIN = 1, STAR = 2, MUSHROOM = 3, FLOWER = 4 };

  BLOCK_TYPE currentBlockType = BLOCK_TYPE::DESTROYABLE_BLOCK;
  BLOCK_SPRITE_TYPE currentBlockSpriteType = BLOCK_SPRITE_TYPE::TYPE_0;
  ITEM_GENERATE_TYPE currentItemGenerateType = ITEM_GENERATE_TYPE::NONE;

  // What comes out.
  TemplateRef CoinEffect = "BlockCoin";  // the coin that pops out (a picture, not a pickup)
  TemplateRef MushroomItem = "Mushroom";
  TemplateRef StarItem = "Star";
  TemplateRef FlowerItem = "Flower";
  TemplateRef BreakEffect;  // debris of a broken block (optional)
  // Looks: "<SpriteAtlas>:<LookPrefix><0|1|2>" and "<SpriteAtlas>:<UsedFrame>".
  std::string SpriteAtlas = "items";
  std::string LookPrefix = "block_look";
  std::string UsedFrame = "block_used";
  // Motion.
  float BumpHeight = 0.25f;
  float BumpTime = 0.08f;        // each way
  float CoinHeight = 2;
  float CoinTime = 0.25f;        // each way
  float ItemRiseTime = 0.5f;
  bool _used = false;            // the item is out

  static void DeclareFields(FieldList<Block>& f);

  // The player's head met the block's underside.
  void Hit(CharacterBehavior& character);
  bool IsBroken() const { return broken_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool HeadUnder(CharacterBehavior& character) const;
  void ReleaseItem();
  void Break();
  void KillEnemiesOnTop();
  void ShowLook();
  int LookKey() const;  // what ShowLook shows: the look's number, -1 for used
  Routine BumpCo();
  Routine CoinCo(Ref<GameObject> coin);
  Routine RiseCo(Ref<GameObject> item, Vec3 from, Vec3 to);

  Ref<SpriteRenderer> sprite_;  // on the block, or on its child "Art" (the templates' way)
  PlayerLookup player_;
  bool bumping_ = false;
  bool broken_ = false;
  int shownLook_ = -2;  // nothing shown yet
};

}  // namespace tr::kit
