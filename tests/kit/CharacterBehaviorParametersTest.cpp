// The tuning records: their defaults, and that templates can set every field by name.
#include "kit/CharacterBehaviorParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Dump.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateStore.h"
#include "engine/physics/PhysicsComponents.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterBehaviorPermissions.h"
#include "kit/ControllerParameters.h"
#include "kit/KitComponents.h"
#include "kit/RaycastController2D.h"
#include "kit/RaycastController2DParameters.h"
#include "kit/WaterPhysicsVolume2D.h"

namespace tr::kit {
namespace {

// Checks the character and controller tuning records at three levels: default values in plain
// structs, dotted field names in the component registry, and values that pass through templates.
// The template test sends one set of values through a template copy, a copy of that copy, and a
// dump that is loaded again, with the same checks each time. Tests that use the registry or
// templates create an Engine and register the component types before looking anything up.
TEST(CharacterBehaviorParameters, Defaults) {
  CharacterBehaviorParameters p;
  EXPECT_TRUE(p.SmoothMovement);
  EXPECT_TRUE(p.UseDefaultAnimation);
  EXPECT_FLOAT_EQ(p.JumpHeight, 3.025f);
  EXPECT_FLOAT_EQ(p.JumpMinimumAirTime, 0.1f);
  EXPECT_EQ(p.NumberOfJumps, 3);
  EXPECT_EQ(p.JumpRestrictions, JumpBehavior::CanJumpOnGround);
  EXPECT_TRUE(p.JumpIsProportionalToThePressTime);
  EXPECT_EQ(p.MovementSpeed, 8);
  EXPECT_EQ(p.CrouchSpeed, 4);
  EXPECT_EQ(p.WalkSpeed, 8);
  EXPECT_EQ(p.RunSpeed, 16);
  EXPECT_EQ(p.LadderSpeed, 2);
  EXPECT_FLOAT_EQ(p.DashDuration, 0.15f);
  EXPECT_EQ(p.DashForce, 5);
  EXPECT_EQ(p.DashCooldown, 2);
  EXPECT_EQ(p.WallJumpForce, Vec2(3, -3));
  EXPECT_FLOAT_EQ(p.WallClingingSlowFactor, 0.6f);
  EXPECT_EQ(p.DanglingRaycastOrigin, Vec3(0.7f, -0.25f, 0));
  EXPECT_EQ(p.DanglingRaycastLength, 2);
  EXPECT_EQ(p.MaxHealth, 100);
  // The last enumerator has the value 3, which agrees with the four enum names, indexes 0 to 3,
  // expected from the registry further down.
  EXPECT_EQ(static_cast<int>(JumpBehavior::CanJumpAnywhereAnyNumberOfTimes), 3);
}

TEST(CharacterBehaviorParameters, PermissionsAllOn) {
  CharacterBehaviorPermissions p;
  // The loop sees just the flags listed here, so a new permission has to be added to the list to
  // be covered.
  for (bool on : {p.RunEnabled, p.DashEnabled, p.JetpackEnabled, p.JumpEnabled, p.CrouchEnabled, p.ShootEnabled,
                  p.WallJumpEnabled, p.WallClingingEnabled, p.MeleeAttackEnabled, p.DanglingEnabled}) {
    EXPECT_TRUE(on);
  }
}

TEST(CharacterBehaviorParameters, ControllerDefaultsAndThePlayersRecordMatch) {
  // Both names must be one and the same type, so the defaults checked below hold for either name.
  // A mismatch stops the build rather than failing at run time.
  static_assert(std::is_same_v<RaycastController2DParameters, ControllerParameters>);
  ControllerParameters c;
  EXPECT_EQ(c.MaxVelocity, Vec2(200, 200));
  EXPECT_EQ(c.MaximumSlopeAngle, 45);
  EXPECT_EQ(c.Gravity, -15);
  EXPECT_EQ(c.SpeedAccelerationOnGround, 20);
  EXPECT_EQ(c.SpeedAccelerationInAir, 5);
  EXPECT_TRUE(c.Physics2DInteraction);
  EXPECT_EQ(c.Physics2DPushForce, 2);
  EXPECT_TRUE(c.DrawRaycastsInEditor);
}

// Field names as templates write them, in declaration order within each record.
TEST(CharacterBehaviorParameters, RecordsAreDeclaredFieldByField) {
  Engine engine;
  RegisterKitComponents();
  // Pairs a registered component name with dotted field names. The part before the dot is the
  // record member inside the component, the part after it the field of that record.
  struct Case {
    const char* component;
    std::vector<const char*> fields;
  };
  const Case cases[] = {
      {"CharacterBehavior",
       {"DefaultBehaviorParameters.SmoothMovement", "DefaultBehaviorParameters.JumpHeight",
        "DefaultBehaviorParameters.JumpRestrictions", "DefaultBehaviorParameters.MaxHealth", "Permissions.RunEnabled",
        "Permissions.DanglingEnabled", "currentState"}},
      {"RaycastController2D",
       {"DefaultParameters.MaxVelocity", "DefaultParameters.Gravity", "DefaultParameters.DrawRaycastsInEditor",
        "PlatformMask"}},
      {"WaterPhysicsVolume2D", {"ControllerParameters.Gravity", "BehaviorParameters.NumberOfJumps"}},
  };
  for (const Case& c : cases) {
    const ComponentType* type = ComponentRegistry::Instance().Find(c.component);
    // This has to be an ASSERT, because the loop below calls through type and would dereference
    // null for an unregistered component.
    ASSERT_NE(type, nullptr) << c.component;
    for (const char* field : c.fields) EXPECT_NE(type->Field(field), nullptr) << c.component << " " << field;
  }
  const ComponentType* behaviour = ComponentRegistry::Instance().Find("CharacterBehavior");
  const FieldInfo* restrictions = behaviour->Field("DefaultBehaviorParameters.JumpRestrictions");
  // The size is asserted before index 2 is read, so a shorter name list ends the test instead of
  // reading past its end.
  ASSERT_EQ(restrictions->type.enumNames.size(), 4u);
  EXPECT_EQ(restrictions->type.enumNames[2], "CantJump");
}

// A template sets single record fields by their dotted names; the rest keep their
// defaults, copies carry the values, and a dump of the copy loads back the same.
TEST(CharacterBehaviorParameters, TemplateSetsRecordFieldsAndTheyRoundTrip) {
  Engine engine;
  // The template below contains a BoxCollider2D next to the kit's components, so the physics types
  // are registered too.
  RegisterPhysicsComponents();
  RegisterKitComponents();
  std::string error;
  // The template changes some fields of each record and leaves others out, so the checks can tell
  // a set value from a kept default. Enum values are written by name, vectors as arrays.
  ASSERT_TRUE(engine.templates().AddFromText("Hero", R"({
    "name": "Hero", "tag": "Player", "layer": 9,
    "components": [
      {"type": "BoxCollider2D", "size": [0.7, 0.9]},
      {"type": "RaycastController2D", "DefaultParameters.Gravity": -30, "DefaultParameters.MaxVelocity": [50, 60],
       "PlatformMask": 256},
      {"type": "CharacterBehavior", "DefaultBehaviorParameters.JumpHeight": 4.5,
       "DefaultBehaviorParameters.JumpRestrictions": "CanJumpAnywhere", "DefaultBehaviorParameters.MaxHealth": 40,
       "DefaultBehaviorParameters.WallJumpForce": [1, 2], "Permissions.RunEnabled": false},
      {"type": "WaterPhysicsVolume2D", "BehaviorParameters.NumberOfJumps": 1, "ControllerParameters.Gravity": -4}
    ]})", &error)) << error;

  // Holds the expectations shared by all three objects, and the trace text tells which one failed.
  // A failed ASSERT in here leaves just the lambda, so the test goes on with the next object.
  auto check = [](GameObject& hero, const char* what) {
    SCOPED_TRACE(what);
    auto* c = hero.GetComponent<CharacterBehavior>();
    auto* ctrl = hero.GetComponent<RaycastController2D>();
    auto* water = hero.GetComponent<WaterPhysicsVolume2D>();
    ASSERT_TRUE(c && ctrl && water);
    const CharacterBehaviorParameters& p = c->DefaultBehaviorParameters;
    EXPECT_FLOAT_EQ(p.JumpHeight, 4.5f);
    EXPECT_EQ(p.JumpRestrictions, JumpBehavior::CanJumpAnywhere);
    EXPECT_EQ(p.MaxHealth, 40);
    EXPECT_EQ(p.WallJumpForce, Vec2(1, 2));
    EXPECT_EQ(p.RunSpeed, 16) << "untouched fields keep their defaults";
    EXPECT_FALSE(c->Permissions.RunEnabled);
    EXPECT_TRUE(c->Permissions.JumpEnabled);
    EXPECT_EQ(c->Health, 40) << "health starts at the template's MaxHealth";
    EXPECT_EQ(ctrl->DefaultParameters.Gravity, -30);
    EXPECT_EQ(ctrl->DefaultParameters.MaxVelocity, Vec2(50, 60));
    EXPECT_EQ(ctrl->DefaultParameters.SpeedAccelerationOnGround, 20);
    // 256 is 1 shifted left by 8, so the mask holds layer 8 alone.
    EXPECT_EQ(ctrl->PlatformMask.value, 256u);
    // The volume owns its own pair of records. Its jump count of 1 and gravity of -4 must not mix
    // with the character's and the controller's values, and its JumpHeight stays at the default
    // although the character's is 4.5.
    EXPECT_EQ(water->BehaviorParameters.NumberOfJumps, 1);
    EXPECT_EQ(water->ControllerParameters.Gravity, -4);
    EXPECT_FLOAT_EQ(water->BehaviorParameters.JumpHeight, 3.025f);
    // Jump speed follows the template's height and gravity: sqrt(2 * 4.5 * 30).
    EXPECT_NEAR(c->JumpStartSpeed(), std::sqrt(270.f), 1e-4f);
  };

  GameObject* hero = Instantiate(TemplateRef("Hero"), {1, 2, 0});
  ASSERT_NE(hero, nullptr);
  check(*hero, "template copy");
  // This copies the live object rather than the template, so the values must also survive
  // object-to-object copying.
  GameObject* copy = Instantiate(*hero, {3, 2, 0});
  ASSERT_NE(copy, nullptr);
  check(*copy, "copy of the copy");

  // The dump doubles as template text: it is stored under a new name and instantiated again, which
  // shows that what the dump writes the loader can read.
  const std::string dump = DumpObject(*hero, -1);
  EXPECT_NE(dump.find("\"DefaultBehaviorParameters.JumpHeight\":4.5"), std::string::npos) << dump;
  ASSERT_TRUE(engine.templates().AddFromText("HeroAgain", dump, &error)) << error;
  GameObject* again = Instantiate(TemplateRef("HeroAgain"), {1, 2, 0});
  ASSERT_NE(again, nullptr);
  check(*again, "loaded back from the dump");
  // The reloaded object was placed at the same {1, 2, 0} as hero, so position gives the two texts
  // no reason to differ. Equal text covers fields that the check lambda does not look at.
  EXPECT_EQ(DumpObject(*again, -1), dump);
}

TEST(CharacterBehaviorParameters, AnUnknownEnumNameInATemplateIsAClearError) {
  Engine engine;
  RegisterKitComponents();
  std::string error;
  // The result is left unchecked, since the error may show up while the text is added or when the
  // object is built. What counts is that no object comes out and that the message names the field.
  engine.templates().AddFromText("Bad", R"({"name": "Bad", "components": [
    {"type": "CharacterBehavior", "DefaultBehaviorParameters.JumpRestrictions": "Sideways"}]})", &error);
  GameObject* bad = engine.templates().Instantiate(TemplateRef("Bad"), nullptr, nullptr, &error);
  EXPECT_EQ(bad, nullptr);
  EXPECT_NE(error.find("JumpRestrictions"), std::string::npos) << error;
}

}  // namespace
}  // namespace tr::kit
