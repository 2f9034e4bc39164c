#include "engine/core/ComponentCasts.h"

#include "engine/core/Component.h"

namespace tr {

// Type infos are compared by address: a type seen under two addresses (as can happen
// across shared libraries) only costs a second entry, each answered by a real cast.
ComponentCasts::Entry* ComponentCasts::Slot(const std::type_info* have, const std::type_info* want) {
  const size_t mask = slots_.size() - 1;
  const auto a = reinterpret_cast<std::uintptr_t>(have), b = reinterpret_cast<std::uintptr_t>(want);
  size_t i = static_cast<size_t>(((a >> 3) * 0x9E3779B97F4A7C15ull) ^ (b >> 3)) & mask;
  while (slots_[i].have && (slots_[i].have != have || slots_[i].want != want)) i = (i + 1) & mask;
  return &slots_[i];
}

void ComponentCasts::Grow() {
  std::vector<Entry> old(slots_.empty() ? 64 : slots_.size() * 2);
  old.swap(slots_);  // `old` now holds the entries, slots_ the larger empty table
  for (const Entry& e : old)
    if (e.have) *Slot(e.have, e.want) = e;
}

void* ComponentCasts::As(Component& c, const std::type_info& want, Cast cast) {
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const std::type_info* have = &typeid(c);
  Entry* e = Slot(have, &want);
  if (!e->have) {
    // The wanted part lies at the same place in every object of one exact type.
    void* p = cast(c);
    *e = {have, &want, p ? static_cast<char*>(p) - reinterpret_cast<char*>(&c) : kNotA};
    ++used_;
    return p;
  }
  return e->offset == kNotA ? nullptr : reinterpret_cast<char*>(&c) + e->offset;
}

}  // namespace tr
