#include "kit/Block.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void Block::DeclareFields(FieldList<Block>& f) {
  f.Enum("currentBlockType", &Block::currentBlockType, {"DESTROYABLE_BLOCK", "BONUS_BLOCK"});
  f.Enum("currentBlockSpriteType", &Block::currentBlockSpriteType, {"TYPE_0", "TYPE_1", "TYPE_2"});
  f.Enum("currentItemGenerateType", &Block::currentItemGenerateType, {"NONE", "COIN", "STAR", "MUSHROOM", "FLOWER"});
}

}  // namespace tr::kit
