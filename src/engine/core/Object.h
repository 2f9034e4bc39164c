#pragma once
// Base of everything a checked handle can point at: game objects and components.
// Each object owns a small shared "life" record; handles (Ref<T>) share the record,
// not the object, so a handle to a destroyed object reads as null instead of dangling.
#include <cstdint>
#include <memory>

namespace tr {

class Object;

namespace detail {
struct Life {
  Object* target = nullptr;  // null once the object is gone
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the process run; never reused.
  uint64_t GetInstanceID() const { return id_; }
  // True from Destroy() until the end of the frame, when the object goes away.
  bool IsDestroying() const { return destroying_; }

 private:
  friend class RefBase;
  friend class Scene;
  friend class GameObject;
  std::shared_ptr<detail::Life> life_;
  uint64_t id_;
  bool destroying_ = false;
};

}  // namespace tr
