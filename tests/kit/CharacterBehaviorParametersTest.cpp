// The tuning records: their defaults, and that templates can set every field by name.
#include "kit/CharacterBehaviorParameters.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "kit/CharacterBehaviorPermissions.h"
#include "kit/ControllerParameters.h"
#include "kit/KitComponents.h"
#include "kit/RaycastController2DParameters.h"

namespace tr::kit {
namespace {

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
  EXPECT_EQ(static_cast<int>(JumpBehavior::CanJumpAnywhereAnyNumberOfTimes), 3);
}

TEST(CharacterBehaviorParameters, PermissionsAllOn) {
  CharacterBehaviorPermissions p;
  for (bool on : {p.RunEnabled, p.DashEnabled, p.JetpackEnabled, p.JumpEnabled, p.CrouchEnabled, p.ShootEnabled,
                  p.WallJumpEnabled, p.WallClingingEnabled, p.MeleeAttackEnabled, p.DanglingEnabled}) {
    EXPECT_TRUE(on);
  }
}

TEST(CharacterBehaviorParameters, ControllerDefaultsAndThePlayersRecordMatch) {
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
    ASSERT_NE(type, nullptr) << c.component;
    for (const char* field : c.fields) EXPECT_NE(type->Field(field), nullptr) << c.component << " " << field;
  }
  const ComponentType* behaviour = ComponentRegistry::Instance().Find("CharacterBehavior");
  const FieldInfo* restrictions = behaviour->Field("DefaultBehaviorParameters.JumpRestrictions");
  ASSERT_EQ(restrictions->type.enumNames.size(), 4u);
  EXPECT_EQ(restrictions->type.enumNames[2], "CantJump");
}

}  // namespace
}  // namespace tr::kit
