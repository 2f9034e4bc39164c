/*
 * Implements the shared test support: the asset folders, the one journal the probes write to, the
 * field declarations of the test types and the fixture's set-up. The declared names are the keys
 * that scene files and dumps use.
 */
#include "CoreTestSupport.h"

#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineSettings.h"

namespace tr::test {

namespace fs = std::filesystem;

TempAssets::TempAssets() : TempFolder("core") {
  for (const char* folder : {"scenes", "templates", "Resources"}) fs::create_directories(path() / folder);
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Searching backwards from position 0 can match only at the start, so "A." picks "A.Start" but not
// "BA.Start".
std::vector<std::string> JournalOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : Journal())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

void Probe::DeclareFields(FieldList<Probe>& f) { TR_FIELD(f, value); }

void Wave::DeclareFields(FieldList<Wave>& f) {
  TR_FIELD(f, count);
  TR_FIELD(f, delay);
  TR_FIELD(f, spawn);
}

void AllKinds::DeclareFields(FieldList<AllKinds>& f) {
  TR_FIELD(f, b);
  TR_FIELD(f, i);
  TR_FIELD(f, f);
  TR_FIELD(f, d);
  TR_FIELD(f, s);
  TR_FIELD(f, v2);
  TR_FIELD(f, v3);
  TR_FIELD(f, c);
  // The labels stand in the order of the enumerators, so that "RUNNING" loads as Mode::RUNNING.
  TR_ENUM(f, mode, "WALKING", "RUNNING", "FLYING");
  TR_FIELD(f, obj);
  TR_FIELD(f, probe);
  TR_FIELD(f, templ);
  TR_FIELD(f, ints);
  TR_FIELD(f, objs);
  TR_ENUM(f, modes, "WALKING", "RUNNING", "FLYING");
  TR_FIELD(f, boss);
  TR_FIELD(f, waves);
  TR_METHOD(f, Pause);
}

// The header declares assets before engine, so the folder exists when its path is read here.
EngineFixture::EngineFixture() : engine(EngineSettings{assets.path()}) {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, Probe);
  TR_REGISTER_COMPONENT(r, AllKinds);
  Journal().clear();
}

}  // namespace tr::test
