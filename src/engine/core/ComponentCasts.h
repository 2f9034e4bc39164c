#pragma once
// The answers of "is this component a T?" a scene has already asked, by the component's
// exact type and T. Components look one another up by type in thousands of Awake and
// Start steps at a level start; a dynamic_cast walks the class tree comparing type names
// each time, while the answer only depends on the two types.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace tr {

class Component;

class ComponentCasts {
 public:
  using Cast = void* (*)(Component&);
  // `c` as the type `want` (as `cast`, the dynamic_cast to it, gives it), or null.
  void* As(Component& c, const std::type_info& want, Cast cast);

 private:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  struct Entry {
    const std::type_info* have = nullptr;  // exact type of the component; null: a free slot
    const std::type_info* want = nullptr;
    std::ptrdiff_t offset = kNotA;  // from the Component to the wanted part, or kNotA
  };
  Entry* Slot(const std::type_info* have, const std::type_info* want);
  void Grow();
  std::vector<Entry> slots_;
  size_t used_ = 0;
};

}  // namespace tr
