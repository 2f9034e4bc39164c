#pragma once
// The registry of the running level: the level scene's single instances register here
// when they are created, and the per-level counters live here. It keeps no instance
// state; the component only gives the scene a place for its start step. The fields are
// named statics, but each engine keeps its own values (EngineLocal), so two engines in one
// process never share a level.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Ref.h"

namespace tr::game {

class LevelLoad;
class BackgroundManager;
class UIManager;
class LevelManager;

class GameManager : public Behaviour {
 public:
  // Checked handles: a slot reads null once its level scene is gone.
  static inline EngineLocal<Ref<LevelLoad>> _levelLoad;
  static inline EngineLocal<Ref<BackgroundManager>> _background;
  static inline EngineLocal<Ref<UIManager>> UIManager_;
  static inline EngineLocal<bool> isGameOver{false};  // the level's time ran out
  static inline EngineLocal<int> _gotCoin{0};         // saved total + collected - paid for continues
  static inline EngineLocal<int> _heart{1};           // hearts left

  static void DeclareFields(FieldList<GameManager>& f);

  // When the level scene starts: not over, the saved coin total ("Coin"), one heart.
  void Start() override;

  // The HUD's heart icons show n (nothing to show while the level has no HUD).
  static void SetHeart(int n);
  // The HUD's game-over routine, run as a routine of the level manager.
  static void GameOver(LevelManager& manager);
};

}  // namespace tr::game
