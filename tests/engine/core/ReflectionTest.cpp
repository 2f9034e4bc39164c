// Field declarations: JSON load and dump of every kind of field, and load errors.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Dump.h"
#include "engine/core/Json.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"

namespace tr::test {
namespace {

class ReflectionTest : public ::testing::Test, public EngineFixture {
 protected:
  // Wraps a JSON array of objects into a scene file and loads it. The same file name is
  // overwritten each time and the load replaces the scene, so pointers taken before a second call
  // must not be used after it. On failure the reason goes to why, if given.
  bool Load(const std::string& objects, std::string* why = nullptr) {
    assets.Write("scenes/T.json", "{\"objects\": " + objects + "}");
    return engine.scenes().LoadSceneNow("T", why);
  }
};

// References come in two forms, a path ("Root/Child") and an id ("#kid"), and both point to an
// object that appears later in the file. That works only if they are resolved after the objects
// are built. Keys such as "boss.count" set one field of a record in place.
constexpr const char* kEveryKind = R"([
  {"name": "Root", "id": "root", "tag": "Player", "layer": 9, "position": [1, 2, 3], "rotation": [0, 0, 45],
   "scale": [2, 2, 1],
   "components": [{"type": "AllKinds", "enabled": false, "b": true, "i": -7, "f": 0.1, "d": 2.5, "s": "text",
                   "v2": [1, 2], "v3": {"x": 1, "y": 2, "z": 3}, "c": "#ff000080", "mode": "RUNNING",
                   "obj": "Root/Child", "probe": "#kid", "templ": "Coin", "ints": [1, 2, 3],
                   "objs": ["#root", null], "modes": ["FLYING", 0], "boss.count": 9, "boss.spawn": "#kid",
                   "waves": [{"count": 2, "spawn": "Root/Child"}, {"delay": 1.5}]}],
   "children": [{"name": "Child", "id": "kid", "active": false, "layer": "Water",
                 "components": [{"type": "Probe", "value": 3}]}]}
])";

