#pragma once
// Checked handles. A Ref<T> never dangles: once its target is destroyed (at the end of
// the frame of Destroy(), or at once with DestroyImmediate) it reads as null.
//
//   Ref<GameObject> target;           // a field set in the scene
//   if (GameObject* t = target.Get()) { ... }
//   if (target) target->SetActive(false);
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace tr {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) {
    if (o) life_ = o->life_;
  }
  Object* GetObject() const { return life_ ? life_->target : nullptr; }
  explicit operator bool() const { return GetObject() != nullptr; }
  void Reset() { life_.reset(); }
  // Two handles are equal when they point at the same live object (or are both null).
  bool operator==(const RefBase& o) const { return GetObject() == o.GetObject(); }

 protected:
  std::shared_ptr<detail::Life> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  Ref(T& r) : RefBase(&r) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& o) : RefBase(o.Get()) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace tr
