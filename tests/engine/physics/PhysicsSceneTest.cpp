// The collider components in a real scene: loading and copying, following their
// objects, and the trigger calls made to behaviours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/common/TempFolder.h"

namespace tr {
namespace {

// Writes what it is told into its list: "enter Zone", "exit Body", "enter3D Zone".
class TriggerRecorder : public Behaviour {
 public:
  // Calls are listed in the order they arrive, so a test can compare the whole list. Stay calls
  // come once per step of contact and would flood it, so they go into a counter.
  std::vector<std::string> seen;
  int stays = 0;
  void OnTriggerEnter2D(Collider2D& o) override { seen.push_back("enter " + o.gameObject().name); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& o) override { seen.push_back("exit " + o.gameObject().name); }
  void OnTriggerEnter(Collider& o) override { seen.push_back("enter3D " + o.gameObject().name); }
  void OnTriggerExit(Collider& o) override { seen.push_back("exit3D " + o.gameObject().name); }
};

using Seen = std::vector<std::string>;

// Removes a body that enters it at once, in the middle of the step's calls.
class Shredder : public Behaviour {
 public:
  // The name check spares other objects: a second trigger lying over this one also enters it and
  // must survive the call.
  void OnTriggerEnter2D(Collider2D& o) override {
    if (o.gameObject().name == "Body") DestroyImmediate(o.gameObject());
  }
};

// Holds a running engine over a temporary asset folder for the scene tests. A test builds objects
// or loads a scene file, moves things, calls Step so that physics runs and the behaviours are
// called, then reads the recorders' lists or asks Physics2D directly.
class PhysicsScene : public testing::Test {
 protected:
  // The engine and runner members already exist when this body runs. The types must be registered
  // before a test loads a scene file, because the file names its components by type.
  PhysicsScene() {
    RegisterPhysicsComponents();
    TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), TriggerRecorder);
  }
  // One frame of exactly one fixed step.
  void Step(int frames = 1) { runner.RunFrames(frames, 0.02); }
  // The returned reference points into the scene, so it must not be used once the object is
  // destroyed.
  GameObject& Object(const std::string& name, Vec2 at, int layer = 0) {
    GameObject& go = engine.scene().CreateObject(name);
    go.transform().SetPosition({at.x, at.y, 0});
    go.SetLayer(layer);
    return go;
  }
  // Size and trigger flag are set after the component is attached, so the physics side has to pick
  // up fields that change later than AddComponent.
  BoxCollider2D& Box(GameObject& go, Vec2 size, bool trigger) {
    auto& c = go.AddComponent<BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }

  // The order of these members matters: the engine is built from the folder's path and the runner
  // from the engine, and they are torn down in reverse, so the folder outlives both.
  test::TempFolder assets{"physics"};
  LogCapture log;
  Engine engine{EngineSettings{assets.path()}};
  Runner runner{engine};
};

