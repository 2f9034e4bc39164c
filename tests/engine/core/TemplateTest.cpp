// Instantiate: copies of templates and of objects, with references inside pointing at
// the copy's own objects.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Dump.h"
#include "engine/core/Json.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateStore.h"

namespace tr::test {
namespace {

// A component that is not a behaviour: it has no enabled flag.
class PlainPart : public Component {};

class TemplateTest : public ::testing::Test, public EngineFixture {
 protected:
  TemplateTest() {
    TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), PlainPart);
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

// Copies are made from what the template's first copy prepared; each must be what the
// JSON builder makes of the template, in every kind of field.
TEST_F(TemplateTest, EveryCopyIsWhatTheTemplatesJsonBuilds) {
  const char* text = R"({
      "name": "Every", "tag": "Goal", "layer": "Water", "rotation": [0, 0, 30], "scale": {"x": 2, "y": 3},
      "components": [{"type": "AllKinds", "enabled": false, "b": true, "i": 7, "f": 1.5, "d": 0.25, "s": "a long text past the short-string size",
                      "v2": {"x": 1, "y": 2}, "v3": [1, 2], "c": "#FF800040", "mode": "FLYING", "obj": "#kid",
                      "probe": "Every/Kid", "templ": "Finish", "ints": [3, 1, 2], "objs": ["Every", null, ""],
                      "modes": ["RUNNING", 2], "boss.count": 4, "boss.spawn": "#kid",
                      "waves": [{"count": 2, "delay": 0.5, "spawn": "#kid"}, {}]}],
      "children": [{"name": "Kid", "id": "kid", "active": false, "position": [1, 2, 3],
                    "components": [{"type": "Probe", "value": 9}], "children": [{"name": "Grandkid"}]}]})";
  ASSERT_TRUE(engine.templates().AddFromText("Every", text));
  auto built = [&] {
    std::vector<GameObject*> roots;
    std::string why;
    scene().BeginBuild();
    EXPECT_TRUE(BuildObjects(scene(), nlohmann::ordered_json::array({nlohmann::ordered_json::parse(text)}), "t", &roots,
                             &why))
        << why;
    scene().EndBuild();
    return roots.at(0);
  };
  const std::string expected = DumpObject(*built());
  for (int copy = 0; copy < 3; ++copy) {
    GameObject* go = Instantiate(TemplateRef("Every"));
    ASSERT_TRUE(go);
    EXPECT_EQ(DumpObject(*go), expected) << "copy " << copy;
    EXPECT_EQ(go->GetComponent<AllKinds>()->probe.Get(), go->transform().Find("Kid")->gameObject().GetComponent<Probe>());
  }
}

// A copy reads layer names as the engine's table gives them when it is made.
TEST_F(TemplateTest, CopiesFollowTheLayerTable) {
  ASSERT_TRUE(engine.templates().AddFromText("Walker", R"({"name": "W", "layer": "Walkers"})"));
  auto& layers = LayerTable::Of(engine);
  layers.SetName(8, "Walkers");
  for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(Instantiate(TemplateRef("Walker"))->layer(), 8);
  layers.SetName(8, "");
  layers.SetName(9, "Walkers");
  EXPECT_EQ(Instantiate(TemplateRef("Walker"))->layer(), 9);
  layers.SetName(9, "");
  std::string why;
  EXPECT_EQ(engine.templates().Instantiate(TemplateRef("Walker"), nullptr, nullptr, &why), nullptr);
  EXPECT_NE(why.find("\"layer\": unknown layer \"Walkers\""), std::string::npos) << why;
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
  assets.Write("templates/Broken.json", R"({"name": "B", "children": [{"name": "C"}],
      "components": [{"type": "AllKinds", "obj": "B/Nope"}]})");
  assets.Write("templates/NotJson.json", "{");
  // Faults only a copy shows: a reference to an object without the component, and an
  // enabled flag on a component that has none.
  assets.Write("templates/NoProbe.json", R"({"name": "B", "children": [{"name": "C"}],
      "components": [{"type": "AllKinds", "i": 3, "probe": "B/C"}]})");
  assets.Write("templates/NotABehaviour.json", R"({"name": "B", "components": [{"type": "PlainPart", "enabled": true}]})");
  const size_t before = scene().objectCount();
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"Missing", "no template \"Missing\""},
      {"Broken", "no object \"B/Nope\""},
      {"NotJson", "not valid JSON"},
      {"NoProbe", "template \"NoProbe\": object 0 (\"B\"), component 0 (AllKinds), field \"probe\": object \"B/C\" has no component of the field's type"},
      {"NotABehaviour", "component 0 (PlainPart): \"enabled\" must be true or false on a behaviour"},
      {"../scenes/X", "not allowed"},
  };
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (const auto& c : cases) {
      std::string why;
      EXPECT_EQ(engine.templates().Instantiate(TemplateRef(c.name), nullptr, nullptr, &why), nullptr) << c.name;
      EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
  }
  EXPECT_EQ(scene().objectCount(), before);
}

}  // namespace
}  // namespace tr::test
