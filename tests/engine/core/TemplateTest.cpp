// Instantiate: copies of templates and of objects, with references inside pointing at
// the copy's own objects.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateStore.h"

namespace tr::test {
namespace {

// Builds objects from a JSON template or from a live object, and checks where the references
// inside the copy lead. A reference to something within the copied tree must point at the copy's
// own counterpart, while one that leads outside keeps its target. Copies are complete when
// Instantiate returns, so the tests look at them without running a frame. A template that can't be
// built gives null and a reason, and adds nothing to the scene.
class TemplateTest : public ::testing::Test, public EngineFixture {
 protected:
  TemplateTest() {
    // References are written either as a path that starts with the root's own name, such as
    // Finish/Pole/Flag, or as # and the id of an object. They stand in single fields, in a list
    // and inside records, so each form of storage is resolved.
    assets.Write("templates/Finish.json", R"({
      "name": "Finish", "tag": "Goal", "layer": 4,
      "components": [{"type": "AllKinds", "obj": "Finish/Pole/Flag", "probe": "#spawn",
                      "objs": ["Finish", "Finish/Pole"], "templ": "Finish",
                      "waves": [{"spawn": "Finish/Pole"}, {"count": 3}]}],
      "children": [
        {"name": "Pole", "position": [0, 2, 0], "children": [{"name": "Flag", "position": [0.5, 1, 0]}]},
        {"name": "Spawn", "id": "spawn", "components": [{"type": "Probe", "value": 7}]}
      ]})");
  }
};

TEST_F(TemplateTest, CopiesPointAtTheirOwnChildren) {
  GameObject* a = Instantiate(TemplateRef("Finish"), {10, 0, 0});
  // With two copies alive, a reference that leads into the wrong copy shows up as a different
  // pointer.
  GameObject* b = Instantiate(TemplateRef("Finish"), {20, 0, 0});
  ASSERT_TRUE(a && b);
  auto* ka = a->GetComponent<AllKinds>();
  auto* kb = b->GetComponent<AllKinds>();
  EXPECT_EQ(ka->obj.Get(), &a->transform().Find("Pole/Flag")->gameObject());
  EXPECT_EQ(kb->obj.Get(), &b->transform().Find("Pole/Flag")->gameObject());
  // The field is typed as a component, so the id leads to the Probe on the object it names and not
  // to the object itself.
  EXPECT_EQ(ka->probe.Get(), a->transform().Find("Spawn")->gameObject().GetComponent<Probe>());
  ASSERT_EQ(kb->objs.size(), 2u);
  EXPECT_EQ(kb->objs[0].Get(), b);
  EXPECT_EQ(kb->objs[1].Get(), &b->transform().Find("Pole")->gameObject());
  ASSERT_EQ(kb->waves.size(), 2u);
  EXPECT_EQ(kb->waves[0].spawn.Get(), &b->transform().Find("Pole")->gameObject()) << "references in records too";
  EXPECT_EQ(kb->waves[1].count, 3);
  EXPECT_EQ(ka->templ.name, "Finish");
  EXPECT_EQ(kb->probe->value, 7);
  EXPECT_EQ(b->tag, "Goal");
  EXPECT_EQ(b->layer(), 4);
  EXPECT_EQ(b->transform().parent(), nullptr);
  // Local positions add up from the root: x is 20 + 0 + 0.5 and y is 0 + 2 + 1.
  EXPECT_EQ(b->transform().Find("Pole/Flag")->position(), (Vec3{20.5f, 3, 0}));
}

TEST_F(TemplateTest, ACopyAwakesBeforeInstantiateReturns) {
  GameObject* a = Instantiate(TemplateRef("Finish"), {1, 2, 0}, {0, 0, 90});
  ASSERT_TRUE(a);
  // No frame has run, so these calls were made inside Instantiate. Start is absent because it has
  // not happened yet.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Spawn.Awake", "Spawn.OnEnable"}));
  EXPECT_FLOAT_EQ(a->transform().eulerAngles().z, 90);
}

TEST_F(TemplateTest, CopyingALiveObjectRemapsItsInnerReferencesOnly) {
  GameObject& outside = scene().CreateObject("Outside");
  GameObject* original = Instantiate(TemplateRef("Finish"));
  auto* k = original->GetComponent<AllKinds>();
  // These edits are made on the live object after it was built, so a copy that went back to the
  // template file would lack them.
  k->objs.push_back(Ref<GameObject>(&outside));
  k->waves.push_back({5, 0.5f, Ref<GameObject>(&outside)});
  k->i = 42;
  k->mode = AllKinds::Mode::FLYING;
  GameObject* copy = Instantiate(*original, {5, 5, 0});
  auto* kc = copy->GetComponent<AllKinds>();
  EXPECT_EQ(kc->obj.Get(), &copy->transform().Find("Pole/Flag")->gameObject());
  EXPECT_EQ(kc->objs.back().Get(), &outside);  // outside the copied tree: unchanged
  ASSERT_EQ(kc->waves.size(), 3u);
  EXPECT_EQ(kc->waves[0].spawn.Get(), &copy->transform().Find("Pole")->gameObject());
  // The template supplies two waves and the test adds a third, so index 2 is the one that leads
  // outside the tree.
  EXPECT_EQ(kc->waves[2].spawn.Get(), &outside);
  EXPECT_EQ(kc->waves[2].count, 5);
  EXPECT_EQ(kc->i, 42);
  EXPECT_EQ(kc->mode, AllKinds::Mode::FLYING);
  EXPECT_EQ(copy->transform().position(), (Vec3{5, 5, 0}));
}

TEST_F(TemplateTest, BadTemplatesFailWithAReasonAndLeaveNothingBehind) {
  // The JSON itself is valid and describes a child as well; the build fails on a reference to an
  // object that isn't in the tree.
  assets.Write("templates/Broken.json", R"({"name": "B", "children": [{"name": "C"}],
      "components": [{"type": "AllKinds", "obj": "B/Nope"}]})");
  assets.Write("templates/NotJson.json", "{");
  const size_t before = scene().objectCount();
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"Missing", "no template \"Missing\""},
      {"Broken", "no object \"B/Nope\""},
      {"NotJson", "not valid JSON"},
      {"../scenes/X", "not allowed"},
  };
  for (const auto& c : cases) {
    std::string why;
    // The template store is called directly because this overload reports the reason. The null
    // position and rotation pass no placement.
    EXPECT_EQ(engine.templates().Instantiate(TemplateRef(c.name), nullptr, nullptr, &why), nullptr) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
  }
  // The count is compared without running a frame, so a failed build must have cleared up by the
  // time it returns.
  EXPECT_EQ(scene().objectCount(), before);
}

}  // namespace
}  // namespace tr::test
