// Breakable and bonus blocks, and the hidden bonus area's markers and landing points.
#include "engine/core/GameObject.h"
#include "game/level/MapKinds.h"
#include "game/level/MapSpawner.h"
#include "kit/Block.h"
#include "kit/HiddenObject.h"

namespace tr::game {

namespace {

using kit::Block;
using tiled::TmxElement;

// Matches exactly, case included. An empty string and an unknown word both give NONE, so the
// callers test for a non-empty item with NONE to report a misspelt one.
Block::ITEM_GENERATE_TYPE ItemOf(const std::string& item) {
  if (item == "coin") return Block::ITEM_GENERATE_TYPE::COIN;
  if (item == "star") return Block::ITEM_GENERATE_TYPE::STAR;
  if (item == "mush") return Block::ITEM_GENERATE_TYPE::MUSHROOM;
  if (item == "flower") return Block::ITEM_GENERATE_TYPE::FLOWER;
  return Block::ITEM_GENERATE_TYPE::NONE;
}

// "0", an empty look and anything unknown all end as TYPE_0; the caller reports the unknown ones.
Block::BLOCK_SPRITE_TYPE LookOf(const std::string& look) {
  if (look == "1") return Block::BLOCK_SPRITE_TYPE::TYPE_1;
  if (look == "2") return Block::BLOCK_SPRITE_TYPE::TYPE_2;
  return Block::BLOCK_SPRITE_TYPE::TYPE_0;
}

}  // namespace

// Copies are made per properties element, not per object. A bad position or a missing required
// attribute throws Stop through Fail, which ends the whole pass, while an odd look or item only
// raises a notice and the block is still placed.
void MapSpawner::DestroyableBlocks(TmxElement group, const GroupKind& kind) {
  for (TmxElement o : group.Children()) {
    if (!o.Is("object")) continue;
    // Pixels become whole tiles with y flipped: x 100, y 70 gives (3, -2, 0).
    Vec3 at = ReadPosition(o).World();
    bool placed = false;
    for (TmxElement p : o.Children()) {
      if (!p.Is("properties")) continue;
      // Fresh for each properties element, so nothing carries over from an earlier one; when a
      // name repeats, the last value stays.
      std::string look, item;
      for (TmxElement q : p.Children()) {
        std::string name = Required(q, "name", "block properties are read by name");
        if (name == "1") look = Required(q, "value", "property \"1\" is the block's look");
        if (name == "2") item = Required(q, "value", "property \"2\" is the item hidden in the block");
      }
      if (look != "" && look != "0" && look != "1" && look != "2")
        Notice(o, "block look \"" + look + "\" is not \"0\", \"1\" or \"2\"; the block shows look 0");
      if (item != "" && ItemOf(item) == Block::ITEM_GENERATE_TYPE::NONE)
        Notice(o, "block item \"" + item + "\" is not \"coin\", \"star\", \"mush\" or \"flower\"; the block holds nothing");
      // Set before the copy is tried: a failed copy is already counted by Place and must not also
      // raise the notice below.
      placed = true;
      GameObject* copy = Place(kind.place, at, o);
      if (Block* block = copy ? copy->GetComponent<Block>() : nullptr) {
        block->currentBlockType = Block::BLOCK_TYPE::DESTROYABLE_BLOCK;
        block->currentBlockSpriteType = LookOf(look);
        block->currentItemGenerateType = ItemOf(item);
      }
    }
    if (!placed) Notice(o, "a block object without custom properties places no block");
  }
}

// Property "1" is the item here, while in DestroyableBlocks it is the look and "2" the item.
void MapSpawner::BonusBlocks(TmxElement group, const GroupKind& kind) {
  for (TmxElement o : group.Children()) {
    if (!o.Is("object")) continue;
    Vec3 at = ReadPosition(o).World();
    bool placed = false;
    for (TmxElement p : o.Children()) {
      if (!p.Is("properties")) continue;
      std::string item;
      for (TmxElement q : p.Children()) {
        if (Required(q, "name", "block properties are read by name") == "1")
          item = Required(q, "value", "property \"1\" is the item the block releases");
      }
      if (item != "" && ItemOf(item) == Block::ITEM_GENERATE_TYPE::NONE)
        Notice(o, "bonus block item \"" + item +
                      "\" is not \"coin\", \"star\", \"mush\" or \"flower\"; the block releases nothing");
      placed = true;
      // Bonus blocks keep the look their template gives them.
      GameObject* copy = Place(kind.place, at, o);
      if (Block* block = copy ? copy->GetComponent<Block>() : nullptr) {
        block->currentBlockType = Block::BLOCK_TYPE::BONUS_BLOCK;
        block->currentItemGenerateType = ItemOf(item);
      }
    }
    if (!placed) Notice(o, "a block object without custom properties places no block");
  }
}

// Goes by property values alone; names are not read. The points go into result_.values, where
// CreateSea later takes the sea's span from them: fall x 100 and exit x 140 give width 40, centre
// 120 and x scale 47.
void MapSpawner::HiddenBonusLevel(TmxElement group, const GroupKind& kind) {
  LevelValues& values = result_.values;
  for (TmxElement o : group.Children()) {
    if (!o.Is("object")) continue;
    Vec3 at = ReadPosition(o).World();
    auto marker = [&](kit::HiddenObject::TYPE type) {
      GameObject* copy = Place(kind.place, at, o);
      if (auto* hidden = copy ? copy->GetComponent<kit::HiddenObject>() : nullptr) hidden->currentType = type;
    };
    for (TmxElement p : o.Children()) {
      if (!p.Is("properties")) continue;
      for (TmxElement q : p.Children()) {
        std::string v = Required(q, "value", "the value says what the object is");
        if (v == "enter") {
          marker(kit::HiddenObject::TYPE::ENTER);
        } else if (v == "fall") {
          values.fallPosition = at;
        } else if (v == "spawn") {
          values.spawnPosition = at;
        } else if (v == "exit") {
          // Kept even if the marker copy fails, since CreateSea measures to this point; a later
          // exit overwrites it.
          values.exitPosition = at;
          marker(kit::HiddenObject::TYPE::EXIT);
        } else {
          Notice(q, "\"" + v + "\" is not \"enter\", \"fall\", \"spawn\" or \"exit\"; ignored");
        }
      }
    }
  }
}

}  // namespace tr::game