// Loads four kinds of 2D collider and one 3D collider from JSON, finds the 2D ones by ray, then
// copies one. No step is run, so loading and copying alone must make the shapes visible to
// queries.
TEST_F(PhysicsScene, CollidersLoadFromSceneFilesAndCopiesWithInstantiate) {
  assets.Write("scenes/Level.json", R"({"objects": [
    {"name": "Ground", "layer": 8, "position": [0, -1, 0], "components": [
      {"type": "BoxCollider2D", "size": [20, 1], "offset": [0, -0.5], "isTrigger": true}]},
    {"name": "Hill", "layer": 8, "position": [30, 0, 0], "components": [
      {"type": "PolygonCollider2D", "points": [[0, 0], [4, 0], [4, 1], [2, 1], [2, 3], [0, 3]]}]},
    {"name": "Rail", "position": [50, 0, 0], "components": [
      {"type": "EdgeCollider2D", "points": [[0, 0], [2, 0], [2, 2]], "closed": true}]},
    {"name": "Ball", "position": [60, 0, 0], "scale": [2, 1, 1], "components": [
      {"type": "CircleCollider2D", "radius": 0.5}]},
    {"name": "DeathZone", "tag": "DeadZone", "position": [0, -20, 0], "components": [
      {"type": "BoxCollider", "size": [100, 2, 10], "isTrigger": true}]}
  ]})");
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Level"));

  // A null hitName marks a ray that is expected to miss; its distance is not checked.
  struct Case {
    Vec2 origin, dir;
    std::uint32_t mask;
    const char* hitName;
    float distance;
  } cases[] = {
      {{0, 5}, {0, -1}, 1u << 8, "Ground", 6},       // top of the ground at y = -1.5 + 0.5
      {{33, 5}, {0, -1}, 1u << 8, "Hill", 4},        // the hill's low step
      {{31, 5}, {0, -1}, 1u << 8, "Hill", 2},        // its high part
      {{33, 5}, {0, -1}, 1u << 0, nullptr, 0},       // mask without the hill's layer
      {{51, 5}, {0, -1}, 1u << 0, "Rail", 4},        // the loop's closing edge, from (2, 2) to (0, 0)
      {{58, 0}, {1, 0}, 1u << 0, "Ball", 1},          // radius 0.5 at scale 2
  };
  // For the Hill at x = 30, a ray at x = 33 meets local x = 3, where the top is y = 1, so it
  // travels 5 - 1 = 4. At x = 31 the top is y = 3, giving 2. The Ball's radius becomes 0.5 * 2 =
  // 1, so its left side is at 59, one unit from 58.
  for (const Case& c : cases) {
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir, 20, c.mask);
    if (!c.hitName) {
      EXPECT_FALSE(hit) << c.origin.x;
      continue;
    }
    // Stops the test here on a miss, because the next line follows the collider pointer.
    ASSERT_TRUE(hit) << c.hitName;
    EXPECT_EQ(hit.collider->gameObject().name, c.hitName);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hitName;
  }

  // The copy stands at x = 100, so the ray at 101 comes down on its high part and travels 5 - 3 =
  // 2, as it did on the source.
  GameObject* copy = Instantiate(*engine.scene().Find("Hill"), {100, 0, 0});
  ASSERT_TRUE(copy);
  auto* poly = copy->GetComponent<PolygonCollider2D>();
  ASSERT_TRUE(poly);
  EXPECT_EQ(poly->points.size(), 6u);
  RaycastHit2D onCopy = Physics2D::Raycast({101, 5}, {0, -1}, 20, 1u << 8);
  ASSERT_TRUE(onCopy);
  // Comparing pointers shows that the hit reports the copy's own component and not the one it was
  // copied from.
  EXPECT_EQ(onCopy.collider, poly);
  EXPECT_NEAR(onCopy.distance, 2, 1e-4f);
  EXPECT_TRUE(copy->GetComponent<PolygonCollider2D>()->isTrigger == false);
  EXPECT_TRUE(engine.scene().Find("DeathZone")->GetComponent<BoxCollider>()->isTrigger);
}

// The zone spans x from -1 to 1 and the body is 0.25 wide to either side, so they touch while the
// body's centre is between -1.25 and 1.25.
TEST_F(PhysicsScene, CrossingATriggerCallsBothSidesOnceEachWay) {
  GameObject& zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  auto& zoneLog = zone.AddComponent<TriggerRecorder>();
  GameObject& body = Object("Body", {-3, 0});
  Box(body, {0.5f, 0.5f}, false);
  auto& bodyLog = body.AddComponent<TriggerRecorder>();
  auto& quiet = body.AddComponent<TriggerRecorder>();
  quiet.SetEnabled(false);  // disabled behaviours hear nothing

  // The body goes from x = -3 to x = 3 in 61 steps, starting and ending clear of the zone so that
  // both the enter and the exit fall inside the loop.
  for (int i = 0; i <= 60; ++i) {
    body.transform().SetPosition({-3 + 0.1f * float(i), 0, 0});
    Step();
  }
  EXPECT_EQ(zoneLog.seen, (Seen{"enter Body", "exit Body"}));
  EXPECT_EQ(bodyLog.seen, (Seen{"enter Zone", "exit Zone"}));
  // Steps 18 to 42 touch, at x = -1.2 to 1.2: 25 steps, of which the first is the enter and about
  // 24 are stays. The bound of 20 leaves room for rounding at the ends.
  EXPECT_GT(zoneLog.stays, 20);
  // Both sides are called in the same steps, so the counts must agree exactly even if rounding
  // shifts the total.
  EXPECT_EQ(zoneLog.stays, bodyLog.stays);
  EXPECT_TRUE(quiet.seen.empty());
}

