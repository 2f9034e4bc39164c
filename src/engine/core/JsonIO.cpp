// Reading and writing declared field values as JSON, and the object dumps.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Dump.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"

namespace tr {

using json = nlohmann::ordered_json;

namespace {
// Floats printed with the digits a float holds, so 0.1f dumps as 0.1, not 0.10000000149.
double Nice(float f) {
  // JSON has no NaN or infinity, so such a float is written as 0 and stays a number that ReadFloat
  // accepts.
  if (!std::isfinite(f)) return 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
  // Parsing the short text gives the double nearest to it, and that double prints short again.
  // Passing the float's own double to the JSON writer would bring the long tail back.
  return std::strtod(buf, nullptr);
}

// Returns false in every case so a reader can report and leave in one statement; a null error
// means the caller does not want the text.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool ReadFloat(const json& in, float* out) {
  if (!in.is_number()) return false;
  const double d = in.get<double>();
  // The range is tested before the cast because converting a double that does not fit a float is
  // undefined. 1e39, for example, is refused here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(d);
  return true;
}

// Reads a small vector given as an array or as an object with named parts. Entries the input
// leaves out keep what the caller put in out, so the caller sets the defaults first. With minCount
// 2 and maxCount 3, [1, 2] fills out[0] and out[1] and leaves out[2] alone.
bool ReadFloats(const json& in, const char* const* keys, float* out, size_t minCount, size_t maxCount) {
  if (in.is_array()) {
    if (in.size() < minCount || in.size() > maxCount) return false;
    for (size_t i = 0; i < in.size(); ++i)
      if (!ReadFloat(in[i], &out[i])) return false;
    return true;
  }
  if (in.is_object()) {
    // Keys may come in any order, since each is looked up in keys to find its slot. One outside
    // the first maxCount names fails the read, so a Vec2 refuses "z" though it shares the key
    // table with Vec3.
    for (const auto& [key, value] : in.items()) {
      size_t i = 0;
      while (i < maxCount && key != keys[i]) ++i;
      if (i == maxCount || !ReadFloat(value, &out[i])) return false;
    }
    // The loop above only proves that the given keys are known; this one proves that the required
    // ones are there. {"x":1,"z":2} fails for want of "y".
    for (size_t i = 0; i < minCount; ++i)
      if (!in.contains(keys[i])) return false;
    return true;
  }
  return false;
}

// Value of one hex digit in either case, or -1 for another character, which ReadHexColor takes as
// a failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes "#RRGGBB" or "#RRGGBBAA" and writes the colour only when every digit is valid. "#FF8000"
// gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at 1.
bool ReadHexColor(const std::string& s, Color* c) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float ch[4] = {1, 1, 1, 1};
  // Pair i sits at characters 1 + 2i and 2 + 2i. Length 7 gives three rounds and length 9 gives
  // four, so ch is never overrun.
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  *c = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// The one place loading reaches the layer table: the loading engine's (a load runs with
// its engine current).
int LayerNamed(const std::string& name) { return LayerTable::Of(Engine::Current()).NameToLayer(name); }

// "Nothing" names the empty mask, as in the layer table.
bool ReadMaskName(const json& in, std::uint32_t* bits, std::string* error) {
  // Adds the named layer's bit to the bits already gathered, which lets a list be read by repeated
  // calls. The shift uses 1u because layer 31 needs the top bit.
  if (!in.is_string()) return Fail(error, "expected a layer name");
  const std::string name = in.get<std::string>();
  // Success without a bit: a list of "Nothing" and "UI" gives just the bit of "UI".
  if (name == "Nothing") return true;
  const int layer = LayerNamed(name);
  // Unlike LayerTable::GetMask, which passes over unknown names, loading reports them, so a
  // misspelt layer does not quietly vanish from a mask.
  if (layer < 0) return Fail(error, "unknown layer \"" + name + "\"");
  *bits |= 1u << layer;
  return true;
}

// A mask: a layer name, a list of them, or (older files) the bit set as a number.
bool ReadLayerMask(const json& in, std::uint32_t* out, std::string* error) {
  // Gathered in a local so that a failure part way through a list leaves the caller's mask as it
  // was.
  std::uint32_t bits = 0;
  if (in.is_number_integer()) {
    const long long v = in.get<long long>();
    // The number is the mask read as a signed 32-bit int, the form WriteValue gives. All 32 bits
    // are therefore -1, while 4294967295 is out of range.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return Fail(error, "number out of the 32-bit range");
    // Going from int to uint32_t keeps the bit pattern, so -1 becomes 0xFFFFFFFF.
    bits = static_cast<std::uint32_t>(static_cast<int>(v));
  } else if (in.is_string()) {
    if (!ReadMaskName(in, &bits, error)) return false;
  } else if (in.is_array()) {
    for (size_t i = 0; i < in.size(); ++i) {
      std::string why;
      if (!ReadMaskName(in[i], &bits, &why)) return Fail(error, "item " + std::to_string(i) + ": " + why);
    }
  } else {
    return Fail(error, "expected a layer name, a list of layer names or a number");
  }
  *out = bits;
  return true;
}

// Turns the object a reference names into what the field can hold: the object itself for an
// ObjectRef, otherwise the first component the type accepts. Components being destroyed are passed
// over, and with several matches the order of components() decides. Null means that no component
// fits.
Object* FindTarget(const ValueType& type, GameObject& go) {
  if (type.kind == FieldKind::ObjectRef) return &go;
  for (const auto& c : go.components())
    if (!c->IsDestroying() && type.accepts(*c)) return c.get();
  return nullptr;
}

// Fills only the fields present in the JSON; the others keep their values. Fields are read
// straight into dst, so those before a failing one have already changed. Each level puts its own
// place in front of the error, as in: field "a": item 2: expected a number.
bool ReadRecord(const RecordType& record, const json& in, void* dst, const RefResolver& resolve,
                std::string* error) {
  if (!in.is_object()) return Fail(error, "expected an object of fields");
  for (const auto& [key, value] : in.items()) {
    const FieldInfo* f = record.Field(key);
    if (!f) return Fail(error, "no field \"" + key + "\"");
    std::string why;
    if (!ReadField(*f, dst, value, resolve, &why)) return Fail(error, "field \"" + key + "\": " + why);
  }
  return true;
}

json WriteRecord(const RecordType& record, const void* src) {
  json j = json::object();
  // ordered_json keeps insertion order, so the keys come out in the order the fields were
  // declared.
  for (const FieldInfo& f : record.fields) j[f.name] = WriteField(f, src);
  return j;
}
}  // namespace

