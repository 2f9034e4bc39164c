// The moving-platform record of a character motor: its defaults, and that a component
// carrying it has the two stored fields set from data while the working state stays out
// of the data.
#include "kit/CharacterMotorMovingPlatform.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/TemplateStore.h"

namespace tr::kit {
namespace {

class Motor : public Behaviour {
 public:
  CharacterMotorMovingPlatform movingPlatform;
  static void DeclareFields(FieldList<Motor>& f) { TR_FIELD(f, movingPlatform); }
};

TEST(CharacterMotorMovingPlatform, DefaultsRideAndKeepThePlatformsMotionOnAJump) {
  using Transfer = CharacterMotorMovingPlatform::MovementTransferOnJump;
  const CharacterMotorMovingPlatform p;
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.movementTransfer, Transfer::PermaTransfer);
  EXPECT_EQ(static_cast<int>(Transfer::None), 0);
  EXPECT_EQ(static_cast<int>(Transfer::PermaLocked), 3);
  EXPECT_FALSE(p.activePlatform);
  EXPECT_FALSE(p.newPlatform);
  EXPECT_EQ(p.platformVelocity, Vec3());
}

TEST(CharacterMotorMovingPlatform, DataSetsTheStoredFieldsOnlyAndCopiesCarryThem) {
  Engine engine;
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), Motor);
  const ComponentType* type = ComponentRegistry::Instance().Find("Motor");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->Field("movingPlatform.enabled"), nullptr);
  EXPECT_NE(type->Field("movingPlatform.movementTransfer"), nullptr);
  EXPECT_EQ(type->Field("movingPlatform.activePlatform"), nullptr) << "working state is not stored";
  EXPECT_EQ(type->Field("movingPlatform.platformVelocity"), nullptr);

  std::string error;
  ASSERT_TRUE(engine.templates().AddFromText("Rider", R"({"name": "Rider", "components": [
    {"type": "Motor", "movingPlatform.enabled": false, "movingPlatform.movementTransfer": "PermaLocked"}]})",
                                             &error))
      << error;
  GameObject* rider = Instantiate(TemplateRef("Rider"), {0, 0, 0});
  ASSERT_NE(rider, nullptr);
  GameObject* copy = Instantiate(*rider, {1, 0, 0});
  ASSERT_NE(copy, nullptr);
  for (GameObject* g : {rider, copy}) {
    const CharacterMotorMovingPlatform& p = g->GetComponent<Motor>()->movingPlatform;
    EXPECT_FALSE(p.enabled);
    EXPECT_EQ(p.movementTransfer, CharacterMotorMovingPlatform::MovementTransferOnJump::PermaLocked);
  }

  engine.templates().AddFromText("Bad", R"({"name": "Bad", "components": [
    {"type": "Motor", "movingPlatform.movementTransfer": "Sometimes"}]})", &error);
  error.clear();
  EXPECT_EQ(engine.templates().Instantiate(TemplateRef("Bad"), nullptr, nullptr, &error), nullptr);
  EXPECT_NE(error.find("movementTransfer"), std::string::npos) << error;
}

}  // namespace
}  // namespace tr::kit
