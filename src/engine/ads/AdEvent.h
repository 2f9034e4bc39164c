#pragma once
// An event of an ad object: handlers subscribe and stay subscribed only while the
// subscription they got back lives. A component keeps its subscriptions as members, so
// its handlers go with it and an event never calls into a component that is gone.
// Events are raised on the main thread only (the provider hands them over first).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tr::ads {

// Keeps one handler subscribed; dropping it (or Reset) unsubscribes.
class AdSubscription {
 public:
  AdSubscription() = default;
  explicit AdSubscription(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}
  void Reset() { handler_.reset(); }
  explicit operator bool() const { return handler_ != nullptr; }

 private:
  std::shared_ptr<void> handler_;
};

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] AdSubscription Subscribe(Handler handler) {
    auto owned = std::make_shared<Handler>(std::move(handler));
    handlers_.push_back(owned);
    return AdSubscription(owned);
  }

  // Calls every live handler in subscription order. Handlers may subscribe or drop
  // subscriptions meanwhile; those added now first hear the next raise.
  void Raise(Args... args) {
    std::vector<std::shared_ptr<Handler>> live;
    live.reserve(handlers_.size());
    for (const auto& w : handlers_) {
      if (auto h = w.lock()) live.push_back(std::move(h));
    }
    std::erase_if(handlers_, [](const std::weak_ptr<Handler>& w) { return w.expired(); });
    for (const auto& h : live) (*h)(args...);
  }

  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& w : handlers_) n += w.expired() ? 0 : 1;
    return n;
  }

 private:
  std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace tr::ads
