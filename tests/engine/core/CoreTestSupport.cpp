#include "CoreTestSupport.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "engine/core/Reflection.h"

namespace tr::test {

namespace fs = std::filesystem;

TempAssets::TempAssets() {
  static std::atomic<int> counter{0};
  root_ = fs::temp_directory_path() /
          ("tilerun-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(root_);
  fs::create_directories(root_ / "scenes");
  fs::create_directories(root_ / "templates");
  fs::create_directories(root_ / "Resources");
}

TempAssets::~TempAssets() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void TempAssets::Write(const std::string& relative, const std::string& text) const {
  const fs::path p = root_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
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
