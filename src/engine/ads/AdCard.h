#pragma once
// The full-screen card a simulated interstitial or rewarded video shows: a dark screen
// with an "Advertisement" frame over everything, catching every tap. An interstitial can
// be closed after a few seconds; a video can be closed at once, but pays only once it has
// played to the end. Time is unscaled: the card runs while the game is paused.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace tr {
class Scene;
}
namespace tr::ui {
class Text;
}

namespace tr::ads {

class AdCard : public Behaviour {
 public:
  enum class Kind { Interstitial, RewardedVideo };
  struct Callbacks {
    std::function<void()> closed;     // once, however the card goes
    std::function<void()> completed;  // a video played to its end
    std::function<void()> clicked;    // the ad itself tapped
  };

  // Builds the card as a root object of the scene.
  static AdCard& Open(Scene& scene, Kind kind, const std::string& adUnitId, double closableAfterSeconds,
                      double videoSeconds, Callbacks callbacks);

  bool closable() const;
  bool completed() const { return completed_; }
  Kind kind() const { return kind_; }
  // What the close button does; nothing before the card is closable.
  void Close();
  // Plays a video card to its end at once (tools and tests).
  void Complete();
  // Takes the card away without reporting a close (its ad was destroyed).
  void Remove();

  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();

  Kind kind_ = Kind::Interstitial;
  Callbacks callbacks_;
  double elapsed_ = 0;
  double closableAfter_ = 0;
  double videoSeconds_ = 0;
  bool completed_ = false;
  bool closed_ = false;
  Ref<GameObject> closeButton_;
  Ref<ui::Text> countdown_;
};

}  // namespace tr::ads
