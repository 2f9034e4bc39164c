#pragma once
// A block the player hits from below: its kind, which of its three looks it shows and
// what it releases. The level's spawner writes the three settings; the behaviour (hits,
// breaking, releasing the item) builds on them.
#include "engine/core/Behaviour.h"

namespace tr::kit {

class Block : public Behaviour {
 public:
  enum class BLOCK_TYPE { DESTROYABLE_BLOCK = 0, BONUS_BLOCK = 1 };
  enum class BLOCK_SPRITE_TYPE { TYPE_0 = 0, TYPE_1 = 1, TYPE_2 = 2 };
  enum class ITEM_GENERATE_TYPE { NONE = 0, COIN = 1, STAR = 2, MUSHROOM = 3, FLOWER = 4 };

  BLOCK_TYPE currentBlockType = BLOCK_TYPE::DESTROYABLE_BLOCK;
  BLOCK_SPRITE_TYPE currentBlockSpriteType = BLOCK_SPRITE_TYPE::TYPE_0;
  ITEM_GENERATE_TYPE currentItemGenerateType = ITEM_GENERATE_TYPE::NONE;

  static void DeclareFields(FieldList<Block>& f);
};

}  // namespace tr::kit