// Takes a name from the current engine's table or a number. The number need not belong to a named
// layer, but the name must be known.
bool ReadLayer(const json& in, int* layer, std::string* error) {
  if (in.is_string()) {
    const std::string name = in.get<std::string>();
    const int found = LayerNamed(name);
    if (found < 0) return Fail(error, "unknown layer \"" + name + "\"");
    *layer = found;
    return true;
  }
  // The kind is tested first, since get on a value that is not a number would throw. 3.0 is a
  // float to the JSON library and is refused, unlike in an Int field.
  if (!in.is_number_integer() || in.get<long long>() < 0 || in.get<long long>() > 31)
    return Fail(error, "expected a layer name or a whole number 0..31");
  *layer = in.get<int>();
  return true;
}

bool ParseValue(const ValueType& type, const json& in, FieldValue* out, std::string* error) {
  static const char* const kXYZ[] = {"x", "y", "z"};
  static const char* const kRGBA[] = {"r", "g", "b", "a"};
  switch (type.kind) {
    case FieldKind::Bool:
      if (!in.is_boolean()) return Fail(error, "expected true or false");
      out->b = in.get<bool>();
      return true;
    case FieldKind::Int: {
      if (!in.is_number()) return Fail(error, "expected a whole number");
      const double d = in.get<double>();
      if (in.is_number_float() && d != std::floor(d)) return Fail(error, "expected a whole number");
      if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return Fail(error, "number out of the 32-bit range");
      out->i = in.is_number_integer() ? static_cast<int>(in.get<long long>()) : static_cast<int>(d);
      return true;
    }
    case FieldKind::Float:
      if (!ReadFloat(in, &out->f[0])) return Fail(error, "expected a number");
      return true;
    case FieldKind::Double:
      if (!in.is_number()) return Fail(error, "expected a number");
      out->d = in.get<double>();
      return true;
    case FieldKind::String:
      if (!in.is_string()) return Fail(error, "expected a string");
      out->text = in.get<std::string>();
      return true;
    case FieldKind::Vec2:
      if (!ReadFloats(in, kXYZ, out->f, 2, 2)) return Fail(error, "expected [x, y] or {\"x\":..,\"y\":..}");
      return true;
    case FieldKind::Vec3:
      if (!ReadFloats(in, kXYZ, out->f, 2, 3)) return Fail(error, "expected [x, y, z] or {\"x\":..,\"y\":..,\"z\":..}");
      return true;
    case FieldKind::Color: {
      Color c;
      if (in.is_string()) {
        if (!ReadHexColor(in.get<std::string>(), &c)) return Fail(error, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      } else {
        float v[4] = {1, 1, 1, 1};
        if (!ReadFloats(in, kRGBA, v, 3, 4)) return Fail(error, "expected [r, g, b, a] (0..1) or \"#RRGGBB\"");
        c = {v[0], v[1], v[2], v[3]};
      }
      out->f[0] = c.r, out->f[1] = c.g, out->f[2] = c.b, out->f[3] = c.a;
      return true;
    }
    case FieldKind::Enum: {
      if (in.is_string()) {
        const std::string s = in.get<std::string>();
        for (size_t i = 0; i < type.enumNames.size(); ++i) {
          if (type.enumNames[i] == s) {
            out->i = static_cast<int>(i);
            return true;
          }
        }
        std::string names;
        for (const auto& n : type.enumNames) names += (names.empty() ? "" : ", ") + n;
        return Fail(error, "unknown value \"" + s + "\"" + (names.empty() ? "" : " (one of: " + names + ")"));
      }
      if (in.is_number_integer()) {
        const long long v = in.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
          return Fail(error, "number out of the 32-bit range");
        out->i = static_cast<int>(v);
        return true;
      }
      return Fail(error, "expected a name or a whole number");
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
        out->text.clear();  // clears the reference
        return true;
      }
      if (!in.is_string()) return Fail(error, "expected a reference (\"#id\" or a path of names) or null");
      out->text = in.get<std::string>();
      return true;
    case FieldKind::Template:
      if (in.is_null()) {
        out->text.clear();
        return true;
      }
      if (!in.is_string()) return Fail(error, "expected a template name or null");
      out->text = in.get<std::string>();
      return true;
    case FieldKind::LayerMask: {
      std::uint32_t bits = 0;
      if (!ReadLayerMask(in, &bits, error)) return false;
      out->bits = bits;
      return true;
    }
    case FieldKind::Record: break;  // field by field (ReadValue, or the caller's own walk)
  }
  return Fail(error, "unsupported field kind");
}

bool StoreValue(const ValueType& type, const FieldValue& v, void* dst, const RefResolver& resolve, std::string* error) {
  switch (type.kind) {
    case FieldKind::Bool: *static_cast<bool*>(dst) = v.b; return true;
    case FieldKind::Int: *static_cast<int*>(dst) = v.i; return true;
    case FieldKind::Float: *static_cast<float*>(dst) = v.f[0]; return true;
    case FieldKind::Double: *static_cast<double*>(dst) = v.d; return true;
    case FieldKind::String: *static_cast<std::string*>(dst) = v.text; return true;
    case FieldKind::Vec2: *static_cast<Vec2*>(dst) = {v.f[0], v.f[1]}; return true;
    case FieldKind::Vec3: *static_cast<Vec3*>(dst) = {v.f[0], v.f[1], v.f[2]}; return true;
    case FieldKind::Color: *static_cast<Color*>(dst) = {v.f[0], v.f[1], v.f[2], v.f[3]}; return true;
    case FieldKind::Enum: type.setInt(dst, v.i); return true;
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      if (v.text.empty()) {
        type.setRef(dst, nullptr);
        return true;
      }
      GameObject* go = resolve ? resolve(v.text) : nullptr;
      if (!go) return Fail(error, "no object \"" + v.text + "\"");
      Object* target = FindTarget(type, *go);
      if (!target) return Fail(error, "object \"" + v.text + "\" has no component of the field's type");
      type.setRef(dst, target);
      return true;
    }
    case FieldKind::Template: *static_cast<TemplateRef*>(dst) = TemplateRef(v.text); return true;
    case FieldKind::LayerMask: type.setBits(dst, v.bits); return true;
    case FieldKind::Record: break;
  }
  return Fail(error, "unsupported field kind");
}

