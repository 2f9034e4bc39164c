// World transforms, re-parenting and the change counter physics relies on.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Scene.h"

namespace tr::test {
namespace {

class TransformTest : public ::testing::Test, public EngineFixture {
 protected:
  GameObject& parent = scene().CreateObject("Parent");
  GameObject& child = scene().CreateObject("Child", &parent.transform());
  Transform& P = parent.transform();
  Transform& C = child.transform();
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, ChildWorldPositionFollowsTheParentsPositionRotationAndScale) {
  P.SetLocalPosition({10, 0, 0});
  P.SetLocalRotation({0, 0, 90});
  P.SetLocalScale({2, 2, 1});
  C.SetLocalPosition({1, 0, 0});
  ExpectNear(C.position(), {10, 2, 0});
  EXPECT_NEAR(C.eulerAngles().z, 90, 1e-3);
  ExpectNear(C.lossyScale(), {2, 2, 1});
  C.SetPosition({10, 4, 0});
  ExpectNear(C.localPosition(), {2, 0, 0});
  ExpectNear(P.InverseTransformPoint(P.TransformPoint({3, -1, 0})), {3, -1, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementUnlessAskedNotTo) {
  P.SetLocalPosition({5, 5, 0});
  GameObject& other = scene().CreateObject("Other");
  other.transform().SetLocalPosition({1, 1, 0});
  other.transform().SetParent(&P);
  ExpectNear(other.transform().position(), {1, 1, 0});
  ExpectNear(other.transform().localPosition(), {-4, -4, 0});
  GameObject& third = scene().CreateObject("Third");
  third.transform().SetLocalPosition({1, 1, 0});
  third.transform().SetParent(&P, false);
  ExpectNear(third.transform().position(), {6, 6, 0});
  // Back to the root.
  third.transform().SetParent(nullptr);
  ExpectNear(third.transform().position(), {6, 6, 0});
  EXPECT_EQ(scene().rootObjects().back(), &third);
}

TEST_F(TransformTest, ACycleIsRefused) {
  P.SetParent(&C);
  EXPECT_EQ(P.parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
}

TEST_F(TransformTest, VersionMovesWithAnyWorldChange) {
  const uint64_t c0 = C.version();
  P.SetLocalPosition({1, 0, 0});
  const uint64_t c1 = C.version();
  EXPECT_GT(c1, c0);  // a parent's move moves the child
  (void)C.position();
  EXPECT_EQ(C.version(), c1);  // reading does not
  C.SetLocalRotation({0, 0, 10});
  EXPECT_GT(C.version(), c1);
  const uint64_t p = P.version();
  C.SetLocalScale({2, 1, 1});
  EXPECT_EQ(P.version(), p);  // a child's change leaves the parent alone
  GameObject& other = scene().CreateObject("Other");
  const uint64_t c2 = C.version();
  C.SetParent(&other.transform());
  EXPECT_GT(C.version(), c2);
}

TEST_F(TransformTest, FindAndPaths) {
  GameObject& grand = scene().CreateObject("Grand", &C);
  EXPECT_EQ(P.Find("Child/Grand"), &grand.transform());
  EXPECT_EQ(P.Find("Child/Nope"), nullptr);
  EXPECT_EQ(grand.Path(), "Parent/Child/Grand");
  EXPECT_EQ(scene().Find("Parent/Child/Grand"), &grand);
  EXPECT_EQ(scene().Find("Grand"), &grand);
  child.SetActive(false);
  EXPECT_EQ(scene().Find("Grand"), nullptr);  // only active objects are found
}

TEST_F(TransformTest, ComponentLookupsUpAndDownTheTree) {
  Probe& pp = parent.AddComponent<Probe>();
  Probe& cp = child.AddComponent<Probe>();
  EXPECT_EQ(child.GetComponentInParent<Probe>(), &cp);
  EXPECT_EQ(parent.GetComponentInChildren<Probe>(), &pp);
  EXPECT_EQ(parent.GetComponentsInChildren<Probe>().size(), 2u);
  child.SetActive(false);
  EXPECT_EQ(parent.GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(parent.GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(scene().FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(child.GetComponent<Transform>(), &C);
}

// A turn about the object's own axes comes before its rotation, one about the world's
// after it: turned 90 degrees about z, a quarter turn about x tips its up towards the
// viewer (own x is the world's y) or sends it left (the world's x). Turns about z alone
// just add up.
TEST_F(TransformTest, RotateAboutItsOwnAxesOrTheWorlds) {
  for (const Space space : {Space::Self, Space::World}) {
    P.SetLocalRotation({0, 0, 90});
    P.Rotate({90, 0, 0}, space);
    ExpectNear(P.TransformDirection({0, 1, 0}), space == Space::Self ? Vec3{0, 0, 1} : Vec3{-1, 0, 0});
    ExpectNear(C.TransformDirection({0, 1, 0}), P.TransformDirection({0, 1, 0}));  // the child turns along
    P.SetLocalRotation({0, 0, 30});
    for (int i = 0; i < 10; ++i) P.Rotate({0, 0, 45}, space);
    EXPECT_EQ(P.localRotation().z, 120) << "30 + 450, once round";
  }
}

TEST_F(TransformTest, LayersOutsideTheRangeAreRefused) {
  child.SetLayer(31);
  child.SetLayer(32);
  child.SetLayer(-1);
  EXPECT_EQ(child.layer(), 31);
  EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 2);
}

}  // namespace
}  // namespace tr::test
