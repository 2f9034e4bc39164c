#pragma once
// Small helpers for the engine core tests: a throw-away asset folder, an engine with a
// runner, and behaviours that write what happens to them into one shared journal.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/TemplateRef.h"
#include "support/common/TempFolder.h"

namespace tr::test {

// A fresh asset folder with empty scenes, templates and Resources folders.
class TempAssets : public TempFolder {
 public:
  TempAssets();
};

// The journal every Probe writes to: "name.Step" entries in call order.
std::vector<std::string>& Journal();

// Records its entry points as "<object name>.<Step>".
class Probe : public Behaviour {
 public:
  int value = 0;
  static void DeclareFields(FieldList<Probe>& f);
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& step) { Journal().push_back(gameObject().name + "." + step); }
};

// A record: set field by field as "boss.count", or as the objects of a list.
struct Wave {
  int count = 1;
  float delay = 0;
  Ref<GameObject> spawn;
  static void DeclareFields(FieldList<Wave>& f);
};

// Every declarable kind of field, for the load/dump/copy tests.
class AllKinds : public Behaviour {
 public:
  enum class Mode { WALKING, RUNNING, FLYING };
  bool b = false;
  int i = 0;
  float f = 0;
  double d = 0;
  std::string s;
  Vec2 v2;
  Vec3 v3;
  Color c;
  Mode mode = Mode::WALKING;
  Ref<GameObject> obj;
  Ref<Probe> probe;
  TemplateRef templ;
  std::vector<int> ints;
  std::vector<Ref<GameObject>> objs;
  std::vector<Mode> modes;
  Wave boss;
  std::vector<Wave> waves;
  int pauses = 0;
  void Pause() { ++pauses; }
  static void DeclareFields(FieldList<AllKinds>& f);
};

// An engine on its own temporary asset folder, with a runner and a quiet log capture.
struct EngineFixture {
  TempAssets assets;
  LogCapture log;
  Engine engine;
  Runner runner{engine};
  EngineFixture();
  ~EngineFixture() { Journal().clear(); }
  Scene& scene() { return engine.scene(); }
};

// Entries of the journal that start with the prefix, in order.
std::vector<std::string> JournalOf(const std::string& prefix);

}  // namespace tr::test
