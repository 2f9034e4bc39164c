// Button zones: the character's state while inside, and the bound action.
#include "engine/core/Scene.h"
#include "kit/ButtonActivated.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "kit/CharacterBehavior.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// Lets a character walk in and out of a button zone and calls the zone's action directly. The
// fixture binds the zone to Door by component and method name, so Door has to be registered and
// has to declare Open as a method. Walking tests read the zone from the character's BehaviorState,
// while action tests count calls in opened and activations. The character has settled on the
// ground at x 0, outside the zone, before a test body runs.
class Door : public Behaviour {
 public:
  int opened = 0;
  void Open() { ++opened; }
  static void DeclareFields(FieldList<Door>& f) { TR_METHOD(f, Open); }
};

class ZoneTest : public ::testing::Test {
 protected:
  ZoneTest() {
    TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), Door);
    world.Ground({0, -0.5f}, {40, 1});
    GameObject& z = world.Trigger({5, 1}, {2, 2}, "Lever");
    zone = &z.AddComponent<ButtonActivated>();
    door = &world.scene().CreateObject("Door").AddComponent<Door>();
    zone->target = &door->gameObject();
    zone->component = "Door";
    zone->method = "Open";
    character = &world.Player({0, 0, 0});
    world.Settle();
  }
  // Drives the character through its own input until it is within 0.2 of x, then releases the
  // input and runs two more steps. The zone covers x 4 to 6, so 5 is inside and 10 is outside. The
  // cap of 200 steps ends the walk even if x is not reached.
  void WalkTo(float x) {
    character->DefaultBehaviorParameters.SmoothMovement = false;
    for (int i = 0; i < 200 && std::fabs(world.PlayerObject().transform().position().x - x) > 0.2f; ++i) {
      character->SetHorizontalMove(x > world.PlayerObject().transform().position().x ? 1.f : -1.f);
      world.Steps(1);
    }
    character->SetHorizontalMove(0);
    world.Steps(2);
  }

  KitWorld world;
  ButtonActivated* zone = nullptr;
  Door* door = nullptr;
  CharacterBehavior* character = nullptr;
};

TEST_F(ZoneTest, TheCharactersStateSaysWhileItIsInside) {
  EXPECT_FALSE(character->BehaviorState.InButtonActivatedZone);
  WalkTo(5);
  EXPECT_TRUE(character->BehaviorState.InButtonActivatedZone);
  EXPECT_EQ(character->BehaviorState.ButtonActivatedZone.Get(), zone);
  WalkTo(10);
  EXPECT_FALSE(character->BehaviorState.InButtonActivatedZone);
  EXPECT_EQ(character->BehaviorState.ButtonActivatedZone.Get(), nullptr);
}

TEST_F(ZoneTest, ASwitchedOffZoneLetsGoOfTheCharacter) {
  WalkTo(5);
  zone->gameObject().SetActive(false);
  // No step runs after SetActive, so the character has to be released within that call.
  EXPECT_FALSE(character->BehaviorState.InButtonActivatedZone);
}

TEST_F(ZoneTest, TheActionCallsTheBoundMethodUpToItsLimit) {
  zone->ActivationLimit = 2;
  // With a limit of 2, the third call must neither open the door nor raise activations.
  for (int i = 0; i < 3; ++i) zone->TriggerButtonAction();
  EXPECT_EQ(door->opened, 2);
  EXPECT_EQ(zone->activations, 2);
}

TEST_F(ZoneTest, AMissingTargetIsReportedAndNothingElseHappens) {
  zone->target = nullptr;
  int heard = 0;
  // The listener is independent of the bound target, so it is heard once although target is null.
  zone->AddListener([&] { ++heard; });
  zone->TriggerButtonAction();
  EXPECT_EQ(heard, 1) << "listeners still run";
  EXPECT_EQ(door->opened, 0);
}

}  // namespace
}  // namespace tr::kit::test
