#pragma once
// The Game scene's floor map with one enemy to kill and the ways it can die, for the tests
// of what a dying enemy looks like and does. The player stands at x = 3, the enemy of a
// kind is held still at x = 10 (on a bonus block above the player for a bump), and a
// snail waits at x = 6 for a shell.
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Snail.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/PlatformMotion.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {

enum class Death { None, Stomp, Shots, Star, Shell, Bump };
inline const char* DeathName(Death d) {
  const char* const names[] = {"no death", "stomp", "shots", "star", "shell", "bump"};
  return names[static_cast<int>(d)];
}

class EnemyDeathWorld : public PlayWorld {
 protected:
  GameObject& Place(const char* kind, Death death) {
    std::string groups = Group("player", Point(3 * 32, kFloorY));
    std::string enemies = Obj(10 * 32, kFloorY, {{"k", kind}}, 2);
    if (death == Death::Shell) enemies += Obj(6 * 32, kFloorY, {{"k", "snail"}}, 3);
    if (death == Death::Bump) groups += Group("bonus_blocks", Obj(3 * 32, 15 * 32, {{"1", "coin"}}));
    Load(FloorMap(groups + Group("enemies", enemies)));
    GameObject* target = nullptr;
    for (GiveDamageToPlayer* e : engine_.scene().FindObjectsOfType<GiveDamageToPlayer>())
      if (!e->gameObject().GetComponent<Snail>()) target = &e->gameObject();
    if (auto* walk = target->GetComponent<kit::SimpleWalk>()) walk->currentSpeed = 0;
    if (auto* path = target->GetComponent<kit::PlatformMotion>()) path->SetEnabled(false);
    if (Snail* shell = engine_.scene().FindObjectOfType<Snail>())
      shell->gameObject().GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
    Frames(20);
    return *target;
  }

  // The deaths both tests bring about the same way; false for the others.
  bool KillTheSameWay(GameObject& e, Death death) {
    switch (death) {
      case Death::Shots: {  // the staged death of its Health
        Health& health = *e.GetComponent<Health>();
        while (health.CurrentHealth > 0) health.TakeDamage(1, nullptr);
        return true;
      }
      case Death::Shell: {
        Snail& shell = *engine_.scene().FindObjectOfType<Snail>();
        shell.Sleep();
        shell.Dash();
        return true;
      }
      case Death::Bump:  // a walker standing on the block the player jumps into from below
        if (!e.GetComponent<kit::CharacterController2D>()) return false;
        e.GetComponent<kit::CharacterController2D>()->Teleport({3.5f, -14, 0});
        Controller().Teleport({3.5f, -17, 0});
        Frames(30);
        Press(Button::Jump, true);
        return true;
      default:
        return false;
    }
  }

  // The star's kill: the enemy brought beside the player, with no contact on the way.
  void BringBesideTheStarredPlayer(GameObject& e) {
    Player().GetStar();
    auto* box = e.GetComponent<Collider2D>();
    box->SetEnabled(false);
    Put(e, PlayerAt() + Vec3{0.3f, 0, 0});
    Frames(3);
    box->SetEnabled(true);
  }

  // Puts the enemy's body at `at` without a contact on the way.
  static void Put(GameObject& e, Vec3 at) {
    auto* controller = e.GetComponent<kit::CharacterController2D>();
    if (controller && controller->isActiveAndEnabled()) controller->Teleport(at);
    else e.transform().SetPosition(at);
  }
};

}  // namespace tr::game::testing
