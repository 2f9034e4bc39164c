#include "game/level/MapCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Runner.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/level/SpawnRecorder.h"
#include "game/play/LevelManager.h"
#include "kit/Block.h"
#include "kit/HiddenObject.h"
#include "tiled/ProjectRoot.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxMap.h"

namespace tr::game {

using nlohmann::json;

namespace {

json V(Vec3 v) { return json::array({v.x, v.y, v.z}); }

// These three tables are indexed by the numeric value of kit::Block's enums, so their order must
// follow the enumerators. A new enumerator needs an entry here too, or the lookup in Settings
// reads past the end.
const char* const kBlockTypes[] = {"DESTROYABLE_BLOCK", "BONUS_BLOCK"};
const char* const kLooks[] = {"TYPE_0", "TYPE_1", "TYPE_2"};
const char* const kItems[] = {"NONE", "COIN", "STAR", "MUSHROOM", "FLOWER"};

// An object with neither component yields an empty object rather than null, so PrintText can walk
// the result either way. Values have to be strings, because PrintText reads each one as a string.
json Settings(const GameObject& o) {
  json s = json::object();
  if (const auto* b = o.GetComponent<kit::Block>()) {
    s["currentBlockType"] = kBlockTypes[static_cast<int>(b->currentBlockType)];
    s["currentBlockSpriteType"] = kLooks[static_cast<int>(b->currentBlockSpriteType)];
    s["currentItemGenerateType"] = kItems[static_cast<int>(b->currentItemGenerateType)];
  }
  if (const auto* h = o.GetComponent<kit::HiddenObject>())
    s["currentType"] = h->currentType == kit::HiddenObject::TYPE::ENTER ? "ENTER" : "EXIT";
  return s;
}

json Report(Engine& engine, const MapCheckRequest& request, const SpawnRecorder& rec, const LogCapture& log,
            bool built, const std::string& mapFile) {
  LevelLoad* level = GameManager::_levelLoad.Of(engine).Get();
  json j;
  // Any problem that fails the start fails the check, whichever part of the start found it.
  const bool failing =
      std::any_of(rec.problems.begin(), rec.problems.end(), [](const SpawnProblem& p) { return p.failsStart; });
  j["ok"] = built && level && !level->LoadFailed() && !failing;
  j["level"] = request.level;
  json values = json::object();
  if (level) {
    values["spawnPlayerPosition"] = V(level->spawnPlayerPosition);
    values["fallPosition"] = V(level->fallPosition);
    values["spawnPosition"] = V(level->spawnPosition);
    values["exitPosition"] = V(level->exitPosition);
    values["firstEnemyObstacle"] = V(level->firstEnemyObstacle);
    values["isSea"] = level->isSea;
    values["isCreateSea"] = level->isCreateSea;
    values["mapName"] = level->mapName;
    values["levelIndex"] = level->levelIndex;
  }
  if (LevelManager* manager = LevelManager::Instance.Of(engine).Get())
    values["currentCheckPoint"] = V(manager->currentCheckPoint);
  j["level_values"] = values;
  json player = json::object();
  if (GameObject* p = engine.scene().FindWithTag(GameNames::kPlayerTag))
    player["position"] = V(p->transform().position());
  j["player"] = player;
  json objects = json::array();
  for (const auto& p : rec.placed) {
    if (!p.object) continue;
    const Transform& t = p.object->transform();
    objects.push_back({{"template", p.field},
                       {"position", V(t.position())},
                       {"scale", V(t.localScale())},
                       {"settings", Settings(*p.object)}});
  }
  j["objects"] = objects;
  json colliders = json::object();
  for (const auto& [layer, n] : rec.colliders) colliders[layer] = n;
  j["colliders"] = colliders;
  json layers = json::array();
  if (level && level->TiledMap)
    for (GameObject* go : level->TiledMap->TileLayerObjects()) {
      size_t tiles = 0;
      for (const MeshRenderer* m : go->GetComponents<MeshRenderer>()) tiles += m->indices.size() / 6;
      layers.push_back({{"name", go->name}, {"tiles", tiles}});
    }
  j["tile_layers"] = layers;
  json lines = json::array();
  for (const LogEntry& e : log.entries())
    if (e.level != LogLevel::Info) lines.push_back({{"level", e.level == LogLevel::Error ? "error" : "warning"}, {"text", e.text}});
  j["log"] = lines;
  json problems = json::array();
  for (const SpawnProblem& p : rec.problems)
    problems.push_back({{"file", p.file.empty() ? mapFile : p.file},
                        {"element", p.element},
                        {"line", p.line},
                        {"reason", p.reason},
                        {"stops", p.stopsPass},
                        {"fails", p.failsStart}});
  j["problems"] = problems;
  return j;
}

// Milliseconds of each phase in order: the map's own, the rest of the scene, the first frame.
json Timings(const SpawnRecorder& rec, double sceneSeconds, double frameSeconds) {
  json t = json::array();
  double map = 0;
  for (const auto& [phase, seconds] : rec.phases) {
    t.push_back({{"phase", phase}, {"ms", seconds * 1e3}});
    map += seconds;
  }
  // The recorded phases ran inside the timed scene load, so the rest is the difference: phases of
  // 120 ms in a load of 200 ms leave 80 ms. It is held at zero because the two figures come from
  // separate measurements. The final entry is a total, not a further phase.
  t.push_back({{"phase", "rest of the level scene"}, {"ms", std::max(0.0, sceneSeconds - map) * 1e3}});
  t.push_back({{"phase", "first frame"}, {"ms", frameSeconds * 1e3}});
  t.push_back({{"phase", "level start and first frame"}, {"ms", (sceneSeconds + frameSeconds) * 1e3}});
  return t;
}

std::string Vec(const json& v) {
  std::ostringstream s;
  s << "(" << v[0].get<double>() << ", " << v[1].get<double>() << ", " << v[2].get<double>() << ")";
  return s.str();
}

void PrintText(const json& j, const std::string& file, std::ostream& out) {
  // `file` names the map in the heading; each problem names the file it is in.
  out << file << ": " << (j["ok"].get<bool>() ? "ok" : "NOT OK") << " (level " << j["level"] << ")\n";
  const json& v = j["level_values"];
  if (!v.empty()) {
    out << "level values:\n";
    for (const char* k : {"spawnPlayerPosition", "fallPosition", "spawnPosition", "exitPosition", "firstEnemyObstacle"})
      out << "  " << k << " " << Vec(v[k]) << "\n";
    // These values are streamed as JSON, so mapName appears in quotes, unlike strings fetched with
    // get.
    out << "  isSea " << v["isSea"] << ", isCreateSea " << v["isCreateSea"] << ", mapName " << v["mapName"]
        << ", levelIndex " << v["levelIndex"] << "\n";
    // Present only when the scene has a LevelManager. The JSON is const here, so indexing a
    // missing key cannot create it and the key must be tested first.
    if (v.contains("currentCheckPoint")) out << "  currentCheckPoint " << Vec(v["currentCheckPoint"]) << "\n";
  }
  if (j["player"].contains("position")) out << "player at " << Vec(j["player"]["position"]) << "\n";
  out << "objects placed: " << j["objects"].size() << "\n";
  for (const json& o : j["objects"]) {
    out << "  " << o["template"].get<std::string>() << " at " << Vec(o["position"]);
    // The scale holds floating-point numbers and the literal integers, but the JSON library
    // compares numbers by value, so 1.0 equals 1 and unscaled objects print no scale.
    if (o["scale"] != json::array({1, 1, 1})) out << " scale " << Vec(o["scale"]);
    for (const auto& [k, s] : o["settings"].items()) out << " " << k << "=" << s.get<std::string>();
    out << "\n";
  }
  out << "colliders:";
  for (const auto& [k, n] : j["colliders"].items()) out << " " << k << " " << n;
  out << "\ntile layers:";
  for (const json& l : j["tile_layers"]) out << " " << l["name"].get<std::string>() << " (" << l["tiles"] << " tiles)";
  out << "\n";
  for (const json& l : j["log"]) out << l["level"].get<std::string>() << ": " << l["text"].get<std::string>() << "\n";
  if (j.contains("timings")) {
    out << "timings:\n";
    for (const json& t : j["timings"]) {
      char ms[32];
      std::snprintf(ms, sizeof ms, "%9.2f", t["ms"].get<double>());
      out << "  " << ms << " ms  " << t["phase"].get<std::string>() << "\n";
    }
  }
  if (j["problems"].empty()) {
    out << "no problems found\n";
    return;
  }
  out << "problems:\n";
  for (const json& p : j["problems"]) {
    out << "  " << p["file"].get<std::string>();
    if (p["line"].get<int>() > 0) out << ":" << p["line"];
    out << ": ";
    if (!p["element"].get<std::string>().empty()) out << p["element"].get<std::string>() << ": ";
    out << p["reason"].get<std::string>();
    // A problem may carry both flags; only the stronger one is printed.
    if (p["stops"].get<bool>())
      out << " [stops the level start]";
    else if (p["fails"].get<bool>())
      out << " [the level start fails]";
    out << "\n";
  }
}

}  // namespace

int CheckMap(const MapCheckRequest& request, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  std::string text;
  try {
    text = tiled::ResourceFolder::ReadFile(request.mapFile);
  } catch (const std::exception& e) {
    err << "tilerun: " << e.what() << "\n";
    return 2;
  }
  LogCapture log;  // quiet: every line goes into the report instead
  EngineSettings settings;
  settings.assetFolder = request.assetFolder;
  // Declared after the log capture and so destroyed before it: the capture is still there while
  // the engine shuts down.
  Engine engine(settings);  // its preference store is the headless in-memory one
  RegisterGameComponents();
  RegisterGameNames(engine);
  // Must be set before the scene loads, because LevelLoad::Awake reads it during the load.
  engine.prefs().SetInt("CurrentLevel", request.level);
  SpawnRecorder rec;
  // A bare file name has an empty parent path; "." makes its references start at the working
  // directory.
  fs::path folder = request.mapFile.has_parent_path() ? request.mapFile.parent_path() : fs::path(".");
  const std::string label = request.mapFile.filename().string();
  LevelLoad::UseExternalMap(
      engine, LevelLoad::ExternalMap{text, folder, label, tiled::FindProjectRoot(request.mapFile, request.root)});
  LevelLoad::SetObserver(engine, &rec);
  std::string why;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  // The loader's Awake reads and spawns the map inside this call. A faulty map is recorded by the
  // loader and ends in status 1; a false result here means the scene itself could not be built,
  // which is status 2.
  bool built = engine.scenes().LoadSceneNow("Game", &why);
  const double sceneSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  LevelLoad::UseExternalMap(engine, std::nullopt);
  // The recorder is destroyed before the engine, so the engine must not keep a pointer to it. The
  // timed frame below also runs without an observer.
  LevelLoad::SetObserver(engine, nullptr);
  if (!built) {
    err << "tilerun: cannot build the level scene: " << why << "\n";
    return 2;
  }
  json j = Report(engine, request, rec, log, built, label);
  if (request.timings) {
    // After the report: the frame moves what the report describes as placed.
    const Clock::time_point frame = Clock::now();
    Runner(engine).Frame(1.0 / 60);
    const double frameSeconds = std::chrono::duration<double>(Clock::now() - frame).count();
    j["timings"] = Timings(rec, sceneSeconds, frameSeconds);
  }
  if (request.json)
    out << j.dump(2) << "\n";
  else
    PrintText(j, label, out);
  return j["ok"].get<bool>() ? 0 : 1;
}

}  // namespace tr::game
