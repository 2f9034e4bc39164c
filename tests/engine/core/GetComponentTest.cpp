// Finding components by type: exact types, base classes and interfaces, in component order.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"

namespace tr::test {
namespace {

class GetComponentTest : public ::testing::Test, public EngineFixture {};

class Walker : public Behaviour {};
class FastWalker : public Walker {};
// An interface that is a second base: its part does not start where the component does.
struct Stompable {
  virtual ~Stompable() = default;
  int stomps = 0;
};
class Turtle : public FastWalker, public Stompable {};
class Rock : public Behaviour, public Stompable {};

// Asked twice and on two objects: the second answers come from what the scene kept.
TEST_F(GetComponentTest, FindsWhatADynamicCastFindsInComponentOrder) {
  for (int round = 0; round < 2; ++round) {
    for (const char* name : {"A", "B"}) {
      GameObject& go = scene().CreateObject(name);
      Rock& rock = go.AddComponent<Rock>();
      FastWalker& fast = go.AddComponent<FastWalker>();
      Walker& walker = go.AddComponent<Walker>();
      Turtle& turtle = go.AddComponent<Turtle>();
      SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
      EXPECT_EQ(go.GetComponent<Walker>(), &fast);  // a derived one before the exact one
      EXPECT_EQ(go.GetComponent<FastWalker>(), &fast);
      EXPECT_EQ(go.GetComponent<Turtle>(), &turtle);
      EXPECT_EQ(go.GetComponent<Stompable>(), static_cast<Stompable*>(&rock));
      EXPECT_EQ(go.GetComponent<Behaviour>(), &rock);
      EXPECT_EQ(go.GetComponent<Transform>(), &go.transform());
      EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
      EXPECT_EQ(go.GetComponents<Walker>(), (std::vector<Walker*>{&fast, &walker, &turtle}));
      EXPECT_EQ(go.GetComponents<Stompable>(),
                (std::vector<Stompable*>{static_cast<Stompable*>(&rock), static_cast<Stompable*>(&turtle)}));
      const GameObject& constGo = go;
      EXPECT_EQ(constGo.GetComponent<const Turtle>(), &turtle);
      Destroy(fast);  // skipped from the call on, though it exists until the frame ends
      EXPECT_EQ(go.GetComponent<Walker>(), &walker);
      DestroyImmediate(go);
    }
  }
}

}  // namespace
}  // namespace tr::test
