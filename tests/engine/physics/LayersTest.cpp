#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LayerTable.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/LayerMask.h"

namespace tr {
namespace {

TEST(LayerTable, DefaultNamesMapToTheirNumbers) {
  LayerTable t;
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Default", 0}, {"Ignore Raycast", 2}, {"Platforms", 8},        {"Player", 9},
               {"Enemies", 12}, {"EnemyProjectiles", 13}, {"Nothing", -1}, {"", -1}, {"NoSuchLayer", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.NameToLayer(c.name), c.layer) << c.name;
    if (c.layer >= 0) {
      EXPECT_EQ(t.LayerToName(c.layer), c.name);
    }
  }
  EXPECT_EQ(t.LayerToName(3), "");
  EXPECT_EQ(t.LayerToName(-1), "");
  EXPECT_EQ(t.LayerToName(32), "");
}

TEST(LayerTable, MaskOfNamesSkipsUnknownNamesAndNothing) {
  LayerTable t;
  EXPECT_EQ(t.GetMask({"Player", "Enemies"}), (1u << 9) | (1u << 12));
  EXPECT_EQ(t.GetMask({"Nothing"}), 0u);
  EXPECT_EQ(t.GetMask({"Platforms", "NoSuchLayer"}), 1u << 8);
  EXPECT_EQ(t.GetMask({}), 0u);
}

TEST(LayerTable, RenamingIsCheckedAndTakesEffect) {
  LayerTable t;
  t.SetName(20, "Water2");
  EXPECT_EQ(t.NameToLayer("Water2"), 20);
  t.SetName(20, "");
  EXPECT_EQ(t.NameToLayer("Water2"), -1);
  EXPECT_THROW(t.SetName(32, "X"), std::invalid_argument);
  EXPECT_THROW(t.SetName(-1, "X"), std::invalid_argument);
  EXPECT_THROW(t.SetName(20, "Nothing"), std::invalid_argument);
  EXPECT_THROW(t.SetName(20, "Player"), std::invalid_argument);
  t.SetName(9, "Player");  // a layer may keep its own name
  EXPECT_EQ(t.NameToLayer("Player"), 9);
}

TEST(LayerMask, StaticHelpersReadTheProjectTable) {
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
  EXPECT_EQ(LayerMask::LayerToName(12), "Enemies");
  EXPECT_EQ(LayerMask::GetMask({"Nothing"}).value, 0u);
  LayerMask m = LayerMask::GetMask({"Player", "Platforms"});
  EXPECT_TRUE(m.Contains(9));
  EXPECT_TRUE(m.Contains(8));
  EXPECT_FALSE(m.Contains(12));
  EXPECT_FALSE(m.Contains(40));
}

TEST(CollisionMatrix, IgnoringIsSymmetricAndReversible) {
  CollisionMatrix m;
  EXPECT_TRUE(m.Collides(9, 12));
  m.IgnoreLayerCollision(9, 12);
  EXPECT_TRUE(m.GetIgnoreLayerCollision(12, 9));
  EXPECT_FALSE(m.Collides(9, 12));
  EXPECT_TRUE(m.Collides(9, 13));
  m.IgnoreLayerCollision(12, 9, false);
  EXPECT_TRUE(m.Collides(9, 12));
  m.IgnoreLayerCollision(5, 5);
  EXPECT_FALSE(m.Collides(5, 5));
  m.IgnoreLayerCollision(40, 1);  // no such layer: nothing to switch
  EXPECT_FALSE(m.GetIgnoreLayerCollision(40, 1));
  EXPECT_TRUE(m.Collides(1, 1));
}

}  // namespace
}  // namespace tr
