#include "engine/core/ObjectPlan.h"

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"

namespace tr {

using json = nlohmann::ordered_json;

// A field's value ready to store: one value, a list's elements, or a record's fields.
struct ObjectPlan::Value {
  FieldValue value;
  std::vector<Value> items;
  std::vector<Write> fields;
};

struct ObjectPlan::Write {
  const FieldInfo* field = nullptr;  // null: the behaviour's enabled flag, in value.value.b
  Value value;
};

struct ObjectPlan::Component {
  const ComponentType* type = nullptr;
  std::vector<Write> writes;  // in file order
};

struct ObjectPlan::Object {
  enum class Step { Tag, Layer, Active, Position, Rotation, Scale };
  struct Set {
    Step step;
    int layer = 0;
    bool active = true;
    Vec3 v{};
  };
  std::string name = "GameObject";
  int parent = -1;  // index in the plan's objects
  std::string id;
  std::string tag;
  std::vector<Set> sets;  // in file order
  std::vector<Component> components;
};

namespace {

using Plan = ObjectPlan;

// Takes what the JSON builder would read, failing where it would fail.
class Maker {
 public:
  std::vector<Plan::Object> objects;
  size_t componentCount = 0;
  bool hasRefs = false;
  bool readLayerNames = false;

  bool Tree(const json& desc, int parent) {
    if (!desc.is_object()) return false;
    Plan::Object o;
    o.parent = parent;
    if (auto it = desc.find("name"); it != desc.end()) {
      if (!it->is_string()) return false;
      o.name = it->get<std::string>();
    }
    using Step = Plan::Object::Step;
    for (const auto& [key, value] : desc.items()) {
      if (key == "name" || key == "components" || key == "children" || key == "activeInHierarchy" ||
          key == "worldPosition") {
        continue;
      } else if (key == "id") {
        if (!value.is_string() || value.get<std::string>().empty() || !ids_.insert(value.get<std::string>()).second)
          return false;
        o.id = value.get<std::string>();
      } else if (key == "tag") {
        if (!value.is_string()) return false;
        o.tag = value.get<std::string>();
        o.sets.push_back({Step::Tag});
      } else if (key == "layer") {
        int layer = 0;
        if (!ReadLayer(value, &layer, nullptr)) return false;
        readLayerNames |= value.is_string();
        o.sets.push_back({Step::Layer, layer});
      } else if (key == "active") {
        if (!value.is_boolean()) return false;
        o.sets.push_back({Step::Active, 0, value.get<bool>()});
      } else if (key == "position" || key == "rotation" || key == "scale") {
        ValueType vec3;
        vec3.kind = FieldKind::Vec3;
        FieldValue v;
        if (!ParseValue(vec3, value, &v, nullptr)) return false;
        const Step step = key == "position" ? Step::Position : key == "rotation" ? Step::Rotation : Step::Scale;
        o.sets.push_back({step, 0, true, {v.f[0], v.f[1], v.f[2]}});
      } else {
        return false;
      }
    }
    if (auto it = desc.find("components"); it != desc.end()) {
      if (!it->is_array()) return false;
      for (const json& c : *it) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return false;
        Plan::Component pc;
        pc.type = ComponentRegistry::Instance().Find(c["type"].get_ref<const std::string&>());
        if (!pc.type || !Fields(pc, c)) return false;
        o.components.push_back(std::move(pc));
      }
    }
    componentCount += o.components.size();
    const int self = static_cast<int>(objects.size());
    objects.push_back(std::move(o));
    if (auto it = desc.find("children"); it != desc.end()) {
      if (!it->is_array()) return false;
      for (const json& child : *it)
        if (!Tree(child, self)) return false;
    }
    return true;
  }

 private:
  bool Fields(Plan::Component& pc, const json& desc) {
    for (const auto& [key, value] : desc.items()) {
      if (key == "type") continue;
      Plan::Write w;
      if (key == "enabled") {
        if (!value.is_boolean()) return false;  // whether the component is a behaviour shows at the copy
        w.value.value.b = value.get<bool>();
      } else {
        w.field = pc.type->Field(key);
        if (!w.field || !TakeField(*w.field, value, &w.value)) return false;
      }
      pc.writes.push_back(std::move(w));
    }
    return true;
  }

  bool TakeField(const FieldInfo& f, const json& in, Plan::Value* out) {
    if (!f.isList) return TakeValue(f.type, in, out);
    if (!in.is_array()) return false;
    out->items.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i)
      if (!TakeValue(f.type, in[i], &out->items[i])) return false;
    return true;
  }

