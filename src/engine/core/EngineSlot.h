#pragma once
// Per-engine state of a part the engine does not know: the input layer's installed input,
// the physics layer names, the kit's level hooks, the game's registries. The owning part
// declares one slot object (at namespace scope or as a static member) and reaches its
// value in an engine with Of(engine):
//
//   const EngineSlot<HooksState> hooksSlot;        // in the owner's .cpp
//   HooksState& state = hooksSlot.Of(engine);
//
// The value is value-initialised on first use, belongs to that engine and goes with it
// (after the engine's scene, so component destructors may still reach it). Two engines
// never share a value. The slot object is only the key: it holds no state of its own.
#include <memory>

namespace tr {

class Engine;

namespace detail {
struct EngineSlotValue {
  virtual ~EngineSlotValue() = default;
};
using MakeEngineSlotValue = std::unique_ptr<EngineSlotValue> (*)();
// The value stored under `key` in `engine`, made with `make` when it has none (Engine.cpp).
EngineSlotValue& EngineSlotOf(Engine& engine, const void* key, MakeEngineSlotValue make);
}  // namespace detail

template <class T>
class EngineSlot {
 public:
  constexpr EngineSlot() = default;
  EngineSlot(const EngineSlot&) = delete;
  EngineSlot& operator=(const EngineSlot&) = delete;

  T& Of(Engine& engine) const {
    return static_cast<Value&>(detail::EngineSlotOf(engine, this, &Make)).value;
  }

 private:
  struct Value final : detail::EngineSlotValue {
    T value{};
  };
  static std::unique_ptr<detail::EngineSlotValue> Make() { return std::make_unique<Value>(); }
};

}  // namespace tr
