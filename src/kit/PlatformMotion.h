#pragma once
// Moves a platform in the physics step by setting its position, so whatever stands on it
// rides along (the ray-cast controller carries its rider by the ground's movement).
// One mechanism for every kind of moving platform:
// - PATH: through Points (offsets from where the platform starts) at Speed, back and
//   forth, or round in a loop with Loop. Vertical: [(0,0),(0,3)]; horizontal:
//   [(0,0),(4,0)]; zigzag: [(0,0),(1.5,1.5),(3,0),(4.5,1.5)].
// - GRAVITY: stands still until the player steps on it; FallDelay seconds later (whether
//   the player stayed or not) it falls ever faster (FallGravity, up to MaxFallSpeed) and
//   is switched off below KillHeight.
// Flying and swimming enemies (birds, fish, the spider on its thread) follow a PATH the
// same way; with FlipSprite they face the way they go, and once their FallDown has dropped
// them (killed) they leave the path and sink.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"
#include "kit/PlayerLookup.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::kit {

class FallDown;

class PlatformMotion : public Behaviour {
 public:
  enum class MODE { PATH = 0, GRAVITY = 1 };

  MODE Mode = MODE::PATH;
  std::vector<Vec2> Points{{0, 0}, {0, 3}};
  float Speed = 2;             // units per second along the path
  bool Loop = false;           // after the last point go straight on to the first
  float PauseAtPoints = 0;     // seconds of standing still at each point
  float FallDelay = 0.5f;      // seconds of being stood on before a gravity platform drops
  float FallGravity = -20;     // its acceleration once falling
  float MaxFallSpeed = 15;
  float KillHeight = -25;
  bool FlipSprite = false;     // mirror the sprite while moving right (enemies are drawn facing left)

  static void DeclareFields(FieldList<PlatformMotion>& f);

  bool IsFalling() const { return falling_; }

  void Start() override;
  void FixedUpdate() override;

 private:
  void FollowPath(float dt);
  float RoundLength() const;  // of one full trip back to where it began
  void Drop(float dt);
  bool PlayerOnTop();

  Vec3 start_;
  size_t target_ = 1;  // index of the point moved towards
  int stepDirection_ = 1;
  float pause_ = 0;
  float standTime_ = 0;  // since the player first stood on it
  bool falling_ = false;
  float fallSpeed_ = 0;
  bool capLogged_ = false;  // the path step gave up once already (logged once)
  PlayerLookup player_;
  Ref<SpriteRenderer> sprite_;  // found at start, with FlipSprite
  Ref<FallDown> fall_;
};

}  // namespace tr::kit