bool ReadValue(const ValueType& type, const json& in, void* dst, const RefResolver& resolve, std::string* error) {
  if (type.kind == FieldKind::Record) return ReadRecord(*type.record, in, dst, resolve, error);
  FieldValue v;
  return ParseValue(type, in, &v, error) && StoreValue(type, v, dst, resolve, error);
}

bool ReadField(const FieldInfo& field, Component& c, const json& in, const RefResolver& resolve, std::string* error) {
  // The void pointer is made from the Component base, not from the derived class. CopyObject hands
  // RemapField a pointer made the same way, and field.Address must get the same kind from both, as
  // a derived address can differ from its base's.
  return ReadField(field, static_cast<void*>(&c), in, resolve, error);
}

// Finds the member inside owner and reads it as one value or as a list. For a record, owner is the
// record itself, which is how ReadRecord comes back here for nested fields.
bool ReadField(const FieldInfo& field, void* owner, const json& in, const RefResolver& resolve, std::string* error) {
  void* member = field.Address(owner);
  if (!field.isList) return ReadValue(field.type, in, member, resolve, error);
  if (!in.is_array()) return Fail(error, "expected a list");
  // The list takes the length of the JSON array before any item is read, so each item has a place
  // to be written to. [] empties it. Items are read in place, so those before a failing one hold
  // their new values.
  field.list.resize(member, in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    std::string why;
    if (!ReadValue(field.type, in[i], field.list.at(member, i), resolve, &why))
      return Fail(error, "item " + std::to_string(i) + ": " + why);
  }
  return true;
}

