// Breakable and bonus blocks, and the hidden bonus area's markers and landing points.
#include <cstring>

#include "engine/core/GameObject.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapSpawner.h"
#include "kit/Block.h"
#include "kit/HiddenObject.h"

namespace tr::game {

namespace {

using kit::Block;

bool IsElement(const pugi::xml_node& n, const char* name) {
  return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

Block::ITEM_GENERATE_TYPE ItemOf(const std::string& item) {
  if (item == "coin") return Block::ITEM_GENERATE_TYPE::COIN;
  if (item == "star") return Block::ITEM_GENERATE_TYPE::STAR;
  if (item == "mush") return Block::ITEM_GENERATE_TYPE::MUSHROOM;
  if (item == "flower") return Block::ITEM_GENERATE_TYPE::FLOWER;
  return Block::ITEM_GENERATE_TYPE::NONE;
}

Block::BLOCK_SPRITE_TYPE LookOf(const std::string& look) {
  if (look == "1") return Block::BLOCK_SPRITE_TYPE::TYPE_1;
  if (look == "2") return Block::BLOCK_SPRITE_TYPE::TYPE_2;
  return Block::BLOCK_SPRITE_TYPE::TYPE_0;
}

}  // namespace

void MapSpawner::DestroyableBlocks(const pugi::xml_node& group) {
  for (pugi::xml_node o = group.first_child(); o; o = o.next_sibling()) {
    if (!IsElement(o, "object")) continue;
    ReadPosition(o);
    bool placed = false;
    for (pugi::xml_node p = o.first_child(); p; p = p.next_sibling()) {
      if (!IsElement(p, "properties")) continue;
      std::string look, item;
      for (pugi::xml_node q = p.first_child(); q; q = q.next_sibling()) {
        if (q.type() != pugi::node_element) continue;
        std::string name = Required(q, "name", "block properties are read by name");
        if (name == "1") look = Required(q, "value", "property \"1\" is the block's look");
        if (name == "2") item = Required(q, "value", "property \"2\" is the item hidden in the block");
      }
      if (look != "" && look != "0" && look != "1" && look != "2")
        Notice(o, "block look \"" + look + "\" is not \"0\", \"1\" or \"2\"; the block shows look 0");
      if (item != "" && ItemOf(item) == Block::ITEM_GENERATE_TYPE::NONE)
        Notice(o, "block item \"" + item + "\" is not \"coin\", \"star\", \"mush\" or \"flower\"; the block holds nothing");
      placed = true;
      GameObject* copy = Place(level_.destroyableBlockPre, "destroyableBlockPre");
      if (Block* block = copy ? copy->GetComponent<Block>() : nullptr) {
        block->currentBlockType = Block::BLOCK_TYPE::DESTROYABLE_BLOCK;
        block->currentBlockSpriteType = LookOf(look);
        block->currentItemGenerateType = ItemOf(item);
      }
    }
    if (!placed) Notice(o, "a block object without custom properties places no block");
  }
}

void MapSpawner::BonusBlocks(const pugi::xml_node& group) {
  for (pugi::xml_node o = group.first_child(); o; o = o.next_sibling()) {
    if (!IsElement(o, "object")) continue;
    ReadPosition(o);
    bool placed = false;
    for (pugi::xml_node p = o.first_child(); p; p = p.next_sibling()) {
      if (!IsElement(p, "properties")) continue;
      std::string item;
      for (pugi::xml_node q = p.first_child(); q; q = q.next_sibling()) {
        if (q.type() != pugi::node_element) continue;
        if (Required(q, "name", "block properties are read by name") == "1")
          item = Required(q, "value", "property \"1\" is the item the block releases");
      }
      if (item != "" && ItemOf(item) == Block::ITEM_GENERATE_TYPE::NONE)
        Notice(o, "bonus block item \"" + item +
                      "\" is not \"coin\", \"star\", \"mush\" or \"flower\"; the block releases nothing");
      placed = true;
      // Bonus blocks share the breakable block's template and keep its look.
      GameObject* copy = Place(level_.destroyableBlockPre, "destroyableBlockPre");
      if (Block* block = copy ? copy->GetComponent<Block>() : nullptr) {
        block->currentBlockType = Block::BLOCK_TYPE::BONUS_BLOCK;
        block->currentItemGenerateType = ItemOf(item);
      }
    }
    if (!placed) Notice(o, "a block object without custom properties places no block");
  }
}

void MapSpawner::HiddenBonusLevel(const pugi::xml_node& group) {
  auto marker = [&](kit::HiddenObject::TYPE type) {
    GameObject* copy = Place(level_.hidenBlockPre, "hidenBlockPre");
    if (auto* hidden = copy ? copy->GetComponent<kit::HiddenObject>() : nullptr) hidden->currentType = type;
  };
  for (pugi::xml_node o = group.first_child(); o; o = o.next_sibling()) {
    if (!IsElement(o, "object")) continue;
    ReadPosition(o);
    for (pugi::xml_node p = o.first_child(); p; p = p.next_sibling()) {
      if (!IsElement(p, "properties")) continue;
      for (pugi::xml_node q = p.first_child(); q; q = q.next_sibling()) {
        if (q.type() != pugi::node_element) continue;
        std::string v = Required(q, "value", "the value says what the object is");
        if (v == "enter") {
          marker(kit::HiddenObject::TYPE::ENTER);
        } else if (v == "fall") {
          level_.fallPosition = Position();
        } else if (v == "spawn") {
          level_.spawnPosition = Position();
        } else if (v == "exit") {
          level_.exitPosition = Position();
          marker(kit::HiddenObject::TYPE::EXIT);
        } else {
          Notice(q, "\"" + v + "\" is not \"enter\", \"fall\", \"spawn\" or \"exit\"; ignored");
        }
      }
    }
  }
}

}  // namespace tr::game
