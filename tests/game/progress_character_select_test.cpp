// The equipped character is the one played: in a map level the player wears its set of
// frames in every form and pose, on any player object (its own frames, an animator's clips,
// the sprite drawn), at the spawn point when one is set; a number out of range keeps the
// first character.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/CharacterSelect.h"
#include "kit/CharacterBehavior.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

class CharacterSelectTest : public GameTest {};

TEST_F(CharacterSelectTest, TheLevelsPlayerIsTheEquippedCharacterInEveryForm) {
  struct Case {
    int stored;  // -100: the key missing
    const char* set;
  };
  for (const Case& c : {Case{-100, "c00"}, Case{1, "c01"}, Case{21, "c21"}, Case{22, "c00"}, Case{-1, "c00"}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored == -100) engine_.prefs().DeleteKey("Character");
    else engine_.prefs().SetInt("Character", c.stored);
    ASSERT_TRUE(LoadShippedLevel(1));
    runner_.Frame();
    kit::CharacterBehavior& player = Player();
    const SpriteRenderer& sprite = *player.GetComponent<SpriteRenderer>();
    EXPECT_EQ(player.CharacterPrefix, c.set);
    EXPECT_EQ(sprite.sprite.rfind(std::string("player:") + c.set + "_small_", 0), 0u) << sprite.sprite;
    player.GetMushroom();
    runner_.RunFrames(90);  // past the change of form
    EXPECT_EQ(sprite.sprite.rfind(std::string("player:") + c.set + "_big_", 0), 0u) << sprite.sprite;
  }
}

TEST_F(CharacterSelectTest, AnyPlayerObjectIsDressedAndPlacedAtTheSpawnPoint) {
  engine_.prefs().SetInt("Character", 7);
  Scene& s = engine_.scene();
  GameObject& start = s.CreateObject("Start");
  start.transform().SetPosition({4, -2, 0});
  start.transform().SetEulerAngles({0, 0, 30});
  GameObject& hero = s.CreateObject("Hero");
  auto& sprite = hero.AddComponent<SpriteRenderer>();
  sprite.sprite = "player:c00_small_idle";
  auto& animator = hero.AddComponent<Animator>();
  animator.clipWhen = {"Die", ""};
  animator.clipFrames = {"player:c00_small_die", "player:c00_small_walk_0,player:c00_small_walk_1,items:coin_0"};
  GameObject& holder = s.CreateObject("Selector");
  auto& select = holder.AddComponent<CharacterSelect>();
  select.player = &hero;
  select.spawnpoint = &start;
  runner_.Frame();
  EXPECT_EQ(select.charselect, 7);
  EXPECT_EQ(animator.clipFrames[0], "player:c07_small_die");
  EXPECT_EQ(animator.clipFrames[1], "player:c07_small_walk_0,player:c07_small_walk_1,items:coin_0")
      << "frames of no character set stay";
  EXPECT_EQ(hero.transform().position(), (Vec3{4, -2, 0}));
  EXPECT_NEAR(hero.transform().eulerAngles().z, 30, 1e-4);
  EXPECT_EQ(holder.transform().position(), (Vec3{})) << "the holder itself stays";

  // Sets named in the scene.
  select.chars = {"c00", "c03"};
  select.charselect = 1;
  select.SpawnChar();
  EXPECT_EQ(animator.clipFrames[0], "player:c03_small_die");
  EXPECT_EQ(CharacterSelect::InSet("player:c1x_small", "c05"), "player:c1x_small");
  EXPECT_EQ(CharacterSelect::InSet("ui:btn_play", "c05"), "ui:btn_play");
  EXPECT_EQ(CharacterSelect::InSet("c12_big_jump", "c05"), "c05_big_jump");
}

}  // namespace
}  // namespace tr::game::testing