// Counterpart of ReadValue: src must point to the type the kind stands for. Vectors and colours
// are always written as arrays and floats go through Nice, so the same value gives the same text.
json WriteValue(const ValueType& type, const void* src) {
  switch (type.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(src);
    case FieldKind::Int: return *static_cast<const int*>(src);
    case FieldKind::Float: return Nice(*static_cast<const float*>(src));
    case FieldKind::Double: {
      const double d = *static_cast<const double*>(src);
      // A double keeps its full precision, without Nice. One that is not finite has no JSON number
      // and becomes null.
      return std::isfinite(d) ? json(d) : json(nullptr);
    }
    case FieldKind::String: return *static_cast<const std::string*>(src);
    case FieldKind::Vec2: {
      const Vec2 v = *static_cast<const Vec2*>(src);
      return json::array({Nice(v.x), Nice(v.y)});
    }
    case FieldKind::Vec3: {
      const Vec3 v = *static_cast<const Vec3*>(src);
      return json::array({Nice(v.x), Nice(v.y), Nice(v.z)});
    }
    case FieldKind::Color: {
      const Color c = *static_cast<const Color*>(src);
      return json::array({Nice(c.r), Nice(c.g), Nice(c.b), Nice(c.a)});
    }
    case FieldKind::Enum: {
      const int v = type.getInt(src);
      // The sign is tested before the cast to size_t, which would turn -1 into a huge index. A
      // value with no name is written as its number.
      if (v >= 0 && static_cast<size_t>(v) < type.enumNames.size()) return type.enumNames[v];
      return v;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      Object* o = type.getRef(src);
      // A reference that holds no object is written as null, the form ReadValue takes to clear
      // one.
      if (!o) return nullptr;
      if (auto* go = dynamic_cast<GameObject*>(o)) return go->Path();
      // A component is written as the path of its game object, without its own type. Reading
      // relies on FindTarget to choose the component again from the field's type.
      if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().Path();
      return nullptr;
    }
    case FieldKind::Template: {
      const auto& t = *static_cast<const TemplateRef*>(src);
      return t.name.empty() ? json(nullptr) : json(t.name);
    }
    // The bit set as a signed number, as dumps always gave it.
    case FieldKind::LayerMask: return static_cast<int>(type.getBits(src));
    case FieldKind::Record: return WriteRecord(*type.record, src);
  }
  return nullptr;
}

