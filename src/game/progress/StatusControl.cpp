#include "game/progress/StatusControl.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Currency.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

namespace {
ui::Text* Label(const std::vector<Ref<ui::Text>>& labels, int i) {
  return i >= 0 && i < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(i)].Get() : nullptr;
}
void SetText(ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}
// A label's button (the label sits on it or inside it) answers taps only while it may act.
void SetTappable(ui::Text* label, bool on) {
  if (!label) return;
  if (ui::Button* b = label->GetComponentInParent<ui::Button>()) b->interactable = on;
}
}  // namespace

void StatusControl::DeclareFields(FieldList<StatusControl>& f) {
  TR_FIELD(f, Health);
  TR_FIELD(f, Power);
  TR_FIELD(f, money);
  TR_FIELD(f, soul);
  TR_FIELD(f, axe);
  TR_FIELD(f, equip);
  TR_FIELD(f, equipMark);
  TR_FIELD(f, hp);
  TR_FIELD(f, pw);
  TR_FIELD(f, Money);
  TR_FIELD(f, Soul);
  TR_FIELD(f, unlock);
  TR_FIELD(f, character);
  TR_FIELD(f, unlockreq);
  TR_METHOD(f, HPUP);
  TR_METHOD(f, PowerUP);
  TR_METHOD(f, Unlock);
  TR_METHOD(f, Choose);
}

void StatusControl::MarkUnlocked(int k) { SetText(Label(axe, k - 1), "UNLOCKED"); }

void StatusControl::Start() {
  const PreferenceStore& prefs = scene().engine().prefs();
  character = prefs.GetInt(PrefKeys::Character, PrefDefaults::Character);
  unlock = prefs.GetInt(PrefKeys::CharacterUnlock, PrefDefaults::CharacterUnlock);
  for (int k = 1; k <= unlock && k < kCharacters; ++k) MarkUnlocked(k);
  Refresh();
}

void StatusControl::Update() { Refresh(); }

void StatusControl::Refresh() {
  const PreferenceStore& prefs = scene().engine().prefs();
  hp = prefs.GetInt(PrefKeys::HP, PrefDefaults::HP);
  pw = prefs.GetInt(PrefKeys::STAMINA, PrefDefaults::STAMINA);
  Money = prefs.GetInt(PrefKeys::MONEY, PrefDefaults::MONEY);
  Soul = prefs.GetInt(PrefKeys::SOUL, PrefDefaults::SOUL);
  character = prefs.GetInt(PrefKeys::Character, PrefDefaults::Character);
  unlock = prefs.GetInt(PrefKeys::CharacterUnlock, PrefDefaults::CharacterUnlock);
  SetText(Health.Get(), std::to_string(hp));
  SetText(Power.Get(), std::to_string(pw));
  SetText(money.Get(), std::to_string(Money));
  SetText(soul.Get(), std::to_string(Soul));
  for (int k = 0; k < kCharacters; ++k) {
    ui::Text* e = Label(equip, k);
    SetText(e, character == k ? "EQUIPPED" : "EQUIP");
    SetTappable(e, k <= unlock);
    if (static_cast<size_t>(k) < equipMark.size()) {
      if (GameObject* mark = equipMark[static_cast<size_t>(k)].Get()) {
        if (mark->activeSelf() != (character == k)) mark->SetActive(character == k);
      }
    }
    if (k > 0) SetTappable(Label(axe, k - 1), k > unlock);
  }
}

bool StatusControl::Upgrade(const char* key, int& value) {
  if (Money < kUpgradeCost) return false;
  PreferenceStore& prefs = scene().engine().prefs();
  Money -= kUpgradeCost;
  prefs.SetInt(PrefKeys::MONEY, Money);
  value = Currency::Add(value, kUpgradeStep);
  prefs.SetInt(key, value);
  prefs.Flush();
  return true;
}

void StatusControl::HPUP() { Upgrade(PrefKeys::HP, hp); }

void StatusControl::PowerUP() { Upgrade(PrefKeys::STAMINA, pw); }

void StatusControl::Unlock(int unlockint) {
  unlockreq = unlockint;
  if (unlockint < 1 || unlockint >= kCharacters) return;
  // A character already unlocked is not sold again: paying for it would also have lowered
  // the unlock level and locked the characters above it.
  if (unlockint <= unlock) return;
  const int price = kPrices[static_cast<size_t>(unlockint)];
  if (Soul < price) return;
  PreferenceStore& prefs = scene().engine().prefs();
  Soul -= price;
  prefs.SetInt(PrefKeys::SOUL, Soul);
  prefs.SetInt(PrefKeys::CharacterUnlock, unlockint);
  prefs.Flush();
  unlock = unlockint;
  // Buying past the next character opens the ones between as well.
  for (int k = 1; k <= unlockint; ++k) MarkUnlocked(k);
}

void StatusControl::Choose(int characterint) {
  character = characterint;
  if (characterint < 0 || characterint >= kCharacters || unlock < characterint) return;
  PreferenceStore& prefs = scene().engine().prefs();
  prefs.SetInt(PrefKeys::Character, characterint);
  prefs.Flush();
}

}  // namespace tr::game
