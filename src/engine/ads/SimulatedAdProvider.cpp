/*
 * Plays out the life of an ad: a load or a show hands a closure to the executor, which posts it to
 * the queue, and Pump runs it on the main thread. Banners and interstitials share one Core with
 * the provider and may outlive it, while the rewarded video only borrows it. Closures hold their
 * ad object weakly, so a pending event does not keep it alive, and a generation number lets a
 * newer load silence an older one. Pump advances the executor before it drains the queue, so on a
 * manual clock an event that falls due is raised in that same call.
 */
#include "engine/ads/SimulatedAdProvider.h"

#include <atomic>

#include "engine/ads/AdCard.h"
#include "engine/ads/AdUI.h"
#include "engine/ads/MainThreadQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace tr::ads {

// State shared by the provider and its ad objects. It can outlive the provider; a null executor
// then marks the provider as gone.
struct SimulatedAdProvider::Core {
  SimulatedAdConfig config;
  MainThreadQueue queue;
  // Declared after the queue, so it is stopped (its thread joined) before the queue goes.
  std::unique_ptr<AdExecutor> executor;
  std::string appId;
  // The card opened last, whether by an interstitial or by the rewarded video; ShownCard reads it.
  Ref<AdCard> card;
  int loads = 0;

  // The provider's own thread does the work and reports back; what it reports runs on
  // the main thread at the next Pump.
  void Report(double delay, std::function<void()> onMainThread) {
    if (!executor) return;  // the provider has gone: nothing reports any more
    // The executor's task only posts, so no handler runs on its thread. Capturing `this` holds
    // because the provider destroys the executor while Core is still alive.
    executor->Schedule(delay, [this, work = std::move(onMainThread)]() mutable { queue.Post(std::move(work)); });
  }

  // Outcome of a load, decided when it is asked for.
  struct Fill {
    bool ok;
    std::string message;
  };
  // The configured failure wins over the check of the unit id. Each call counts as a load, failed
  // ones included; loads that an ad object turns away earlier never get here.
  Fill NextFill(const std::string& adUnitId) {
    ++loads;
    if (!config.failMessage.empty()) return {false, config.failMessage};
    if (adUnitId.empty()) return {false, "no ad unit id"};
    return {true, {}};
  }

  // Null when no engine is current; the ad objects then go on without drawing anything.
  static Scene* CurrentScene() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->scene() : nullptr;
  }
};

namespace {

// Serials start at 1, so a reward that still carries 0 has not been through here.
uint64_t NextRewardSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

using Core = SimulatedAdProvider::Core;

// Its closures need weak_from_this, so a banner has to be owned by a shared_ptr, as CreateBanner
// makes it.
class SimBanner : public BannerView, public std::enable_shared_from_this<SimBanner> {
 public:
  SimBanner(std::shared_ptr<Core> core, std::string unit, AdSize size, AdPosition position)
      : core_(std::move(core)), unit_(std::move(unit)), size_(size), position_(position) {}
  ~SimBanner() override { RemoveStrip(); }

  void LoadAd(const AdRequest&) override {
    if (destroyed_) return;
    // Of two loads in a row the first holds 1 and the second 2. When the first reports,
    // generation_ is already 2, so it is dropped and only the second raises an event.
    const uint64_t gen = ++generation_;
    Core::Fill fill = core_->NextFill(unit_);
    std::weak_ptr<SimBanner> weak = weak_from_this();
    core_->Report(core_->config.fillDelaySeconds, [weak, gen, fill] {
      // The locked pointer also keeps the banner alive while its handlers run, even if one of them
      // drops the last outside reference.
      auto self = weak.lock();
      if (!self || self->destroyed_ || self->generation_ != gen) return;
      if (!fill.ok) {
        // loaded_ is left alone, so an earlier fill stays usable when a later load fails.
        self->OnAdFailedToLoad.Raise(fill.message);
        return;
      }
      self->loaded_ = true;
      // The strip goes up before the event, so a handler that calls Hide finds it and takes it
      // down.
      if (self->wantShown_) self->ShowStrip();
      self->OnAdLoaded.Raise();
    });
  }
  void Show() override {
    if (destroyed_) return;
    // Remembered even before a fill, so the load's report can put the strip up later.
    wantShown_ = true;
    if (loaded_) ShowStrip();
  }
  void Hide() override {
    wantShown_ = false;
    RemoveStrip();
  }
  void Destroy() override {
    // Final: LoadAd and Show return early from now on, and a load still under way reports nothing.
    destroyed_ = true;
    loaded_ = false;
    RemoveStrip();
  }

