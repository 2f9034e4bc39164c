/*
 * Reads scene files and swaps the running scene for a new one. LoadScene and finished background
 * loads only record a request in the shared Impl; ApplyPendingSwitch carries it out later, while
 * LoadSceneNow goes around the queue. Both routes end in SwitchTo, which builds the new objects
 * before the old ones go, so a failed build leaves the current scene running. The build list, read
 * on first use, maps indices to names and back.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"

namespace tr {

using json = nlohmann::ordered_json;

// There is one slot for a switch, so a later request overwrites an earlier one, while background
// loads wait side by side in `loading`. A null pendingParsed means the file is still to be read.
struct SceneManager::Impl {
  bool buildListRead = false;
  std::vector<std::string> buildList;
  // A switch requested this frame, applied at its end.
  bool pending = false;
  std::string pendingName;
  std::shared_ptr<json> pendingParsed;     // already read by a background load
  std::shared_ptr<AsyncOperation> pendingOp;
  std::vector<std::shared_ptr<AsyncOperation>> loading;
};

SceneManager::SceneManager(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(engine) {}
SceneManager::~SceneManager() = default;

static bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Returns the parsed file, or null with the reason in `error`. The name is checked before it
// becomes part of a path. Only the outer shape is checked here, an object whose sole key is
// "objects"; the contents of that list are left to BuildObjects.
static std::shared_ptr<json> ReadSceneFile(Engine& engine, const std::string& name, std::string* error) {
  if (name.empty() || !Resources::IsSafeRelativePath(name)) {
    Fail(error, "scene name \"" + name + "\" is not allowed (scene names stay inside assets/scenes)");
    return nullptr;
  }
  auto text = engine.resources().ReadFile("scenes/" + name + ".json");
  if (!text) {
    Fail(error, "no scene \"" + name + "\" (assets/scenes/" + name + ".json)");
    return nullptr;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches.
  auto j = std::make_shared<json>(json::parse(*text, nullptr, false));
  if (j->is_discarded()) {
    Fail(error, "scene \"" + name + "\": not valid JSON");
    return nullptr;
  }
  if (!j->is_object() || !j->contains("objects")) {
    Fail(error, "scene \"" + name + "\": expected an object with an \"objects\" list");
    return nullptr;
  }
  for (const auto& [key, value] : j->items()) {
    if (key != "objects") {
      Fail(error, "scene \"" + name + "\": unknown key \"" + key + "\"");
      return nullptr;
    }
  }
  return j;
}

// Lets a load request refuse a missing scene at once, without parsing. A malformed file passes
// here and fails only when it is read. The error_code overload makes a filesystem error count as
// "no such file" instead of throwing.
static bool SceneFileExists(Engine& engine, const std::string& name) {
  if (name.empty() || !Resources::IsSafeRelativePath(name)) return false;
  auto p = engine.resources().Resolve("scenes/" + name + ".json");
  std::error_code ec;
  return p && std::filesystem::is_regular_file(*p, ec);
}

// Builds the parsed scene; the old objects go only once the new ones are built.
static bool SwitchTo(Engine& engine, const std::string& name, int buildIndex, const json& file, std::string* error) {
  // The new scene's creation steps run in this engine, also when called outside a frame.
  Engine::CurrentScope current(engine);
  Scene& scene = engine.scene();
  scene.BeginBuild();
  std::string why;
  if (!BuildObjects(scene, file["objects"], "scene \"" + name + "\"", nullptr, &why)) {
    scene.AbandonBuild();
    return Fail(error, why);
  }
  // From here on no step reports failure. The order matters: systems hear OnSceneUnloaded before
  // EndBuild, so they can reset before the creation steps run, and OnSceneLoaded only after it.
  scene.UnloadObjects();
  // What the old scene wrote reaches disk now, off the main thread, rather than
  // waiting for the store's own timer: a scene change is a natural save point.
  engine.prefs().FlushAsync();
  for (size_t i = 0; i < scene.systems().size(); ++i) scene.systems()[i]->OnSceneUnloaded();
  scene.SetLoaded(name, buildIndex);
  scene.EndBuild();
  for (size_t i = 0; i < scene.systems().size(); ++i) scene.systems()[i]->OnSceneLoaded();
  return true;
}

bool SceneManager::LoadSceneNow(const std::string& name, std::string* error) {
  std::string why;
  auto file = ReadSceneFile(engine_, name, &why);
  if (!file || !SwitchTo(engine_, name, BuildIndexOf(name), *file, &why)) {
    Log::Error("cannot load scene: " + why);
    return Fail(error, why);
  }
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!SceneFileExists(engine_, name)) {
    Log::Error("cannot load scene \"" + name + "\": no such scene in assets/scenes");
    return false;
  }
  impl_->pending = true;
  impl_->pendingName = name;
  // Drops a file kept by an earlier background load; otherwise ApplyPendingSwitch would build that
  // scene's objects under this name.
  impl_->pendingParsed.reset();
  impl_->pendingOp.reset();
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const std::string name = SceneNameAt(buildIndex);
  if (name.empty()) {
    Log::Error("cannot load scene at build index " + std::to_string(buildIndex) + ": the build list has " +
               std::to_string(sceneCountInBuildSettings()) + " scenes");
    return false;
  }
  return LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!SceneFileExists(engine_, name)) {
    Log::Error("cannot load scene \"" + name + "\": no such scene in assets/scenes");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  op->buildIndex_ = BuildIndexOf(name);
  impl_->loading.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  const std::string name = SceneNameAt(buildIndex);
  if (name.empty()) {
    Log::Error("cannot load scene at build index " + std::to_string(buildIndex) + ": out of the build list");
    return nullptr;
  }
  return LoadSceneAsync(name);
}

// Moves each load one stage per call. With activation allowed, the first call reads the file
// (progress 0.5) and the second sets 0.9 and queues the switch; without it, the load waits at
// stage 2 and the flag is tested again on each call.
void SceneManager::AdvanceAsync() {
  auto& loading = impl_->loading;
  for (size_t i = 0; i < loading.size();) {
    auto op = loading[i];
    if (op->stage_ == 0) {  // first frame: read and check the file
      std::string why;
      auto parsed = ReadSceneFile(engine_, op->sceneName_, &why);
      if (!parsed) {
        Log::Error("cannot load scene: " + why);
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 1;
        // Erasing shifts the next load into slot i, so the loop continues without advancing.
        loading.erase(loading.begin() + static_cast<long>(i));
        continue;
      }
      op->parsed_ = parsed;
      op->progress_ = 0.5f;
      op->stage_ = 1;
    } else if (op->stage_ == 1) {  // second frame: ready
      op->progress_ = 0.9f;
      op->stage_ = 2;
    }
    if (op->stage_ == 2 && op->allowSceneActivation) {
      impl_->pending = true;
      impl_->pendingName = op->sceneName_;
      // parsed_ is a shared_ptr<void>, which keeps JSON types out of the header. Its value came
      // from ReadSceneFile, so the cast back is valid.
      impl_->pendingParsed = std::static_pointer_cast<json>(op->parsed_);
      impl_->pendingOp = op;
      loading.erase(loading.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

bool SceneManager::hasPendingSwitch() const { return impl_->pending; }

bool SceneManager::ApplyPendingSwitch() {
  if (!impl_->pending) return false;
  // The request is cleared and its parts taken out before switching, so a LoadScene called by a
  // creation step during SwitchTo is kept as a new request.
  impl_->pending = false;
  const std::string name = impl_->pendingName;
  auto parsed = std::move(impl_->pendingParsed);
  auto op = std::move(impl_->pendingOp);
  std::string why;
  if (!parsed) parsed = ReadSceneFile(engine_, name, &why);
  const bool ok = parsed && SwitchTo(engine_, name, BuildIndexOf(name), *parsed, &why);
  if (!ok) Log::Error("cannot load scene: " + why);
  if (op) {
    op->done_ = true;
    op->failed_ = !ok;
    op->progress_ = 1;
    op->parsed_.reset();
  }
  return ok;
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
  if (go.transform().parent()) go.transform().SetParent(nullptr, true);
  go.persistent_ = true;
}

void SceneManager::DestroyAllActiveObjects() {
  Scene& scene = engine_.scene();
  // A copy, so the loop does not depend on the scene's own list staying unchanged during Destroy.
  std::vector<GameObject*> roots = scene.rootObjects();
  for (GameObject* r : roots)
    if (r->activeInHierarchy() && !r->isPersistent()) scene.Destroy(*r);
}

const std::string& SceneManager::activeSceneName() const { return engine_.scene().name(); }
int SceneManager::activeSceneBuildIndex() const { return engine_.scene().buildIndex(); }

static void ReadBuildList(Engine& engine, std::vector<std::string>& out) {
  auto text = engine.resources().ReadFile("scenes/build.json");
  if (!text) {
    Log::Warning("no scene build list (assets/scenes/build.json): build indices are unavailable");
    return;
  }
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    Log::Error("assets/scenes/build.json: expected {\"scenes\": [names...]}; build indices are unavailable");
    return;
  }
  for (const auto& s : j["scenes"]) {
    if (!s.is_string()) {
      Log::Error("assets/scenes/build.json: every scene must be a name; build indices are unavailable");
      // One bad entry empties the whole list; leaving out just that entry would shift the index of
      // every scene after it.
      out.clear();
      return;
    }
    out.push_back(s.get<std::string>());
  }
}

int SceneManager::sceneCountInBuildSettings() {
  if (!impl_->buildListRead) {
    // Set before reading, so a missing or malformed file is reported once and not read again on
    // each call; the count then stays 0.
    impl_->buildListRead = true;
    ReadBuildList(engine_, impl_->buildList);
  }
  return static_cast<int>(impl_->buildList.size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return "";
  return impl_->buildList[static_cast<size_t>(buildIndex)];
}

int SceneManager::BuildIndexOf(const std::string& name) {
  // Called for its side effect of reading the list on first use. A name listed twice gives its
  // first index.
  sceneCountInBuildSettings();
  for (size_t i = 0; i < impl_->buildList.size(); ++i)
    if (impl_->buildList[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace tr