json WriteField(const FieldInfo& field, const Component& c) { return WriteField(field, static_cast<const void*>(&c)); }

json WriteField(const FieldInfo& field, const void* owner) {
  const void* member = field.Address(owner);
  if (!field.isList) return WriteValue(field.type, member);
  json arr = json::array();
  const size_t n = field.list.size(member);
  // list.at takes a mutable pointer because ReadField writes through it; here the item is only
  // read, so the const_cast changes nothing.
  for (size_t i = 0; i < n; ++i) arr.push_back(WriteValue(field.type, field.list.at(const_cast<void*>(member), i)));
  return arr;
}

// Gives the shape Builder reads: "type", "enabled" for behaviours only, then one key per declared
// field. A component whose type is not registered still appears, by its TypeName or as
// "(unregistered)", but without fields.
json DumpComponentJson(const Component& c) {
  json j = json::object();
  const ComponentType* type = ComponentRegistry::Instance().Find(c);
  j["type"] = type ? type->name : std::string(c.TypeName()[0] ? c.TypeName() : "(unregistered)");
  if (auto* b = dynamic_cast<const Behaviour*>(&c)) j["enabled"] = b->enabled();
  if (type)
    for (const FieldInfo& f : type->fields) j[f.name] = WriteField(f, c);
  return j;
}

// Dumps an object and, by recursion, all its children, depth first. Position, rotation and scale
// are the local ones, which Builder sets again on loading. "activeInHierarchy" and "worldPosition"
// follow from the parents; they are there for the reader, and Builder skips them.
json DumpObjectJson(const GameObject& go) {
  json j = json::object();
  const Transform& t = go.transform();
  auto vec = [](Vec3 v) { return json::array({Nice(v.x), Nice(v.y), Nice(v.z)}); };
  j["name"] = go.name;
  j["tag"] = go.tag;
  j["layer"] = go.layer();
  j["active"] = go.activeSelf();
  j["activeInHierarchy"] = go.activeInHierarchy();
  j["position"] = vec(t.localPosition());
  j["rotation"] = vec(t.localRotation());
  j["scale"] = vec(t.localScale());
  j["worldPosition"] = vec(t.position());
  json comps = json::array();
  for (const auto& c : go.components()) {
    // The transform's values are already on the object itself, and a component being destroyed is
    // left out as if it were gone.
    if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroying()) continue;
    comps.push_back(DumpComponentJson(*c));
  }
  j["components"] = std::move(comps);
  json kids = json::array();
  for (const Transform* child : t.children()) kids.push_back(DumpObjectJson(child->gameObject()));
  j["children"] = std::move(kids);
  return j;
}

// The array of root objects is the same form that BuildObjects takes.
json DumpSceneJson(const Scene& scene) {
  json arr = json::array();
  for (const GameObject* root : scene.rootObjects()) arr.push_back(DumpObjectJson(*root));
  return arr;
}

// The indent goes to the JSON library: a negative one gives a single line, 2 gives nested lines
// indented by two spaces.
std::string DumpObject(const GameObject& go, int indent) { return DumpObjectJson(go).dump(indent); }
std::string DumpScene(const Scene& scene, int indent) { return DumpSceneJson(scene).dump(indent); }

}  // namespace tr
