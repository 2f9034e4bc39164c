/*
 * Tests layer names, layer masks and the matrix of ignored collisions. A LayerTable belongs to an
 * engine and maps names to the layer numbers 0 to 31; the static LayerMask helpers look names up
 * in the table of the current engine. A mask holds one bit per layer, so layer 9 is 1 << 9. The
 * field test loads masks from template text, where names are resolved against that same table, so
 * the table has to be filled before a template is instantiated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TemplateStore.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/LayerMask.h"

namespace tr {
namespace {

// The game's layers, as a game names them at start.
LayerTable GameTable() {
  LayerTable t;
  t.SetName(8, "Platforms");
  t.SetName(9, "Player");
  t.SetName(12, "Enemies");
  t.SetName(13, "EnemyProjectiles");
  return t;
}

// A new table must not contain names that belong to a game: Platforms and Player read -1 until
// they are set.
TEST(LayerTable, TheEngineNamesOnlyItsOwnLayers) {
  LayerTable t;
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
               {"Platforms", -1}, {"Player", -1}, {"Nothing", -1}, {"", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(t.NameToLayer(c.name), c.layer) << c.name;
    if (c.layer >= 0) {
      EXPECT_EQ(t.LayerToName(c.layer), c.name);
    }
  }
  // These layers exist but have no name, which reads as an empty string and not as an error.
  for (int unnamed : {3, 6, 7, 8, 9, 12, 31}) EXPECT_EQ(t.LayerToName(unnamed), "") << unnamed;
}

TEST(LayerTable, NamedLayersMapToTheirNumbers) {
  const LayerTable t = GameTable();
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
  // Numbers outside 0 to 31 also read as an empty name, whereas SetName throws for them.
  EXPECT_EQ(t.LayerToName(-1), "");
  EXPECT_EQ(t.LayerToName(32), "");
}

// Names that match no layer add no bit, so a misspelt name gives a smaller mask without any error:
// Platforms with NoSuchLayer is just 1 << 8.
TEST(LayerTable, MaskOfNamesSkipsUnknownNamesAndNothing) {
  const LayerTable t = GameTable();
  EXPECT_EQ(t.GetMask({"Player", "Enemies"}), (1u << 9) | (1u << 12));
  EXPECT_EQ(t.GetMask({"Nothing"}), 0u);
  EXPECT_EQ(t.GetMask({"Platforms", "NoSuchLayer"}), 1u << 8);
  EXPECT_EQ(t.GetMask({}), 0u);
}

TEST(LayerTable, RenamingIsCheckedAndTakesEffect) {
  LayerTable t = GameTable();
  t.SetName(20, "Water2");
  EXPECT_EQ(t.NameToLayer("Water2"), 20);
  // An empty name takes the layer's name away, so the old one is no longer found.
  t.SetName(20, "");
  EXPECT_EQ(t.NameToLayer("Water2"), -1);
  EXPECT_THROW(t.SetName(32, "X"), std::invalid_argument);
  EXPECT_THROW(t.SetName(-1, "X"), std::invalid_argument);
  // "Nothing" stands for the empty mask and so cannot name a layer.
  EXPECT_THROW(t.SetName(20, "Nothing"), std::invalid_argument);
  // Player already names layer 9. A second layer of that name would make the lookup from name to
  // number ambiguous.
  EXPECT_THROW(t.SetName(20, "Player"), std::invalid_argument);
  t.SetName(9, "Player");  // a layer may keep its own name
  EXPECT_EQ(t.NameToLayer("Player"), 9);
}

TEST(LayerMask, StaticHelpersReadTheRunningEnginesTable) {
  Engine other;
  LayerTable::Of(other).SetName(9, "Hero");
  // Created after other, so this is the engine the static helpers read until the scope below
  // changes it.
  Engine engine;
  LayerTable::Of(engine) = GameTable();
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
  EXPECT_EQ(LayerMask::LayerToName(12), "Enemies");
  EXPECT_EQ(LayerMask::GetMask({"Nothing"}).value, 0u);
  LayerMask m = LayerMask::GetMask({"Player", "Platforms"});
  EXPECT_TRUE(m.Contains(9));
  EXPECT_TRUE(m.Contains(8));
  EXPECT_FALSE(m.Contains(12));
  // Layer 40 lies beyond the 32 bits of a mask; the answer is false and not the result of an
  // oversized shift.
  EXPECT_FALSE(m.Contains(40));
  EXPECT_EQ(LayerMask::NameToLayer("Hero"), -1) << "another engine's layer names";
  // Makes other the current engine for the rest of the test, so the same lookups now give the
  // opposite answers.
  Engine::CurrentScope inOther(other);
  EXPECT_EQ(LayerMask::NameToLayer("Hero"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

// A component with nothing but a mask field, there to be filled from template text.
class MaskHolder : public Behaviour {
 public:
  // The default is bit 3, which no case below expects, so a field that was never read would fail
  // the comparison.
  LayerMask mask = LayerMask(1u << 3);
  static void DeclareFields(FieldList<MaskHolder>& f) { TR_FIELD(f, mask); }
};

// A mask field in data: a layer name, a list of names, or (older files) the bit set.
TEST(LayerMaskField, ReadsNamesListsAndNumbers) {
  Engine engine;
  LayerTable::Of(engine) = GameTable();
  LogCapture quiet;
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), MaskHolder);
  // Good values must give exact bits: 256 is 1 << 8, the same as "Platforms"; -1 sets all 32 bits;
  // a name listed twice sets its bit once. 4294967296 is 2 to the power 32, one more than fits.
  struct Case {
    const char* value;
    std::uint32_t bits;  // when it loads
    const char* error;   // otherwise, part of the reason
  } cases[] = {
      {"\"Platforms\"", 1u << 8, nullptr},
      {"[\"Platforms\", \"Enemies\", \"Platforms\"]", (1u << 8) | (1u << 12), nullptr},
      {"[]", 0, nullptr},
      {"\"Nothing\"", 0, nullptr},
      {"256", 256, nullptr},
      {"-1", 0xFFFFFFFFu, nullptr},
      {"\"Nowhere\"", 0, "component 0 (MaskHolder), field \"mask\": unknown layer \"Nowhere\""},
      {"[\"Player\", \"Nowhere\"]", 0, "field \"mask\": item 1: unknown layer \"Nowhere\""},
      {"[8]", 0, "item 0: expected a layer name"},
      {"true", 0, "expected a layer name, a list of layer names or a number"},
      {"4294967296", 0, "32-bit"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case stores its template under a name of its own, M0, M1 and so on, since all of them
    // go into the same engine.
    const std::string name = "M" + std::to_string(n++);
    std::string error;
    // Adding the text succeeds even for the bad values: it is valid JSON, and the mask is only
    // checked when the template is instantiated.
    ASSERT_TRUE(engine.templates().AddFromText(
        name, std::string(R"({"name": "A", "components": [{"type": "MaskHolder", "mask": )") + c.value + "}]}", &error))
        << error;
    GameObject* made = engine.templates().Instantiate(TemplateRef(name), nullptr, nullptr, &error);
    if (!c.error) {
      ASSERT_NE(made, nullptr) << error;
      EXPECT_EQ(made->GetComponent<MaskHolder>()->mask.value, c.bits);
    } else {
      // A bad field fails the whole object, so no half-filled one is handed back, and the error
      // names the reason.
      EXPECT_EQ(made, nullptr);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

// The order of the two layers never matters: a pair ignored as (9, 12) reads as ignored from (12,
// 9) and can be switched back on that way. Other pairs, such as 9 and 13, are untouched.
TEST(CollisionMatrix, IgnoringIsSymmetricAndReversible) {
  CollisionMatrix m;
  EXPECT_TRUE(m.Collides(9, 12));
  m.IgnoreLayerCollision(9, 12);
  EXPECT_TRUE(m.GetIgnoreLayerCollision(12, 9));
  EXPECT_FALSE(m.Collides(9, 12));
  EXPECT_TRUE(m.Collides(9, 13));
  m.IgnoreLayerCollision(12, 9, false);
  EXPECT_TRUE(m.Collides(9, 12));
  // A layer can also be made to ignore itself.
  m.IgnoreLayerCollision(5, 5);
  EXPECT_FALSE(m.Collides(5, 5));
  m.IgnoreLayerCollision(40, 1);  // no such layer: nothing to switch
  EXPECT_FALSE(m.GetIgnoreLayerCollision(40, 1));
  EXPECT_TRUE(m.Collides(1, 1));
}

}  // namespace
}  // namespace tr
