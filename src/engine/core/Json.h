#pragma once
// JSON for scene files, templates and dumps. Includes nlohmann-json: for .cpp files only.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace tr {

class Scene;

// Turns a reference written in a file ("#id" or a path of names) into an object.
using RefResolver = std::function<GameObject*(const std::string&)>;

// A value of a declared type taken from JSON, before it is stored: a record's is taken
// field by field. Which member holds it depends on the kind: b (Bool), i (Int, Enum),
// f[0] (Float), f (Vec2, Vec3, Color as r, g, b, a), d (Double), bits (LayerMask), text
// (String, Template and references: "" for none).
struct FieldValue {
  bool b = false;
  int i = 0;
  float f[4] = {0, 0, 0, 0};
  double d = 0;
  std::uint32_t bits = 0;
  std::string text;
};
// Takes a value of any kind but Record from JSON; false with the reason when it does not fit.
bool ParseValue(const ValueType& type, const nlohmann::ordered_json& in, FieldValue* out, std::string* error);
// Stores a taken value into dst. Only a reference can fail (no such object, or no
// component of the field's type on it): false with the reason.
bool StoreValue(const ValueType& type, const FieldValue& v, void* dst, const RefResolver& resolve, std::string* error);
// Reads one value of a declared type into dst. False with a reason when the JSON does not fit.
bool ReadValue(const ValueType& type, const nlohmann::ordered_json& in, void* dst, const RefResolver& resolve,
               std::string* error);
// Reads a whole field (a value or a list) of a component, or of a record at `owner`.
bool ReadField(const FieldInfo& field, Component& c, const nlohmann::ordered_json& in, const RefResolver& resolve,
               std::string* error);
bool ReadField(const FieldInfo& field, void* owner, const nlohmann::ordered_json& in, const RefResolver& resolve,
               std::string* error);
nlohmann::ordered_json WriteValue(const ValueType& type, const void* src);
nlohmann::ordered_json WriteField(const FieldInfo& field, const Component& c);
nlohmann::ordered_json WriteField(const FieldInfo& field, const void* owner);
// An object's layer: a name from the layer table, or its number 0..31.
bool ReadLayer(const nlohmann::ordered_json& in, int* layer, std::string* error);

nlohmann::ordered_json DumpObjectJson(const GameObject& go);
nlohmann::ordered_json DumpSceneJson(const Scene& scene);
nlohmann::ordered_json DumpComponentJson(const Component& c);

// Builds the objects described by `objects` (a JSON array of object descriptions) into
// the scene, inside the scene's current build (BeginBuild/EndBuild are the caller's).
// References are resolved within these objects ("#id", or a path starting at one of them).
// `where` names the file for errors. False with a reason (the caller abandons the build).
bool BuildObjects(Scene& scene, const nlohmann::ordered_json& objects, const std::string& where,
                  std::vector<GameObject*>* roots, std::string* error);
// A reference among built objects: "#id" by their ids, else a path of names from one of the roots.
GameObject* ResolveRef(const std::string& ref, const std::map<std::string, GameObject*>& ids,
                       const std::vector<GameObject*>& roots);

}  // namespace tr
