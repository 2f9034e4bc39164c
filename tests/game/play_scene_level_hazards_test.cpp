// The scene levels' hazards: contact damage on their plainer character (no forms, no star,
// no grace: every contact costs health) and the death zone's game-over panel.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/BasicGiveDamageToPlayer.h"
#include "game/play/Collide.h"
#include "kit/BasicCharacterBehavior.h"
#include "kit/RaycastController2D.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

class SceneLevelHazards : public GameTest {
 protected:
  GameObject& Object(const char* name, Vec3 at = {}) {
    GameObject& o = engine_.scene().CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }
  // A character standing in the air (no terrain, no gravity) at x = 0.
  kit::BasicCharacterBehavior& Character(const char* tag) {
    GameObject& c = Object("Character");
    c.tag = tag;
    c.AddComponent<BoxCollider2D>().size = {0.7f, 0.9f};
    c.AddComponent<kit::RaycastController2D>().GravityActive(false);
    return c.AddComponent<kit::BasicCharacterBehavior>();
  }
  GameObject& Hazard(float x) {
    GameObject& h = Object("Hazard", {x, 0, 0});
    h.AddComponent<BoxCollider2D>().isTrigger = true;
    h.AddComponent<BasicGiveDamageToPlayer>();
    return h;
  }
  void Seconds(double s) { runner_.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

// Each contact with the tagged character knocks it back as the map levels' enemies do and
// costs DamageToGive; a character without the player's tag is left alone.
TEST_F(SceneLevelHazards, EveryContactWithTheTaggedCharacterHurts) {
  kit::BasicCharacterBehavior& player = Character("Player");
  kit::BasicCharacterBehavior& other = Character("Untagged");
  other.transform().SetPosition({0, 5, 0});
  GameObject& hazard = Hazard(8);
  Seconds(0.1);
  for (int contact = 1; contact <= 2; ++contact) {
    hazard.transform().SetPosition({0.3f, 0, 0});  // a still hazard onto the still character
    Seconds(0.1);
    EXPECT_EQ(player.Health, 100 - 10 * contact);
    hazard.transform().SetPosition({8, 0, 0});
    auto& controller = *player.GetComponent<kit::RaycastController2D>();
    controller.SetForce({});  // back from where the knockback threw it
    controller.Teleport({});
    Seconds(0.1);
  }
  hazard.transform().SetPosition({0.3f, 5, 0});
  Seconds(0.1);
  EXPECT_EQ(other.Health, 100);
}

// The knockback: the hazard coming from the right at 3 units a second throws the character
// left at 15.
TEST_F(SceneLevelHazards, TheKnockbackFollowsTheRelativeMotion) {
  kit::BasicCharacterBehavior& player = Character("Player");
  auto& controller = *player.GetComponent<kit::RaycastController2D>();
  GameObject& hazard = Hazard(3);
  auto& mover = hazard.AddComponent<kit::RaycastController2D>();  // steady in the physics step
  mover.GravityActive(false);
  mover.SetForce({-3, 0});
  for (int i = 0; i < 120 && player.Health == 100; ++i) runner_.Frame();
  ASSERT_EQ(player.Health, 90);
  EXPECT_NEAR(controller.Speed().x, -15, 1e-3);
  EXPECT_NEAR(controller.Speed().y, 0, 1e-3);
}

// The death zone entering the trigger shows the game-over panel with "Try Again"; anything
// else does not.
TEST_F(SceneLevelHazards, TheDeathZoneShowsTheGameOverPanel) {
  GameObject& panel = Object("GameoverPanel");
  auto& rect = panel.AddComponent<ui::RectTransform>();
  panel.SetActive(false);
  GameObject& label = Object("Gameover");
  auto& text = label.AddComponent<ui::Text>();
  GameObject& trigger = Object("Player");
  trigger.AddComponent<BoxCollider>().isTrigger = true;
  auto& collide = trigger.AddComponent<Collide>();
  collide.GameoverPanel = &rect;
  collide.gameover = &text;
  GameObject& rock = Object("Rock", {10, 0, 0});
  rock.AddComponent<BoxCollider>();
  GameObject& zone = Object("DeadZone", {20, 0, 0});
  zone.tag = "DeadZone";
  zone.AddComponent<BoxCollider>();
  Seconds(0.1);
  rock.transform().SetPosition({});
  Seconds(0.1);
  EXPECT_FALSE(panel.activeSelf());
  zone.transform().SetPosition({});
  Seconds(0.1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(text.text, "Try Again");
}

}  // namespace
}  // namespace tr::game::testing
