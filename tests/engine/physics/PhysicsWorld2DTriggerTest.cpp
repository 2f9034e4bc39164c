/*
 * Steps the 2D and 3D trigger worlds and checks which enter, stay and exit events come out, and in
 * what order. Tests place shapes under small owner ids, change something, step, and compare the
 * events as short text. Contacts are remembered between steps, so a result depends on the steps
 * before it, and an extra step is used to show that an exit is not repeated.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/TriggerWorld3D.h"

namespace tr {
namespace {

using Kind = TriggerEvent2D::Kind;

// Events of one step as text, "enter 1-2 exit 1-3", by owner ids: easy to compare and to read.
template <typename Event>
std::string Describe(const std::vector<Event>& events) {
  // No events give an empty string, which the tests compare with "".
  std::string s;
  for (const Event& e : events) {
    if (!s.empty()) s += ' ';
    // The kind is named through the event's own type, so one template serves the 2D and 3D events
    // though their enums may differ.
    s += e.kind == decltype(e.kind)::Enter ? "enter " : e.kind == decltype(e.kind)::Stay ? "stay " : "exit ";
    s += std::to_string(e.ownerA) + "-" + std::to_string(e.ownerB);
  }
  return s;
}

class TriggerStep : public testing::Test {
 protected:
  // Owner comes first here because events are read by owner; the shape id is needed just for later
  // changes.
  ShapeId Add(OwnerId owner, Geometry2D g, Vec2 at, bool trigger, int layer = 0) {
    ShapeDef2D d;
    d.geometry = std::move(g);
    d.owner = owner;
    d.transform.position = at;
    d.isTrigger = trigger;
    d.layer = layer;
    return world.AddShape(d);
  }
  // Sets rotation to 0 and scale to 1 as well, so it suits shapes that are neither turned nor
  // scaled.
  void MoveTo(ShapeId id, Vec2 at) { world.SetTransform(id, {at, 0, {1, 1}}); }
  std::string Step() { return Describe(world.Step()); }
  PhysicsWorld2D world;
};

// The zone reaches 1 from its centre and the body 0.25, so they touch for about 25 of the 61
// steps. The body ends at x = 3, which is why the further step at the end reports nothing.
TEST_F(TriggerStep, CrossingATriggerGivesOneEnterStaysAndOneExit) {
  Add(1, BoxGeometry{{2, 2}}, {0, 0}, true);
  ShapeId body = Add(2, BoxGeometry{{0.5f, 0.5f}}, {-3, 0}, false);
  int enters = 0, stays = 0, exits = 0;
  for (int i = 0; i <= 60; ++i) {
    MoveTo(body, {-3 + 0.1f * float(i), 0});
    for (const TriggerEvent2D& e : world.Step()) {
      EXPECT_EQ(e.ownerA, 1u);
      EXPECT_EQ(e.ownerB, 2u);
      (e.kind == Kind::Enter ? enters : e.kind == Kind::Stay ? stays : exits)++;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_GT(stays, 20);
  EXPECT_EQ(Step(), "");  // nothing moved, nothing touches
}

TEST_F(TriggerStep, StationaryContactKeepsStaying) {
  Add(1, BoxGeometry{}, {0, 0}, true);
  Add(2, CircleGeometry{0.5f}, {0.5f, 0}, false);
  EXPECT_EQ(Step(), "enter 1-2");
  EXPECT_EQ(Step(), "stay 1-2");
  EXPECT_EQ(Step(), "stay 1-2");
}

// The three groups stand 10 apart, so contact is possible just within a group and the single event
// can be traced to one rule.
TEST_F(TriggerStep, OnlyPairsWithATriggerOfDifferentOwnersCount) {
  Add(1, BoxGeometry{}, {0, 0}, false);
  Add(2, BoxGeometry{}, {0.5f, 0}, false);  // two solids: no trigger contact
  Add(3, BoxGeometry{}, {10, 0}, true);
  Add(3, BoxGeometry{}, {10.5f, 0}, false);  // the same object's own colliders
  Add(4, BoxGeometry{}, {20, 0}, true);
  Add(5, BoxGeometry{}, {20.5f, 0}, true);  // two triggers do meet
  EXPECT_EQ(Step(), "enter 4-5");
}

TEST_F(TriggerStep, DisablingRemovingOrDemotingEndsTheContact) {
  ShapeId zone = Add(1, BoxGeometry{}, {0, 0}, true);
  ShapeId body = Add(2, BoxGeometry{}, {0.5f, 0}, false);
  EXPECT_EQ(Step(), "enter 1-2");
  world.SetEnabled(body, false);
  // The exit is reported by the step after the change, and the step after that is silent.
  EXPECT_EQ(Step(), "exit 1-2");
  EXPECT_EQ(Step(), "");
  world.SetEnabled(body, true);
  EXPECT_EQ(Step(), "enter 1-2");
  // Without its trigger flag the zone is one of two solids, which still overlap but no longer
  // count as a contact.
  world.SetTrigger(zone, false);
  EXPECT_EQ(Step(), "exit 1-2");
  world.SetTrigger(zone, true);
  EXPECT_EQ(Step(), "enter 1-2");
  world.RemoveShape(zone);
  EXPECT_EQ(Step(), "exit 1-2");  // owners survive the shape
  EXPECT_EQ(Step(), "");
}

TEST_F(TriggerStep, SwitchingLayerPairsEndsAndRestartsContactsWithoutMovement) {
  constexpr int kPlayer = 9, kEnemies = 12, kProjectiles = 13;
  Add(1, BoxGeometry{}, {0, 0}, false, kPlayer);
  Add(2, BoxGeometry{}, {0.5f, 0}, true, kEnemies);
  Add(3, CircleGeometry{}, {-0.7f, 0}, true, kProjectiles);
  EXPECT_EQ(Step(), "enter 1-2 enter 1-3");
  world.IgnoreLayerCollision(kPlayer, kEnemies);
  world.IgnoreLayerCollision(kPlayer, kProjectiles);
  // Asked with the layers swapped: an ignored pair holds in both directions.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(kEnemies, kPlayer));
  EXPECT_EQ(Step(), "exit 1-2 exit 1-3");
  EXPECT_EQ(Step(), "");
  world.IgnoreLayerCollision(kPlayer, kEnemies, false);
  world.IgnoreLayerCollision(kPlayer, kProjectiles, false);
  EXPECT_EQ(Step(), "enter 1-2 enter 1-3");
}

// The pair is ignored before the shapes exist, so the first step must already leave them out.
// Neither shape moves afterwards.
TEST_F(TriggerStep, ChangingAShapesLayerIsSeenAtTheNextStep) {
  world.IgnoreLayerCollision(9, 12);
  Add(1, BoxGeometry{}, {0, 0}, false, 9);
  ShapeId enemy = Add(2, BoxGeometry{}, {0.5f, 0}, true, 12);
  EXPECT_EQ(Step(), "");
  world.SetLayer(enemy, 0);
  EXPECT_EQ(Step(), "enter 1-2");
  world.SetLayer(enemy, 12);
  EXPECT_EQ(Step(), "exit 1-2");
}

TEST_F(TriggerStep, ExitsComeBeforeEntersWithinAStep) {
  Add(1, BoxGeometry{}, {0, 0}, true);
  Add(2, BoxGeometry{}, {5, 0}, true);
  ShapeId body = Add(3, CircleGeometry{0.2f}, {0, 0}, false);
  EXPECT_EQ(Step(), "enter 1-3");
  // Jumps from one zone into the other between two steps, so a single step has both an exit and an
  // enter to put in order.
  MoveTo(body, {5, 0});
  EXPECT_EQ(Step(), "exit 1-3 enter 2-3");
}

TEST_F(TriggerStep, ConcaveAndChainTriggersTouchOnlyWhereTheyAre) {
  // A U-shaped trigger: its bounds cover the notch, its outline does not.
  Add(1, PolygonGeometry{{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}, {0, 0}, true);
  // The notch runs from x = 1 to 2 and its floor is at y = 1. The circle is 0.5 from either wall
  // with a radius of 0.3, so it touches nothing.
  ShapeId body = Add(2, CircleGeometry{0.3f}, {1.5f, 2}, false);
  EXPECT_EQ(Step(), "");
  // Now 0.2 above the floor, less than the radius.
  MoveTo(body, {1.5f, 1.2f});  // down onto the bottom of the notch
  EXPECT_EQ(Step(), "enter 1-2");

  Add(3, EdgeChainGeometry{{{10, 0}, {12, 0}, {12, 2}}}, {0, 0}, true);
  // The centre is 1 away from both edges of the chain, and the move also takes the body out of the
  // U. At x = 11.8 the upright edge at 12 is 0.2 away.
  MoveTo(body, {11, 1});  // near the chain, touching no edge
  EXPECT_EQ(Step(), "exit 1-2");
  MoveTo(body, {11.8f, 1});
  EXPECT_EQ(Step(), "enter 2-3");
}

TEST_F(TriggerStep, EventsAreTheSameInEveryRun) {
  // The world is built inside the lambda, so the two runs share no state that could make them
  // agree.
  auto run = [] {
    PhysicsWorld2D w;
    std::vector<ShapeId> bodies;
    // Twenty unit boxes in rows of five, 0.7 apart, so neighbours overlap. A third or so are
    // triggers, and those with an odd index drift by 0.1 a step to open and close contacts.
    for (int i = 0; i < 20; ++i) {
      ShapeDef2D d;
      d.geometry = BoxGeometry{{1, 1}};
      d.owner = OwnerId(i + 1);
      d.isTrigger = i % 3 == 0;
      d.transform.position = {float(i % 5) * 0.7f, float(i / 5) * 0.7f};
      bodies.push_back(w.AddShape(d));
    }
    std::string log;
    for (int step = 0; step < 10; ++step) {
      for (std::size_t i = 0; i < bodies.size(); ++i)
        w.SetTransform(bodies[i], {{float(i % 5) * 0.7f + 0.1f * float(step * (i % 2)), float(i / 5) * 0.7f}, 0, {1, 1}});
      // The bar marks the end of a step, so an event that slips into the next step changes the
      // text too.
      log += Describe(w.Step()) + "|";
    }
    return log;
  };
  std::string first = run();
  // Guards against two empty logs being equal.
  EXPECT_NE(first.find("enter"), std::string::npos);
  EXPECT_EQ(run(), first);
}

// Box fields are centre, size, owner and trigger flag. The zone's top is at -10 + 1 = -9, and the
// player reaches 0.5 below its centre.
TEST(TriggerWorld3D, DeathZoneSeesABodyEnterOnceAndLeave) {
  TriggerWorld3D w;
  w.AddBox({{0, -10, 0}, {100, 2, 10}, 1, true});
  ShapeId player = w.AddBox({{0, 0, 0}, {1, 1, 1}, 2, false});
  ShapeId door = w.AddBox({{50, 0, 0}, {1, 3, 1}, 3, true});
  EXPECT_EQ(Describe(w.Step()), "");
  // The player's bottom is at -9.1, just 0.1 into the zone.
  w.SetBox(player, {0, -8.6f, 0}, {1, 1, 1});
  EXPECT_EQ(Describe(w.Step()), "enter 1-2");
  w.SetBox(player, {0, -9.5f, 0}, {1, 1, 1});
  EXPECT_EQ(Describe(w.Step()), "stay 1-2");
  w.SetBox(player, {50, 0, 0}, {1, 1, 1});
  EXPECT_EQ(Describe(w.Step()), "exit 1-2 enter 2-3");
  w.SetEnabled(door, false);
  EXPECT_EQ(Describe(w.Step()), "exit 2-3");
  w.SetEnabled(door, true);
  // In depth the player spans 1.5 to 2.5 while the door ends at 0.5. Since x and y overlap fully,
  // this shows that z is tested. At z = 0.5 it spans 0 to 1 and meets the door.
  w.SetBox(player, {50, 0, 2}, {1, 1, 1});  // beside the door in depth
  EXPECT_EQ(Describe(w.Step()), "");
  w.SetBox(player, {50, 0, 0.5f}, {1, 1, 1});
  EXPECT_EQ(Describe(w.Step()), "enter 2-3");
  w.RemoveBox(player);
  EXPECT_EQ(Describe(w.Step()), "exit 2-3");
  EXPECT_THROW(w.AddBox({{0, 0, 0}, {-1, 1, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace tr