// The collider sits on a child object, so changes to the parent have to reach it. Moves and layer
// changes are followed by SyncTransforms because no frame runs in between; switching activity or
// enabled state is expected to show at once.
TEST_F(PhysicsScene, CollidersFollowParentsLayersAndActiveState) {
  GameObject& parent = Object("Platform", {0, 0});
  GameObject& child = engine.scene().CreateObject("Top", &parent.transform());
  child.transform().SetLocalPosition({0, 1, 0});
  Box(child, {2, 0.5f}, false);

  // Shoots down from y = 5 at the given x. The default mask has all 32 layer bits set.
  auto hitAt = [&](float x, std::uint32_t mask = 0xFFFFFFFFu) { return Physics2D::Raycast({x, 5}, {0, -1}, 10, mask); };
  ASSERT_TRUE(hitAt(0));
  // The child's centre is at y = 1 and the box is 0.5 tall, so its top is at 1.25 and the ray
  // travels 5 - 1.25 = 3.75.
  EXPECT_NEAR(hitAt(0).distance, 3.75f, 1e-4f);
  parent.transform().SetPosition({10, 0, 0});
  Physics2D::SyncTransforms();
  // The old place must be empty as well: finding the box at x = 10 alone would not rule out a
  // shape left behind at 0.
  EXPECT_FALSE(hitAt(0));
  ASSERT_TRUE(hitAt(10));
  child.SetLayer(8);
  Physics2D::SyncTransforms();
  // Both masks are tried, since a shape that ignored masks would pass the second check alone.
  EXPECT_FALSE(hitAt(10, 1u << 0));
  EXPECT_TRUE(hitAt(10, 1u << 8));
  // The child's own active flag is untouched; it goes inactive through its parent and must come
  // back the same way.
  parent.SetActive(false);
  EXPECT_FALSE(hitAt(10));
  parent.SetActive(true);
  EXPECT_TRUE(hitAt(10));
  // Disables the component alone, with both objects still active.
  child.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_FALSE(hitAt(10));
}

// The move is made between two steps, and the second step alone has to carry it into the physics
// world.
TEST_F(PhysicsScene, QueriesSeeMovesOfEarlierFramesWithoutAnExplicitSync) {
  GameObject& go = Object("Mover", {0, 0});
  Box(go, {1, 1}, false);
  Step();
  go.transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), go.GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // Geometry fields changed in place are picked up too.
  go.GetComponent<BoxCollider2D>()->size = {4, 1};
  // The box is centred at x = 5 and now 4 wide, so it reaches from 3 to 7 and covers 6.8. At its
  // former width of 1 it ended at 5.5.
  Step();
  EXPECT_NE(Physics2D::OverlapPoint({6.8f, 0}), nullptr);
  EXPECT_NEAR(go.GetComponent<BoxCollider2D>()->bounds().w, 4, 1e-4f);
}

