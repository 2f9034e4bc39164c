#include "engine/core/TemplateStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPlan.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"

namespace tr {

struct TemplateStore::Entry {
  nlohmann::ordered_json objects;  // a list of one object: the template's root
  // The copy plan, made at the first copy and again when the layer names it read change;
  // null for a template that does not build (the JSON builder tells why each time).
  std::unique_ptr<ObjectPlan> plan;
  bool planned = false;
};

TemplateStore::TemplateStore(Engine& engine) : engine_(engine) {}
TemplateStore::~TemplateStore() = default;

void TemplateStore::Clear() { cache_.clear(); }

static bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Wraps the template's single object in a list, the form BuildObjects is given for scenes too. On
// failure `out` is left untouched.
static bool ParseTemplate(const std::string& name, const std::string& text, nlohmann::ordered_json* out, std::string* error) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) return Fail(error, "template \"" + name + "\": not valid JSON");
  if (!j.is_object()) return Fail(error, "template \"" + name + "\": expected one object at the top");
  *out = nlohmann::ordered_json::array({std::move(j)});
  return true;
}

bool TemplateStore::AddFromText(const std::string& name, const std::string& jsonText, std::string* error) {
  auto e = std::make_shared<Entry>();
  if (!ParseTemplate(name, jsonText, &e->objects, error)) return false;
  // Reached only after a successful parse, so bad text leaves an earlier template of that name in
  // place.
  cache_[name] = std::move(e);
  return true;
}

TemplateStore::Entry* TemplateStore::Get(const std::string& name, std::string* error) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  if (!Resources::IsSafeRelativePath(name)) {
    Fail(error, "template name \"" + name + "\" is not allowed (names stay inside assets/templates)");
    return nullptr;
  }
  auto text = engine_.resources().ReadFile("templates/" + name + ".json");
  if (!text) {
    Fail(error, "no template \"" + name + "\" (assets/templates/" + name + ".json)");
    return nullptr;
  }
  auto e = std::make_shared<Entry>();
  if (!ParseTemplate(name, *text, &e->objects, error)) return nullptr;
  return (cache_[name] = std::move(e)).get();
}

bool TemplateStore::Exists(const std::string& name) {
  std::string ignored;
  // This reads and caches the template, so one with malformed JSON counts as not existing.
  return Get(name, &ignored) != nullptr;
}

GameObject* TemplateStore::Instantiate(const TemplateRef& templ, const Vec3* position, const Vec3* rotation,
                                       std::string* error) {
  std::string why;
  if (templ.name.empty()) {
    why = "no template given";
  } else if (Entry* e = Get(templ.name, &why)) {
    Scene& scene = engine_.scene();
    if (!e->planned || (e->plan && !e->plan->Fits())) {
      e->plan = ObjectPlan::Make(e->objects);
      e->planned = true;
    }
    scene.BeginBuild();
    if (e->plan) {
      if (GameObject* root = e->plan->Build(scene)) {
        if (position) root->transform().SetLocalPosition(*position);
        if (rotation) root->transform().SetLocalRotation(*rotation);
        scene.EndBuild();
        return root;
      }
      scene.AbandonBuild();  // a reference without a target: built again below, to tell why
      scene.BeginBuild();
    }
    std::vector<GameObject*> roots;
    if (BuildObjects(scene, e->objects, "template \"" + templ.name + "\"", &roots, &why)) {
      GameObject* root = roots.front();
      if (position) root->transform().SetLocalPosition(*position);
      if (rotation) root->transform().SetLocalRotation(*rotation);
      scene.EndBuild();
      return root;
    }
    scene.AbandonBuild();
  }
  Log::Error("cannot instantiate: " + why);
  if (error) *error = why;
  return nullptr;
}

}  // namespace tr
