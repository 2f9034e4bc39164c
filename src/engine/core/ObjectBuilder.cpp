// Builds objects from scene and template JSON (format in docs/architecture.md).
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace tr {

using json = nlohmann::ordered_json;

namespace {

// Messages name the place of a fault ("object 0 (\"Coin\") > child 1 (\"Art\"), component 0
// (SpriteRenderer)"); the text is put together only when there is a fault, since a level
// start builds thousands of template copies.
struct ObjectPlace {
  int parent;    // index in the builder's places, -1 for a root
  size_t index;  // among the roots, or among its parent's children
  GameObject* object;
};

struct PendingComponent {
  Component* component;
  const ComponentType* type;
  const json* desc;
  int place;     // of its object
  size_t index;  // in the object's component list
};

class Builder {
 public:
  Builder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

  bool Build(const json& objects, std::vector<GameObject*>* roots, std::string* error) {
    if (!objects.is_array()) return Fail(error, file_ + ": expected a list of objects");
    for (size_t i = 0; i < objects.size(); ++i) {
      GameObject* go = CreateTree(objects[i], nullptr, -1, i, error);
      if (!go) return false;
      roots_.push_back(go);
    }
    for (const PendingComponent& p : pending_)
      if (!FillFields(p, error)) return false;
    if (roots) *roots = roots_;
    return true;
  }

 private:
  static bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
  }

  static bool ReadVec3(const json& j, Vec3* out, std::string* why) {
    static const ValueType kVec3 = [] {
      ValueType v;
      v.kind = FieldKind::Vec3;
      return v;
    }();
    // A vector holds no references, so no resolver is needed.
    return ReadValue(kVec3, j, out, nullptr, why);
  }

  // "FILE: object 0 (\"Root\") > child 1": where an object description starts.
  std::string Where(int parentPlace, size_t index) const {
    if (parentPlace < 0) return file_ + ": object " + std::to_string(index);
    return At(parentPlace) + " > child " + std::to_string(index);
  }
  // The place with the object's name, as messages about the object name it.
  std::string At(int place) const {
    const ObjectPlace& p = places_[static_cast<size_t>(place)];
    return Where(p.parent, p.index) + " (\"" + p.object->name + "\")";
  }
  std::string ComponentAt(const PendingComponent& c) const {
    return At(c.place) + ", component " + std::to_string(c.index) + " (" + (*c.desc)["type"].get<std::string>() + ")";
  }

  GameObject* CreateTree(const json& desc, Transform* parent, int parentPlace, size_t index, std::string* error) {
    if (!desc.is_object()) return Fail(error, Where(parentPlace, index) + ": expected an object"), nullptr;
    std::string name = "GameObject";
    if (auto it = desc.find("name"); it != desc.end()) {
      if (!it->is_string()) return Fail(error, Where(parentPlace, index) + ": \"name\" must be a string"), nullptr;
      name = it->get<std::string>();
    }
    GameObject& go = scene_.CreateObject(name, parent);
    const int place = static_cast<int>(places_.size());
    places_.push_back({parentPlace, index, &go});
    auto at = [&] { return At(place); };
    for (const auto& [key, value] : desc.items()) {
      std::string why;
      if (key == "name" || key == "components" || key == "children" || key == "activeInHierarchy" ||
          key == "worldPosition") {
        continue;
      } else if (key == "id") {
        if (!value.is_string() || value.get<std::string>().empty())
          return Fail(error, at() + ": \"id\" must be a non-empty string"), nullptr;
        if (!ids_.emplace(value.get<std::string>(), &go).second)
          return Fail(error, at() + ": id \"" + value.get<std::string>() + "\" is used twice"), nullptr;
      } else if (key == "tag") {
        if (!value.is_string()) return Fail(error, at() + ": \"tag\" must be a string"), nullptr;
        go.tag = value.get<std::string>();
      } else if (key == "layer") {
        int layer = 0;
        if (!ReadLayer(value, &layer, &why)) return Fail(error, at() + ": \"layer\": " + why), nullptr;
        go.SetLayer(layer);
      } else if (key == "active") {
        if (!value.is_boolean()) return Fail(error, at() + ": \"active\" must be true or false"), nullptr;
        go.SetActive(value.get<bool>());
      } else if (key == "position" || key == "rotation" || key == "scale") {
        Vec3 v;
        if (!ReadVec3(value, &v, &why)) return Fail(error, at() + ": \"" + key + "\": " + why), nullptr;
        if (key == "position") go.transform().SetLocalPosition(v);
        else if (key == "rotation") go.transform().SetLocalRotation(v);
        else go.transform().SetLocalScale(v);
      } else {
        return Fail(error, at() + ": unknown key \"" + key + "\""), nullptr;
      }
    }
    if (auto it = desc.find("components"); it != desc.end()) {
      if (!it->is_array()) return Fail(error, at() + ": \"components\" must be a list"), nullptr;
      for (size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        auto cw = [&] { return at() + ", component " + std::to_string(i); };
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          return Fail(error, cw() + ": expected an object with a \"type\""), nullptr;
        const std::string& typeName = c["type"].get_ref<const std::string&>();
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) return Fail(error, cw() + ": unknown component type \"" + typeName + "\""), nullptr;
        Component* comp = type->add(go);
        pending_.push_back({comp, type, &c, place, i});
      }
    }
    if (auto it = desc.find("children"); it != desc.end()) {
      if (!it->is_array()) return Fail(error, at() + ": \"children\" must be a list"), nullptr;
      for (size_t i = 0; i < it->size(); ++i) {
        if (!CreateTree((*it)[i], &go.transform(), place, i, error)) return nullptr;
      }
    }
    return &go;
  }

  bool FillFields(const PendingComponent& p, std::string* error) {
    RefResolver resolve = [this](const std::string& r) { return ResolveRef(r, ids_, roots_); };
    for (const auto& [key, value] : p.desc->items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        auto* b = dynamic_cast<Behaviour*>(p.component);
        if (!b || !value.is_boolean()) return Fail(error, ComponentAt(p) + ": \"enabled\" must be true or false on a behaviour");
        b->SetEnabled(value.get<bool>());
        continue;
      }
      const FieldInfo* f = p.type->Field(key);
      if (!f) return Fail(error, ComponentAt(p) + ": no field \"" + key + "\"");
      std::string why;
      if (!ReadField(*f, *p.component, value, resolve, &why))
        return Fail(error, ComponentAt(p) + ", field \"" + key + "\": " + why);
    }
    return true;
  }

  Scene& scene_;
  std::string file_;
  std::vector<GameObject*> roots_;
  std::map<std::string, GameObject*> ids_;
  std::vector<PendingComponent> pending_;
  std::vector<ObjectPlace> places_;
};

}  // namespace

GameObject* ResolveRef(const std::string& ref, const std::map<std::string, GameObject*>& ids,
                       const std::vector<GameObject*>& roots) {
  if (!ref.empty() && ref[0] == '#') {
    auto it = ids.find(ref.substr(1));
    return it == ids.end() ? nullptr : it->second;
  }
  const size_t slash = ref.find('/');
  const std::string first = ref.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name != first) continue;
    if (slash == std::string::npos) return root;
    if (Transform* t = root->transform().Find(ref.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

bool BuildObjects(Scene& scene, const json& objects, const std::string& where, std::vector<GameObject*>* roots,
                  std::string* error) {
  // A new Builder for each call keeps ids and roots apart: two calls may use the same id, and a
  // reference does not reach objects of another call.
  Builder b(scene, where);
  return b.Build(objects, roots, error);
}

}  // namespace tr