 private:
  void ShowStrip() {
    // A second Show or a reload keeps the strip that is already up instead of stacking another.
    if (strip_) return;
    Scene* scene = Core::CurrentScene();
    if (!scene) return;
    GameObject& root = scene->CreateObject("AdBanner");
    root.AddComponent<ui::Canvas>().sortingOrder = 900;
    // Anchors and pivot share one value, so the strip's own edge meets the screen's. For Top all
    // are {0.5, 1}: the strip hangs centred from the upper edge; for Bottom y is 0 and it stands
    // on the lower one.
    const bool top = position_ == AdPosition::Top;
    GameObject& bar = detail::Widget(*scene, "Strip", &root.transform(), {0.5f, top ? 1.f : 0.f},
                                     {0.5f, top ? 1.f : 0.f}, {0.5f, top ? 1.f : 0.f}, {},
                                     {static_cast<float>(size_.width), static_cast<float>(size_.height)});
    detail::AddImage(bar, "", Color{0.1f, 0.16f, 0.3f, 0.95f});
    GameObject& label = detail::Widget(*scene, "Label", &bar.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    detail::AddText(label, "Advertisement", 22, Color{0.92f, 0.94f, 1, 1});
    std::weak_ptr<SimBanner> weak = weak_from_this();
    // The button holds the banner weakly, so the strip does not keep its owner alive. The click is
    // reported like any other event, and the banner is looked up again then because it may have
    // gone meanwhile.
    bar.AddComponent<ui::Button>().AddListener([weak] {
      auto self = weak.lock();
      if (!self) return;
      self->core_->Report(0, [weak] {
        if (auto s = weak.lock()) {
          s->OnAdOpening.Raise();
          s->OnAdLeavingApplication.Raise();
        }
      });
    });
    strip_ = root;
  }
  // Hide, Destroy and the destructor all come here, so there may be no strip. Clearing the
  // reference lets a later ShowStrip build a new one.
  void RemoveStrip() {
    if (GameObject* s = strip_.Get()) s->scene().Destroy(*s);
    strip_ = nullptr;
  }

  std::shared_ptr<Core> core_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  uint64_t generation_ = 0;
  bool loaded_ = false;
  bool wantShown_ = false;
  bool destroyed_ = false;
  Ref<GameObject> strip_;
};

class SimInterstitial : public InterstitialAd, public std::enable_shared_from_this<SimInterstitial> {
 public:
  SimInterstitial(std::shared_ptr<Core> core, std::string unit) : core_(std::move(core)), unit_(std::move(unit)) {}
  ~SimInterstitial() override { RemoveCard(); }

