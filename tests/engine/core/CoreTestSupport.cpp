#include "CoreTestSupport.h"

#include <filesystem>

#include "engine/core/Reflection.h"

namespace tr::test {

namespace fs = std::filesystem;

TempAssets::TempAssets() : TempFolder("core") {
  for (const char* folder : {"scenes", "templates", "Resources"}) fs::create_directories(path() / folder);
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : Journal())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

void Probe::DeclareFields(FieldList<Probe>& f) { f.Add("value", &Probe::value); }
TR_REGISTER_COMPONENT(Probe);

void AllKinds::DeclareFields(FieldList<AllKinds>& f) {
  f.Add("b", &AllKinds::b);
  f.Add("i", &AllKinds::i);
  f.Add("f", &AllKinds::f);
  f.Add("d", &AllKinds::d);
  f.Add("s", &AllKinds::s);
  f.Add("v2", &AllKinds::v2);
  f.Add("v3", &AllKinds::v3);
  f.Add("c", &AllKinds::c);
  f.Enum("mode", &AllKinds::mode, {"WALKING", "RUNNING", "FLYING"});
  f.Add("obj", &AllKinds::obj);
  f.Add("probe", &AllKinds::probe);
  f.Add("templ", &AllKinds::templ);
  f.Add("ints", &AllKinds::ints);
  f.Add("objs", &AllKinds::objs);
  f.Enum("modes", &AllKinds::modes, {"WALKING", "RUNNING", "FLYING"});
  f.Method("Pause", &AllKinds::Pause);
}
TR_REGISTER_COMPONENT(AllKinds);

EngineFixture::EngineFixture() : engine(EngineSettings{assets.path()}) { Journal().clear(); }

}  // namespace tr::test
