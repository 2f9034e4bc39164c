#pragma once
// A template's objects prepared once for copying: component types found, field names
// looked up and values taken from the JSON, so a copy only creates objects and stores
// values. A level start copies templates thousands of times.
//
// A plan is only made of a template that builds without fault; the JSON builder
// (BuildObjects) stays the one that reports faults, so a broken template fails with the
// same reason however it is copied.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vec.h"

namespace tr {

class LayerTable;

class ObjectPlan {
 public:
  // The plan of `objects` (a list of object descriptions), or null when building them
  // would fail.
  static std::unique_ptr<ObjectPlan> Make(const nlohmann::ordered_json& objects);
  ~ObjectPlan();

  // Whether the layer names the plan read still name the same layers (the current engine's).
  bool Fits() const;
  // Builds a copy into the scene's current build, as BuildObjects would: null when a
  // reference finds no target (the caller abandons the build and lets BuildObjects say why).
  GameObject* Build(Scene& scene) const;

  struct Value;
  struct Write;
  struct Component;
  struct Object;

 private:
  ObjectPlan();
  std::vector<Object> objects_;  // depth first, in the order they are created
  size_t componentCount_ = 0;
  bool hasRefs_ = false;
  const LayerTable* layers_ = nullptr;  // the table names were read from, or null when none was
  unsigned layerRevision_ = 0;
};

}  // namespace tr