  void LoadAd(const AdRequest&) override {
    // An interstitial that has been shown cannot be filled again: the call is ignored and raises
    // no event, so a new ad needs a new object.
    if (destroyed_ || shown_) return;
    const uint64_t gen = ++generation_;
    Core::Fill fill = core_->NextFill(unit_);
    std::weak_ptr<SimInterstitial> weak = weak_from_this();
    core_->Report(core_->config.fillDelaySeconds, [weak, gen, fill] {
      auto self = weak.lock();
      if (!self || self->destroyed_ || self->generation_ != gen) return;
      if (!fill.ok) {
        self->OnAdFailedToLoad.Raise(fill.message);
        return;
      }
      self->loaded_ = true;
      self->OnAdLoaded.Raise();
    });
  }
  bool IsLoaded() const override { return loaded_ && !shown_ && !destroyed_; }
  void Show() override {
    if (!IsLoaded()) return;
    // Set before anything is reported, so a second Show is refused at once, without waiting for
    // Pump.
    shown_ = true;
    std::weak_ptr<SimInterstitial> weak = weak_from_this();
    // Makes a closure that raises the given event if the object still exists and is not destroyed
    // when Pump runs it. Events queued before Destroy are dropped that way.
    auto raise = [weak](AdEvent<> SimInterstitial::*event) {
      return [weak, event] {
        if (auto s = weak.lock(); s && !s->destroyed_) (s.get()->*event).Raise();
      };
    };
    core_->Report(0, raise(&SimInterstitial::OnAdOpening));
    Scene* scene = Core::CurrentScene();
    if (!scene) {
      // Without a scene the ad closes right after opening, so a game waiting for OnAdClosed still
      // goes on. Both have no delay, and the executors keep such tasks in the order scheduled.
      core_->Report(0, raise(&SimInterstitial::OnAdClosed));
      return;
    }
    AdCard::Callbacks cb;
    // The card's callbacks share ownership of Core, so they still have one to call after the
    // provider is gone; Report then does nothing.
    cb.closed = [core = core_, raise] { core->Report(0, raise(&SimInterstitial::OnAdClosed)); };
    cb.clicked = [core = core_, raise] { core->Report(0, raise(&SimInterstitial::OnAdLeavingApplication)); };
    AdCard& card = AdCard::Open(*scene, AdCard::Kind::Interstitial, unit_, core_->config.closableAfterSeconds,
                                core_->config.videoSeconds, std::move(cb));
    // Kept twice: here so that this object can remove its own card, and in Core for ShownCard.
    card_ = card;
    core_->card = card;
  }
  void Destroy() override {
    destroyed_ = true;
    loaded_ = false;
    RemoveCard();
  }

 private:
  void RemoveCard() {
    if (AdCard* c = card_.Get()) c->Remove();
    card_ = nullptr;
  }
  std::shared_ptr<Core> core_;
  std::string unit_;
  uint64_t generation_ = 0;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  Ref<AdCard> card_;
};

class SimRewardedVideo : public RewardBasedVideoAd, public std::enable_shared_from_this<SimRewardedVideo> {
 public:
  explicit SimRewardedVideo(Core& core) : core_(core) {}

