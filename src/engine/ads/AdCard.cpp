/*
 * Builds and runs the card of a simulated ad. Open creates the widgets, then the AdCard component
 * that owns their behaviour; Update adds up unscaled time, which unlocks the close button or
 * completes a video. The completed_ and closed_ flags keep each of those callbacks to a single
 * call, whichever path ends the card.
 */
#include "engine/ads/AdCard.h"

#include <cmath>

#include "engine/ads/AdUI.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tr::ads {

using detail::AddImage;
using detail::AddText;
using detail::Widget;

namespace {
constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.92f};
constexpr Color kFrame{0.96f, 0.95f, 0.9f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.18f, 1};
constexpr Color kMuted{0.4f, 0.4f, 0.45f, 1};
}  // namespace

AdCard& AdCard::Open(Scene& scene, Kind kind, const std::string& adUnitId, double closableAfterSeconds,
                     double videoSeconds, Callbacks callbacks) {
  GameObject& root = scene.CreateObject("AdCard");
  auto& canvas = root.AddComponent<ui::Canvas>();
  canvas.sortingOrder = 1000;  // over every game canvas
  GameObject& shade = Widget(scene, "Shade", &root.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
  AddImage(shade, "", kShade);  // catches every tap meant for the game beneath

  GameObject& frame = Widget(scene, "Frame", &root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                             {820, 460});
  AddImage(frame, "", kFrame);
  auto& body = frame.AddComponent<ui::Button>();
  GameObject& title = Widget(scene, "Title", &frame.transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -70}, {760, 90});
  AddText(title, "Advertisement", 72, kInk);
  GameObject& note = Widget(scene, "Note", &frame.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10},
                            {760, 50});
  AddText(note, kind == Kind::RewardedVideo ? "Rewarded video (simulated)" : "Simulated ad", 32, kMuted);
  GameObject& unit = Widget(scene, "Unit", &frame.transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {760, 40});
  AddText(unit, adUnitId, 22, kMuted);
  GameObject& countdown = Widget(scene, "Countdown", &frame.transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100},
                                 {760, 50});
  AddText(countdown, "", 30, kInk);

  GameObject& close = Widget(scene, "Close", &root.transform(), {1, 1}, {1, 1}, {1, 1}, {-32, -32}, {88, 88});
  AddImage(close, "ui:btn_close", Color{});
  auto& closeButton = close.AddComponent<ui::Button>();

  AdCard& card = root.AddComponent<AdCard>();
  card.kind_ = kind;
  card.callbacks_ = std::move(callbacks);
  // A video can be closed from the start, so closableAfterSeconds is ignored for it.
  card.closableAfter_ = kind == Kind::RewardedVideo ? 0 : closableAfterSeconds;
  card.videoSeconds_ = videoSeconds;
  card.closeButton_ = close;
  card.countdown_ = countdown.GetComponent<ui::Text>();
  // The listeners look the card up through a Ref and test it, so a tap that arrives once the card
  // is gone does nothing.
  Ref<AdCard> self(card);
  closeButton.AddListener([self] {
    if (AdCard* c = self.Get()) c->Close();
  });
  body.AddListener([self] {
    if (AdCard* c = self.Get(); c && c->callbacks_.clicked) c->callbacks_.clicked();
  });
  // Sets the button and the countdown text now, before the first Update.
  card.Refresh();
  return card;
}

// The small margin absorbs rounding in the summed frame times: ten steps of 0.1 add up to slightly
// less than 1, yet must count as 1 second.
bool AdCard::closable() const { return elapsed_ + 1e-9 >= closableAfter_; }

void AdCard::Update() {
  elapsed_ += scene().engine().time.unscaledDeltaTime();
  if (kind_ == Kind::RewardedVideo && !completed_ && elapsed_ + 1e-9 >= videoSeconds_) Complete();
  Refresh();
}

// Seconds are rounded up, so with 5 s to wait and 1.2 s elapsed the text says 4, and it does not
// show 0 while real time remains.
void AdCard::Refresh() {
  if (GameObject* b = closeButton_.Get()) b->SetActive(closable());
  ui::Text* t = countdown_.Get();
  if (!t) return;
  auto secondsLeft = [this](double until) { return std::to_string(static_cast<int>(std::ceil(until - elapsed_))); };
  if (kind_ == Kind::RewardedVideo) {
    t->text = completed_ ? "Reward earned" : "Reward in " + secondsLeft(videoSeconds_) + " s";
  } else {
    t->text = closable() ? "" : "Close in " + secondsLeft(closableAfter_) + " s";
  }
}

void AdCard::Complete() {
  if (completed_ || closed_ || kind_ != Kind::RewardedVideo) return;
  // Set before the callback, so that a call to Complete from inside it returns at once.
  completed_ = true;
  if (callbacks_.completed) callbacks_.completed();
  Refresh();
}

// Closing a video early reports closed without completed, so no reward is paid.
void AdCard::Close() {
  if (closed_ || !closable()) return;
  // Set before the callback and the Destroy, so neither a nested Close nor OnDestroy reports the
  // close again.
  closed_ = true;
  if (callbacks_.closed) callbacks_.closed();
  scene().Destroy(gameObject());
}

// Works even before the card is closable. Setting closed_ first is what keeps OnDestroy silent.
void AdCard::Remove() {
  closed_ = true;
  scene().Destroy(gameObject());
}

void AdCard::OnDestroy() {
  // A card that leaves with its scene was closed all the same.
  if (closed_) return;
  closed_ = true;
  if (callbacks_.closed) callbacks_.closed();
}

}  // namespace tr::ads