// Water covers -2 to 2 on both axes and holds A and B, so two contacts are open at once. The
// contacts are then ended in turn by deactivating, by a delayed destroy and by an immediate one.
TEST_F(PhysicsScene, DeactivatingOrDestroyingEndsContactsWithoutDanglingColliders) {
  GameObject& zone = Object("Water", {0, 0});
  Box(zone, {4, 4}, true);
  auto& zoneLog = zone.AddComponent<TriggerRecorder>();
  GameObject& a = Object("A", {0, 0});
  Box(a, {1, 1}, false);
  GameObject& b = Object("B", {1, 0});
  Box(b, {1, 1}, false);
  auto& bLog = b.AddComponent<TriggerRecorder>();
  Step();
  // The enters arrive in the order the bodies were created. A and B touch each other too, but
  // neither is a trigger, so that pair makes no calls.
  EXPECT_EQ(zoneLog.seen, (Seen{"enter A", "enter B"}));

  // Deactivating does not call anyone by itself in this test's reading: the exit is looked for
  // after the next step.
  a.SetActive(false);
  Step();
  EXPECT_EQ(zoneLog.seen.back(), "exit A");
  a.SetActive(true);
  Step();
  EXPECT_EQ(zoneLog.seen.back(), "enter A");

  Destroy(a);  // goes at the end of this frame; the water hears the exit then
  Step();
  EXPECT_EQ(zoneLog.seen.back(), "exit A");
  Step();

  // The water itself goes: B hears its exit at once, with a live collider.
  DestroyImmediate(*zone.GetComponent<BoxCollider2D>());
  // No step lies between the destroy and this check, so the exit must be delivered from within
  // DestroyImmediate.
  EXPECT_EQ(bLog.seen, (Seen{"enter Water", "exit Water"}));
  EXPECT_EQ(zoneLog.seen.back(), "exit B");  // its object is still there to hear it
  Step();
  // The contact is already closed, so the step must not report its exit a second time.
  EXPECT_EQ(bLog.seen.size(), 2u);
}

// One step finds several contacts, and the first calls destroy an object that later calls still
// concern. Those later calls have to be dropped.
TEST_F(PhysicsScene, ObjectDestroyedInsideATriggerCallIsSkippedAfterwards) {
  GameObject& shredder = Object("Shredder", {0, 0});
  Box(shredder, {2, 2}, true);
  shredder.AddComponent<Shredder>();
  GameObject& zone = Object("Zone", {0, 0});
  // Both boxes are triggers of the same size at the same place, so they also meet each other. That
  // is where the zone's "enter Shredder" comes from.
  Box(zone, {2, 2}, true);
  auto& zoneLog = zone.AddComponent<TriggerRecorder>();
  GameObject& body = Object("Body", {0.5f, 0});
  Box(body, {1, 1}, false);
  // Gives the body a listener of its own, so a call still waiting for it would run on a destroyed
  // object.
  body.AddComponent<TriggerRecorder>();
  Step();  // the shredder's enter comes first (lower ids) and removes the body
  EXPECT_EQ(engine.scene().Find("Body"), nullptr);
  // The zone never heard the body enter, so it hears no exit either.
  EXPECT_EQ(zoneLog.seen, (Seen{"enter Shredder"}));
  // A further step shows that the dropped contact is not remembered and does not surface late as
  // an exit.
  Step();
  EXPECT_EQ(zoneLog.seen, (Seen{"enter Shredder"}));
}

// The two objects stay where they are throughout, so the enters and exits after the first come
// from the layer switches alone.
TEST_F(PhysicsScene, SwitchedOffLayerPairsEndContactsAndNextSceneStartsFresh) {
  constexpr int kPlayer = 9, kEnemies = 12, kProjectiles = 13;
  GameObject& player = Object("Player", {0, 0}, kPlayer);
  Box(player, {1, 1}, false);
  auto& playerLog = player.AddComponent<TriggerRecorder>();
  GameObject& enemy = Object("Enemy", {0.5f, 0}, kEnemies);
  Box(enemy, {1, 1}, true);
  Step();
  EXPECT_EQ(playerLog.seen, (Seen{"enter Enemy"}));
  Physics2D::IgnoreLayerCollision(kPlayer, kEnemies);
  // This pair is left ignored on purpose. The last check needs a setting that is still on when the
  // next scene loads, or it would pass without any reset.
  Physics2D::IgnoreLayerCollision(kPlayer, kProjectiles);
  Step();
  EXPECT_EQ(playerLog.seen, (Seen{"enter Enemy", "exit Enemy"}));
  Physics2D::IgnoreLayerCollision(kPlayer, kEnemies, false);
  Step();
  EXPECT_EQ(playerLog.seen.back(), "enter Enemy");

  assets.Write("scenes/Next.json", R"({"objects": []})");
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Next"));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kProjectiles));
}

