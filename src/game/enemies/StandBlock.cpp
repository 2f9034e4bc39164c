/*
 * Runs the crumbling as timed routines, one per touch, which share the crack index and the sprite.
 * Show lets that index only grow, and the routine that finishes first switches the block off.
 */
#include "game/enemies/StandBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "kit/BlockArt.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

void StandBlock::DeclareFields(FieldList<StandBlock>& f) {
  TR_FIELD(f, frame);
  TR_FIELD(f, _timeToBreak);
}

void StandBlock::Awake() {
  sprite_ = kit::BlockArt(gameObject());
  const std::string who = "StandBlock on '" + gameObject().Path() + "': ";
  if (!sprite_) Log::Error(who + "no SpriteRenderer on it or on its child \"Art\"; the cracks do not show");
  // The break still runs on time with too few frames; Show leaves the picture alone for a missing
  // one.
  if (frame.size() < 3) Log::Error(who + "`frame` needs the intact look and two cracks, it has " + std::to_string(frame.size()));
}

void StandBlock::OnTriggerEnter2D(Collider2D& other) {
  // No check for a break already running is needed, since Show discards what a later routine would
  // turn back.
  if (other.gameObject().GetComponent<kit::CharacterController2D>()) StartRoutine(Break());
}

// A later touch's break runs behind the first one: it must not show the block less
// cracked than it already is.
void StandBlock::Show(size_t index) {
  // With waits of 0.3 s and touches at 0 and 0.4 s, the first break shows crack 2 at 0.6 s; the
  // second asks for crack 1 at 0.7 s and is ignored here.
  if (index <= shown_) return;
  shown_ = index;
  if (SpriteRenderer* sprite = sprite_.Get(); sprite && index < frame.size()) sprite->sprite = frame[index];
}

Routine StandBlock::Break() {
  co_await WaitForSeconds(_timeToBreak);
  Show(1);
  co_await WaitForSeconds(_timeToBreak);
  Show(2);
  co_await WaitForSeconds(_timeToBreak);
  gameObject().SetActive(false);
}

}  // namespace tr::game
