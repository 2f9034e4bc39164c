#pragma once
// Templates (assets/templates/<Name>.json), read once and kept. Instantiate (Objects.h)
// builds copies from them.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vec.h"

namespace tr {

class Engine;
class GameObject;
struct TemplateRef;

class TemplateStore {
 public:
  explicit TemplateStore(Engine& engine);
  ~TemplateStore();

  // Builds a copy of the template as a root object of the scene (see tr::Instantiate),
  // placed at position/rotation when given. Null with the reason in `error` (and the log).
  GameObject* Instantiate(const TemplateRef& templ, const Vec3* position, const Vec3* rotation,
                          std::string* error = nullptr);
  bool Exists(const std::string& name);
  // Forgets what was read (tests that rewrite template files).
  void Clear();
  // Adds a template from JSON text instead of a file (tests and tools). Returns false with the reason.
  bool AddFromText(const std::string& name, const std::string& jsonText, std::string* error = nullptr);

 private:
  struct Entry;
  Entry* Get(const std::string& name, std::string* error);
  Engine& engine_;
  std::map<std::string, std::shared_ptr<Entry>> cache_;
};

}  // namespace tr