TEST_F(ReflectionTest, EveryKindOfFieldLoads) {
  ASSERT_TRUE(Load(kEveryKind));
  GameObject* root = scene().rootObjects().at(0);
  auto* k = root->GetComponent<AllKinds>();
  ASSERT_NE(k, nullptr);
  GameObject* child = &root->transform().GetChild(0).gameObject();
  // "enabled" belongs to the behaviour itself and is given beside the declared fields in the same
  // JSON object.
  EXPECT_FALSE(k->enabled());
  EXPECT_TRUE(k->b);
  EXPECT_EQ(k->i, -7);
  EXPECT_FLOAT_EQ(k->f, 0.1f);
  EXPECT_DOUBLE_EQ(k->d, 2.5);
  EXPECT_EQ(k->s, "text");
  EXPECT_EQ(k->v2, (Vec2{1, 2}));
  EXPECT_EQ(k->v3, (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(k->c.r, 1);
  // The alpha digits "80" are hexadecimal for 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(k->c.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(k->mode, AllKinds::Mode::RUNNING);
  EXPECT_EQ(k->obj.Get(), child);
  // The file names an object, but the field holds a component: the loader looks up the Probe on
  // that object.
  EXPECT_EQ(k->probe.Get(), child->GetComponent<Probe>());
  EXPECT_EQ(k->templ.name, "Coin");
  EXPECT_EQ(k->ints, (std::vector<int>{1, 2, 3}));
  // The null keeps its place in the list as an empty handle instead of being dropped.
  ASSERT_EQ(k->objs.size(), 2u);
  EXPECT_EQ(k->objs[0].Get(), root);
  EXPECT_FALSE(k->objs[1]);
  // An enum may be given by label or by number, mixed in one list; 0 is WALKING.
  EXPECT_EQ(k->modes, (std::vector<AllKinds::Mode>{AllKinds::Mode::FLYING, AllKinds::Mode::WALKING}));
  EXPECT_EQ(k->boss.count, 9);
  EXPECT_EQ(k->boss.delay, 0) << "a record's fields not given keep their defaults";
  EXPECT_EQ(k->boss.spawn.Get(), child);
  ASSERT_EQ(k->waves.size(), 2u);
  EXPECT_EQ(k->waves[0].count, 2);
  EXPECT_EQ(k->waves[0].spawn.Get(), child);
  EXPECT_EQ(k->waves[1].count, 1) << "each record in a list starts from its defaults";
  EXPECT_FLOAT_EQ(k->waves[1].delay, 1.5f);
  EXPECT_FALSE(k->waves[1].spawn);
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(root->layer(), 9);
  EXPECT_EQ(child->layer(), 4) << "a layer by its name";
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(root->transform().localScale(), (Vec3{2, 2, 1}));
}

TEST_F(ReflectionTest, ADumpLoadsBackToTheSameDump) {
  ASSERT_TRUE(Load(kEveryKind));
  const std::string first = DumpScene(scene());
  // The dump is itself an array of objects, so it fits Load unchanged. Dump is compared with dump,
  // not with the first text, because that text uses ids, a layer name and a hex colour, which the
  // dump writes differently.
  ASSERT_TRUE(Load(first));
  EXPECT_EQ(DumpScene(scene()), first);
  // Spot-check the dump's shape.
  auto j = nlohmann::json::parse(first);
  // Refers into j, which must stay alive. Through a const reference, operator[] does not add a
  // missing key, so these lookups need keys that exist.
  const auto& comp = j[0]["components"][0];
  EXPECT_EQ(comp["type"], "AllKinds");
  EXPECT_EQ(comp["mode"], "RUNNING");
  // The field is a float, yet the dump must give 0.1 and not the longer decimal that widening it
  // to double would show.
  EXPECT_EQ(comp["f"], 0.1);
  EXPECT_EQ(comp["obj"], "Root/Child");
  EXPECT_EQ(comp["objs"][1], nullptr);
  EXPECT_EQ(comp["c"][3].get<double>(), 0.5019608);
  EXPECT_EQ(comp["boss.count"], 9);
  // Loaded from "#kid" but written as a path.
  EXPECT_EQ(comp["boss.spawn"], "Root/Child");
  // Fields missing from the file are written too: count with its default 1 and spawn as null.
  EXPECT_EQ(comp["waves"][1], (nlohmann::json{{"count", 1}, {"delay", 1.5}, {"spawn", nullptr}}));
  EXPECT_EQ(j[0]["children"][0]["layer"], 4);
  // Worked out from the parents, yet the loader must accept this key, or loading the dump back
  // would fail.
  EXPECT_EQ(j[0]["children"][0]["activeInHierarchy"], false);
}

TEST_F(ReflectionTest, DeclaredMethodsCanBeCalledByName) {
  ASSERT_TRUE(Load(kEveryKind));
  auto* k = scene().rootObjects().at(0)->GetComponent<AllKinds>();
  // The fixture's constructor registered the type, so the lookup finds it.
  const ComponentType* type = ComponentRegistry::Instance().Find("AllKinds");
  ASSERT_NE(type->Method("Pause"), nullptr);
  // The entry belongs to the type, not to one object, so the component to call it on is passed in.
  type->Method("Pause")->call(*k);
  EXPECT_EQ(k->pauses, 1);
  EXPECT_EQ(type->Method("Nope"), nullptr);
}

TEST_F(ReflectionTest, LoadErrorsNameTheProblem) {
  // The expected text is only a part of the message, so wording around it may change. Items count
  // from 0: in "ints": [1, "x"] the bad one is item 1. The value 4000000000 is whole but above
  // 2147483647, the largest 32-bit signed integer, and layer 32 is the first past the range.
  struct Case {
    const char* objects;
    const char* expected;
  } cases[] = {
      {R"([{"name": "A", "components": [{"type": "AllKinds", "i": 1.5}]}])", "field \"i\": expected a whole number"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "i": 4000000000}]}])", "32-bit"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "b": 1}]}])", "field \"b\": expected true or false"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "v2": [1]}]}])", "field \"v2\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "c": "#12"}]}])", "field \"c\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "mode": "SWIMMING"}]}])", "one of: WALKING, RUNNING, FLYING"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "obj": "A/Missing"}]}])", "no object \"A/Missing\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "probe": "A"}]}])", "has no component of the field's type"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "ints": [1, "x"]}]}])", "item 1"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "speed": 1}]}])", "no field \"speed\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "boss.speed": 1}]}])", "no field \"boss.speed\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "waves": [{"count": 1}, {"speed": 1}]}]}])",
       "field \"waves\": item 1: no field \"speed\""},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "waves": [{"count": true}]}]}])",
       "item 0: field \"count\": expected a whole number"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "waves": [3]}]}])", "item 0: expected an object"},
      {R"([{"name": "A", "components": [{"type": "AllKinds", "waves": [{"spawn": "A/Gone"}]}]}])",
       "no object \"A/Gone\""},
      {R"([{"name": "A", "components": [{"type": "Nope"}]}])", "unknown component type \"Nope\""},
      {R"([{"name": "A", "layer": 32}])", "0..31"},
      {R"([{"name": "A", "layer": "Nowhere"}])", "object 0 (\"A\"): \"layer\": unknown layer \"Nowhere\""},
      {R"([{"name": "A", "layer": true}])", "\"layer\": expected a layer name or a whole number 0..31"},
      {R"([{"name": "A", "colour": 1}])", "unknown key \"colour\""},
      {R"([{"name": "A", "id": "x"}, {"name": "B", "id": "x"}])", "used twice"},
      {R"([{"name": "A", "position": "here"}])", "\"position\""},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left from the case before cannot satisfy the search.
    std::string why;
    EXPECT_FALSE(Load(c.objects, &why)) << c.objects;
    EXPECT_NE(why.find(c.expected), std::string::npos) << c.objects << "\n  got: " << why;
  }
  // Whole files that are not scenes.
  for (const char* text : {"", "[1]", "{\"objects\": 3}", "{\"objects\": [], \"extra\": 1}"}) {
    assets.Write("scenes/F.json", text);
    EXPECT_FALSE(engine.scenes().LoadSceneNow("F")) << text;
  }
}

}  // namespace
}  // namespace tr::test
