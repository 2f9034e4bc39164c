#pragma once
// A named static whose value each engine keeps for itself: the game's registries
// (GameManager::_gotCoin, LevelManager::Instance, ...) are reached by class name from
// anywhere, yet two engines in one process must not share them. Reading or writing one
// goes to the value of the engine that is running (Engine::Current(): the engine whose
// frame, scene load or teardown is under way); Of(engine) names the engine outright.
// Each engine starts from the initial value given here.
//
//   static inline EngineLocal<int> _heart{1};
//   _heart -= 1;  if (_heart <= 0) ...;  int left = _heart;
//   static inline EngineLocal<Ref<LevelManager>> Instance;
//   Instance = this;  if (Instance) Instance->KillPlayer();  Instance.Get();
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineSlot.h"

namespace tr {

template <class T>
class EngineLocal {
 public:
  constexpr EngineLocal() = default;
  constexpr explicit EngineLocal(T initial) : initial_(std::move(initial)) {}
  EngineLocal(const EngineLocal&) = delete;
  EngineLocal& operator=(const EngineLocal&) = delete;

  // This engine's value.
  T& Of(Engine& engine) const {
    std::optional<T>& v = slot_.Of(engine);
    if (!v) v.emplace(initial_);
    return *v;
  }
  // The running engine's value.
  T& value() const { return Of(Engine::Current()); }
  operator T&() const { return value(); }

  template <class U>
  EngineLocal& operator=(U&& v) {
    value() = std::forward<U>(v);
    return *this;
  }
  template <class U>
  bool operator==(const U& other) const {
    return value() == other;
  }

  // Numbers.
  template <class U>
  EngineLocal& operator+=(const U& d) requires std::is_arithmetic_v<T> {
    value() += d;
    return *this;
  }
  template <class U>
  EngineLocal& operator-=(const U& d) requires std::is_arithmetic_v<T> {
    value() -= d;
    return *this;
  }

  // Handles (Ref<T>): the handle's own operations.
  explicit operator bool() const requires(!std::is_arithmetic_v<T>) { return static_cast<bool>(value()); }
  T& operator->() const requires(!std::is_arithmetic_v<T>) { return value(); }
  auto Get() const requires requires(const T& t) { t.Get(); } { return value().Get(); }
  void Reset() const requires requires(T& t) { t.Reset(); } { value().Reset(); }

 private:
  T initial_{};
  EngineSlot<std::optional<T>> slot_;
};

}  // namespace tr
