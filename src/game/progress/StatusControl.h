#pragma once
// The shop: both balances, the health and stamina upgrades (1000 gold for +10 each), the
// 22 characters (0 is free, 1 to 21 cost soul at rising prices) bought and equipped.
// Every frame it reads the store again, so a grant made elsewhere (a rewarded video)
// shows at once. The unlock state is one number, "CharacterUnlock": characters 0 to it
// may be equipped, and buying character k sets it to k.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Text;
}

namespace tr::game {

class StatusControl : public Behaviour {
 public:
  static constexpr int kCharacters = 22;
  static constexpr int kUpgradeCost = 1000;  // gold
  static constexpr int kUpgradeStep = 10;
  // Soul prices by character number (character 0 is never sold).
  static constexpr std::array<int, kCharacters> kPrices = {
      0,      900,    6900,   15900,  29900,  39900,  59900,  75900,  88900,  99900,  118900,
      148900, 188900, 201900, 298900, 388900, 428900, 588900, 688900, 788900, 988900, 999900};

  Ref<ui::Text> Health, Power, money, soul;
  // axe: one label per buyable character, characters 1 to 21 in order; "UNLOCKED" once
  // bought, its scene text (the price) before. equip: one per character, 0 to 21.
  std::vector<Ref<ui::Text>> axe;
  std::vector<Ref<ui::Text>> equip;
  // Optional, one per character: shown on the equipped character's card only.
  std::vector<Ref<GameObject>> equipMark;
  int hp = 100, pw = 100, Money = 0, Soul = 0;
  int unlock = 0;
  int character = 0;
  int unlockreq = 0;  // the character of the last purchase attempt

  static void DeclareFields(FieldList<StatusControl>& f);

  void Start() override;
  void Update() override;

  void HPUP();
  void PowerUP();
  // The buy button of character 1 to 21; ignored without enough soul or when that
  // character is unlocked already.
  void Unlock(int unlockint);
  // The equip button of character 0 to 21; ignored for a locked character.
  void Choose(int characterint);

 private:
  void Refresh();
  bool Upgrade(const char* key, int& value);
  void MarkUnlocked(int k);
};

}  // namespace tr::game