  void LoadAd(const AdRequest&, const std::string& adUnitId) override {
    if (showing_) return;  // the video on screen finishes first
    const uint64_t gen = ++generation_;
    // Unlike the other two ad kinds, a new load gives up the earlier fill at once, so IsLoaded is
    // false until the new one arrives.
    loaded_ = false;
    unit_ = adUnitId;
    Core::Fill fill = core_.NextFill(adUnitId);
    std::weak_ptr<SimRewardedVideo> weak = weak_from_this();
    core_.Report(core_.config.fillDelaySeconds, [weak, gen, fill] {
      auto self = weak.lock();
      if (!self || self->generation_ != gen) return;
      if (!fill.ok) {
        self->OnAdFailedToLoad.Raise(fill.message);
        return;
      }
      self->loaded_ = true;
      self->OnAdLoaded.Raise();
    });
  }
  bool IsLoaded() const override { return loaded_ && !showing_; }
  void Show() override {
    if (!IsLoaded()) return;
    // A fill is used up by one showing; the next needs another LoadAd.
    loaded_ = false;
    showing_ = true;
    std::weak_ptr<SimRewardedVideo> weak = weak_from_this();
    auto raise = [weak](AdEvent<> SimRewardedVideo::*event) {
      return [weak, event] {
        if (auto s = weak.lock()) (s.get()->*event).Raise();
      };
    };
    // Opening and started are scheduled before the card exists, so they come ahead of the reward
    // and the close.
    core_.Report(0, raise(&SimRewardedVideo::OnAdOpening));
    core_.Report(0, raise(&SimRewardedVideo::OnAdStarted));
    AdCard::Callbacks cb;
    Core* core = &core_;
    Reward reward{core_.config.rewardType, core_.config.rewardAmount, 0};
    cb.completed = [core, weak, reward] {
      core->Report(0, [weak, reward] {
        if (auto s = weak.lock()) {
          // The captured reward is const inside the closure, so a copy takes the serial. It is
          // drawn when the event is raised, once per reward.
          Reward r = reward;
          r.serial = NextRewardSerial();
          s->OnAdRewarded.Raise(r);
        }
      });
    };
    cb.closed = [core, weak, raise] {
      // Cleared as soon as the card closes, not in Pump, so LoadAd is accepted again even before
      // OnAdClosed is raised.
      if (auto s = weak.lock()) s->showing_ = false;
      core->Report(0, raise(&SimRewardedVideo::OnAdClosed));
    };
    cb.clicked = [core, raise] { core->Report(0, raise(&SimRewardedVideo::OnAdLeavingApplication)); };
    Scene* scene = Core::CurrentScene();
    if (!scene) {
      // Nowhere to play it: it closes unwatched.
      cb.closed();
      return;
    }
    core_.card = AdCard::Open(*scene, AdCard::Kind::RewardedVideo, unit_, 0, core_.config.videoSeconds, std::move(cb));
  }

 private:
  Core& core_;  // the provider's core owns this object
  std::string unit_;
  uint64_t generation_ = 0;
  bool loaded_ = false;
  bool showing_ = false;
};

}  // namespace

SimulatedAdProvider::SimulatedAdProvider(SimulatedAdConfig config, std::unique_ptr<AdExecutor> executor)
    : core_(std::make_shared<Core>()) {
  core_->config = std::move(config);
  core_->executor = std::move(executor);
}

// Ad objects still held by the game keep Core, but with the executor gone their later reports do
// nothing, and what is left in the queue is no longer drained.
SimulatedAdProvider::~SimulatedAdProvider() {
  // Work still waiting on the executor must not outlive the provider's objects.
  core_->executor.reset();
}

void SimulatedAdProvider::Initialize(const std::string& appId) { core_->appId = appId; }

std::shared_ptr<BannerView> SimulatedAdProvider::CreateBanner(const std::string& adUnitId, AdSize size,
                                                              AdPosition position) {
  return std::make_shared<SimBanner>(core_, adUnitId, size, position);
}

std::shared_ptr<InterstitialAd> SimulatedAdProvider::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<SimInterstitial>(core_, adUnitId);
}

// Made on first use and kept as long as the provider, so the reference and its subscriptions stay
// good between loads.
RewardBasedVideoAd& SimulatedAdProvider::RewardBasedVideo() {
  if (!video_) video_ = std::make_shared<SimRewardedVideo>(*core_);
  return *video_;
}

void SimulatedAdProvider::Pump(double unscaledSeconds) {
  // A handler may destroy the provider during the drain; this copy keeps the queue alive until
  // Drain returns.
  auto keep = core_;
  // With a manual clock and a fill delay of 1, a load followed by two calls of Pump(0.5) raises
  // its event in the second. What a handler reports during the drain waits for a later Pump.
  if (keep->executor) keep->executor->Advance(unscaledSeconds);
  keep->queue.Drain();
}

// Requires that the constructor was given an executor.
AdExecutor& SimulatedAdProvider::executor() { return *core_->executor; }
const std::string& SimulatedAdProvider::appId() const { return core_->appId; }
AdCard* SimulatedAdProvider::ShownCard() const { return core_->card.Get(); }
int SimulatedAdProvider::loadsRequested() const { return core_->loads; }

}  // namespace tr::ads
