/*
 * Chooses the pictures of the level's two background layers from the name of its tile map. Update
 * waits until LevelLoad, reached through GameManager, has a map name, then sets the layers once
 * and notes the style. ChangeBackground puts up another backdrop without touching that style,
 * which is how RevertBackground knows what to bring back.
 */
#include "game/level/BackgroundManager.h"

#include "engine/core/Reflection.h"
#include "engine/core/components/SpriteRenderer.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"

namespace tr::game {

void BackgroundManager::DeclareFields(FieldList<BackgroundManager>& f) {
  TR_ENUM(f, currentStyle, "CASTLE", "CAVE", "UNDER", "DESERT1", "RAIN_FOREST", "WILLWEST");
  TR_FIELD(f, layerBg);
  TR_FIELD(f, layer1List);
  TR_FIELD(f, layer2List);
  TR_FIELD(f, isLoad);
}

void BackgroundManager::Start() {
  // From here on other code can reach this component through GameManager.
  GameManager::_background = this;
  isLoad = false;
}

void BackgroundManager::Update() {
  LevelLoad* level = GameManager::_levelLoad.Get();
  if (isLoad || !level || level->mapName.empty()) return;
  // Set before the name is matched, so an unknown map is not tried again each frame; its pictures
  // and style stay as the scene set them.
  isLoad = true;
  const std::string& name = level->mapName;
  if (name == "Tileset_1.png") {
    Show(0, 0);
    currentStyle = BACKGROUND_STYLE::DESERT1;
  } else if (name == "Tileset_2.png") {
    Show(1, 1);
    currentStyle = BACKGROUND_STYLE::RAIN_FOREST;
  } else if (name == "Tileset_3.png") {
    Show(2, 2);
    currentStyle = BACKGROUND_STYLE::WILLWEST;
  } else if (name == "Tileset_5.png") {
    // The -1 leaves the near layer as it is; only the far one changes.
    Show(5, -1);
    currentStyle = BACKGROUND_STYLE::CASTLE;
  }
}

void BackgroundManager::ChangeBackground() {
  LevelLoad* level = GameManager::_levelLoad.Get();
  // In a sea level only the far layer changes, to picture 3.
  if (level && level->isSea) {
    Show(3, -1);
    return;
  }
  // Both layers show the bonus backdrop.
  if (layer1List.size() > 4) {
    for (size_t i = 0; i < 2 && i < layerBg.size(); ++i)
      if (SpriteRenderer* r = layerBg[i].Get()) r->sprite = layer1List[4];
  }
}

// Works from the style alone, so these slots must match the ones Update chose for the same style.
void BackgroundManager::RevertBackground() {
  switch (currentStyle) {
    case BACKGROUND_STYLE::CASTLE: Show(5, -1); break;
    case BACKGROUND_STYLE::DESERT1: Show(0, 0); break;
    case BACKGROUND_STYLE::RAIN_FOREST: Show(1, 1); break;
    case BACKGROUND_STYLE::WILLWEST: Show(2, 2); break;
    case BACKGROUND_STYLE::CAVE:
    // No map name leads to these two styles and they have no pictures assigned, so the layers are
    // left alone.
    case BACKGROUND_STYLE::UNDER: break;
  }
}

// Show(1, 1) gives layer 0 the second picture of layer1List and layer 1 the second of layer2List;
// a negative slot skips its layer.
void BackgroundManager::Show(int farSlot, int nearSlot) {
  // A slot or layer the scene did not fill is left as it is.
  auto set = [&](size_t layer, const std::vector<std::string>& list, int slot) {
    if (slot < 0 || layer >= layerBg.size() || static_cast<size_t>(slot) >= list.size()) return;
    if (SpriteRenderer* r = layerBg[layer].Get()) r->sprite = list[static_cast<size_t>(slot)];
  };
  set(0, layer1List, farSlot);
  set(1, layer2List, nearSlot);
}

}  // namespace tr::game