  bool TakeValue(const ValueType& type, const json& in, Plan::Value* out) {
    if (type.kind == FieldKind::Record) {
      if (!in.is_object()) return false;
      for (const auto& [key, value] : in.items()) {
        Plan::Write w;
        w.field = type.record->Field(key);
        if (!w.field || !TakeField(*w.field, value, &w.value)) return false;
        out->fields.push_back(std::move(w));
      }
      return true;
    }
    hasRefs |= type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef;
    readLayerNames |= type.kind == FieldKind::LayerMask && (in.is_string() || in.is_array());
    return ParseValue(type, in, &out->value, nullptr);
  }

  std::set<std::string> ids_;
};

bool StoreField(const Plan::Write& w, void* owner, const RefResolver& resolve);

bool StoreTree(const ValueType& type, const Plan::Value& v, void* dst, const RefResolver& resolve) {
  if (type.kind != FieldKind::Record) return StoreValue(type, v.value, dst, resolve, nullptr);
  for (const Plan::Write& w : v.fields)
    if (!StoreField(w, dst, resolve)) return false;
  return true;
}

bool StoreField(const Plan::Write& w, void* owner, const RefResolver& resolve) {
  const FieldInfo& f = *w.field;
  void* member = f.Address(owner);
  if (!f.isList) return StoreTree(f.type, w.value, member, resolve);
  f.list.resize(member, w.value.items.size());
  for (size_t i = 0; i < w.value.items.size(); ++i)
    if (!StoreTree(f.type, w.value.items[i], f.list.at(member, i), resolve)) return false;
  return true;
}

}  // namespace

ObjectPlan::ObjectPlan() = default;
ObjectPlan::~ObjectPlan() = default;

std::unique_ptr<ObjectPlan> ObjectPlan::Make(const json& objects) {
  if (!objects.is_array() || objects.empty()) return nullptr;
  Maker m;
  for (const json& desc : objects)
    if (!m.Tree(desc, -1)) return nullptr;
  std::unique_ptr<ObjectPlan> plan(new ObjectPlan);
  plan->objects_ = std::move(m.objects);
  plan->componentCount_ = m.componentCount;
  plan->hasRefs_ = m.hasRefs;
  if (m.readLayerNames) {
    plan->layers_ = &LayerTable::Of(Engine::Current());  // the table ReadLayer and the masks read
    plan->layerRevision_ = plan->layers_->revision();
  }
  return plan;
}

bool ObjectPlan::Fits() const {
  if (!layers_) return true;
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return false;
  const LayerTable& table = LayerTable::Of(*engine);
  return &table == layers_ && table.revision() == layerRevision_;
}

GameObject* ObjectPlan::Build(Scene& scene) const {
  std::vector<GameObject*> made;
  made.reserve(objects_.size());
  std::vector<tr::Component*> components;
  components.reserve(componentCount_);
  using Step = Object::Step;
  for (const Object& o : objects_) {
    GameObject& go = scene.CreateObject(o.name, o.parent < 0 ? nullptr : &made[o.parent]->transform());
    made.push_back(&go);
    for (const Object::Set& s : o.sets) {
      switch (s.step) {
        case Step::Tag: go.tag = o.tag; break;
        case Step::Layer: go.SetLayer(s.layer); break;
        case Step::Active: go.SetActive(s.active); break;
        case Step::Position: go.transform().SetLocalPosition(s.v); break;
        case Step::Rotation: go.transform().SetLocalRotation(s.v); break;
        case Step::Scale: go.transform().SetLocalScale(s.v); break;
      }
    }
    for (const Component& c : o.components) components.push_back(c.type->add(go));
  }
  // References are looked up as the JSON builder looks them up, among this copy's objects.
  std::map<std::string, GameObject*> ids;
  std::vector<GameObject*> roots;
  RefResolver resolve;
  if (hasRefs_) {
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (!objects_[i].id.empty()) ids.emplace(objects_[i].id, made[i]);
      if (objects_[i].parent < 0) roots.push_back(made[i]);
    }
    resolve = [&](const std::string& r) { return ResolveRef(r, ids, roots); };
  }
  size_t k = 0;
  for (const Object& o : objects_) {
    for (const Component& c : o.components) {
      tr::Component* component = components[k++];
      for (const Write& w : c.writes) {
        if (!w.field) {
          Behaviour* b = component->AsBehaviour();
          if (!b) return nullptr;
          b->SetEnabled(w.value.value.b);
        } else if (!StoreField(w, static_cast<void*>(component), resolve)) {
          return nullptr;
        }
      }
    }
  }
  return made.front();
}

}  // namespace tr