// Two levels of layer settings are told apart: the engine's project matrix, and the pairs of the
// current scene's world, which can be changed without touching the matrix.
TEST_F(PhysicsScene, EachEngineStartsItsScenesFromItsOwnLayerPairs) {
  constexpr int kPlayer = 9, kEnemies = 12;
  assets.Write("scenes/Next.json", R"({"objects": []})");
  // Set before the first Physics2D call of the test, so that the scene's world can start from it.
  PhysicsSystem2D::ProjectMatrix(engine).IgnoreLayerCollision(kPlayer, kEnemies);
  // Uses the same asset folder, so a difference between the two engines cannot come from their
  // files.
  Engine other{EngineSettings{assets.path()}};
  {
    // Physics2D calls name no engine; the scope decides which one they act on, and it ends with
    // the block.
    Engine::CurrentScope inOther(other);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayer, kEnemies)) << "another engine's project setting";
  }
  Engine::CurrentScope inThis(engine);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlayer, kEnemies)) << "a new scene world starts from it";
  // Makes the scene differ from the project matrix, so that the load has something to restore.
  Physics2D::IgnoreLayerCollision(kPlayer, kEnemies, false);
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Next"));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlayer, kEnemies)) << "and every scene load goes back to it";
}

// The outline (0,0), (2,2), (2,0), (0,2) crosses itself at (1,1). Loading has to go on in spite of
// it, leaving the component in place so that its points can be replaced.
TEST_F(PhysicsScene, UnusablePolygonIsReportedAndCollidesWithNothingUntilFixed) {
  assets.Write("scenes/Bad.json", R"({"objects": [
    {"name": "Twisted", "components": [
      {"type": "PolygonCollider2D", "points": [[0, 0], [2, 2], [2, 0], [0, 2]]}]}]})");
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Bad"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "PolygonCollider2D on \"Twisted\": unusable polygon"));
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0.5f}), nullptr);
  auto* poly = engine.scene().Find("Twisted")->GetComponent<PolygonCollider2D>();
  // A plain 2 by 2 square that contains the tested point (1, 0.5); the step picks up the new
  // points.
  poly->points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0.5f}), poly);
  // Still one error after the queries and the step, so the report is not repeated while the
  // polygon stays bad or when it is mended.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The zone is 2 tall around y = -10, so it spans -11 to -9. The player sinks by 0.5 a step and
// ends at -9.5 with its centre inside, so there is one enter and no exit.
TEST_F(PhysicsScene, DeathZoneSees3DBodiesEnterOnce) {
  GameObject& zone = Object("DeathZone", {0, -10});
  auto& box = zone.AddComponent<BoxCollider>();
  box.size = {100, 2, 10};
  box.isTrigger = true;
  auto& zoneLog = zone.AddComponent<TriggerRecorder>();
  GameObject& player = Object("Player", {0, 0});
  player.AddComponent<BoxCollider>();
  auto& playerLog = player.AddComponent<TriggerRecorder>();
  for (int i = 0; i < 20; ++i) {
    player.transform().SetPosition({0, -0.5f * float(i), 0});
    Step();
  }
  EXPECT_EQ(zoneLog.seen, (Seen{"enter3D Player"}));
  EXPECT_EQ(playerLog.seen, (Seen{"enter3D DeathZone"}));
  // From here playerLog refers to a component that goes with its object, so just the zone's list
  // is read after the step.
  Destroy(player);
  Step();
  EXPECT_EQ(zoneLog.seen, (Seen{"enter3D Player", "exit3D Player"}));
}

}  // namespace
}  // namespace tr
