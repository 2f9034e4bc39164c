#include "app/HeadlessRun.h"

#include "app/PanelReport.h"
#include "app/StartState.h"
#include <cstdio>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Renderer.h"
#include "game/GameNames.h"

namespace tr::app {

using json = nlohmann::ordered_json;

std::string HeadlessReportJson(Engine& engine, int framesRun) {
  json j;
  j["scene"] = engine.scene().name();
  j["buildIndex"] = engine.scene().buildIndex();
  j["frames"] = framesRun;
  j["frameCount"] = engine.time.frameCount();
  j["time"] = engine.time.timeAsDouble();
  j["unscaledTime"] = engine.time.unscaledTimeAsDouble();
  j["timeScale"] = engine.time.timeScale();
  j["buttons"] = ActiveButtonsJson(engine.scene(), engine.renderer().Width(), engine.renderer().Height());
  j["objects"] = DumpSceneJson(engine.scene());
  return j.dump(2);
}

namespace {
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Writes one line for the object and then recurses into its children, two more spaces in per
// level. The text report starts roots at depth 1, so a root is indented by two spaces and its
// child by four.
void Describe(const GameObject& go, int depth, std::ostringstream& s) {
  const Vec3 p = go.transform().position();
  s << std::string(static_cast<size_t>(depth) * 2, ' ') << go.name;
  if (go.tag != "Untagged") s << " [" << go.tag << "]";
  if (!go.activeSelf()) s << " (inactive)";
  s << " at (" << Num(p.x) << ", " << Num(p.y) << ", " << Num(p.z) << ")";
  bool first = true;
  for (const auto& c : go.components()) {
    // The transform is skipped because its position is already on the line. `first` is cleared
    // only after a printed component, so the colon lands before the first one shown, and an object
    // with nothing but a transform gets no colon.
    if (dynamic_cast<const Transform*>(c.get())) continue;
    s << (first ? ": " : ", ") << (c->TypeName()[0] ? c->TypeName() : "(unregistered)");
    first = false;
  }
  s << "\n";
  for (const Transform* child : go.transform().children()) Describe(child->gameObject(), depth + 1, s);
}
}  // namespace

std::string HeadlessReportText(Engine& engine, int framesRun) {
  std::ostringstream s;
  s << "scene " << engine.scene().name() << " (build index " << engine.scene().buildIndex() << "): " << framesRun
    << " frames, game time " << Num(engine.time.time()) << " s, time scale " << Num(engine.time.timeScale()) << "\n";
  for (const GameObject* root : engine.scene().rootObjects()) Describe(*root, 1, s);
  return s.str();
}

EngineSettings HeadlessSettings(const GlobalOptions& g) {
  EngineSettings settings;
  settings.assetFolder = Resources::FindAssetFolder(g.assetsDir);
  settings.seed = g.seedGiven ? static_cast<uint64_t>(g.seed) : 1;
  return settings;
}

int RunHeadless(const GlobalOptions& g, const HeadlessRequest& request, std::ostream& out, std::ostream& err) {
  if (request.frames < 0) {
    err << "tilerun: --frames must be 0 or more\n";
    return 2;
  }
  const EngineSettings settings = HeadlessSettings(g);
  if (settings.assetFolder.empty()) {
    err << "tilerun: no asset folder found; give one with --assets DIR\n";
    return 2;
  }
  // Log lines go to stderr, so that the report on stdout stays clean for programs.
  Engine engine(settings);
  game::RegisterGameNames(engine);
  std::string why;
  if (!g.prefsPath.empty() && !LoadStartState(g.prefsPath, engine.prefs(), why)) {
    err << "tilerun: " << why << "\n";
    return 2;
  }
  std::string sceneName = request.scene;
  if (sceneName.empty()) {
    sceneName = engine.scenes().SceneNameAt(0);
    if (sceneName.empty()) {
      err << "tilerun: no scene given and no start-up scene in assets/scenes/build.json\n";
      return 2;
    }
  }
  // Written after the start state is read, so a level given in the request replaces a
  // "CurrentLevel" from that file, and before the load, so the starting scene can already read it.
  if (request.level >= 0) engine.prefs().SetInt("CurrentLevel", request.level);
  if (!engine.scenes().LoadSceneNow(sceneName, &why)) {
    err << "tilerun: cannot load scene: " << why << "\n";
    return 1;
  }
  Runner runner(engine);
  runner.RunFrames(request.frames);
  out << (request.json ? HeadlessReportJson(engine, request.frames) + "\n" : HeadlessReportText(engine, request.frames));
  return 0;
}

}  // namespace tr::app
