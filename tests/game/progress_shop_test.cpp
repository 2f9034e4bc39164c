// The shop's rules on the store: prices and guards of buying characters (not enough soul,
// out of order, already unlocked), equipping (locked characters refused by the shop, not by
// CharacterChoose), upgrades at exactly 1000 gold, the labels, and the shop following a
// grant made elsewhere within a frame. Every change is saved at once.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/CharacterChoose.h"
#include "game/progress/MoneyUpdate.h"
#include "game/progress/StatusControl.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

class ShopTest : public ::testing::Test {
 protected:
  // The shop as its scene wires it: four counters, and a buy and an equip button per
  // character, each with its label.
  void Open() {
    Scene& s = engine_.scene();
    auto label = [&](const std::string& name, const std::string& text, bool onButton) {
      GameObject& go = s.CreateObject(name);
      if (onButton) go.AddComponent<ui::Button>();
      auto& t = go.AddComponent<ui::Text>();
      t.text = text;
      return &t;
    };
    GameObject& root = s.CreateObject("Shop");
    shop_ = &root.AddComponent<StatusControl>();
    shop_->Health = label("Health", "", false);
    shop_->Power = label("Power", "", false);
    shop_->money = label("Gold", "", false);
    shop_->soul = label("Soul", "", false);
    for (int k = 1; k < 22; ++k) shop_->axe.push_back(label("Buy" + std::to_string(k), "price", true));
    for (int k = 0; k < 22; ++k) shop_->equip.push_back(label("Equip" + std::to_string(k), "", true));
    for (int k = 0; k < 22; ++k) shop_->equipMark.push_back(&s.CreateObject("Mark" + std::to_string(k)));
    money_ = &root.AddComponent<MoneyUpdate>();
    money_->Money = label("GoldCounter", "", false);
    choose_ = &root.AddComponent<CharacterChoose>();
    runner_.Frame();
  }
  int Pref(const char* key, int missing = -1) { return prefs_.GetInt(key, missing); }
  std::string Axe(int k) { return shop_->axe[static_cast<size_t>(k - 1)]->text; }
  std::string Equip(int k) { return shop_->equip[static_cast<size_t>(k)]->text; }
  bool Tappable(ui::Text* label) { return label->gameObject().GetComponent<ui::Button>()->interactable; }

  LogCapture log_;
  MemoryPrefStore prefs_;
  Engine engine_{EngineSettings{tr::test::SourceAssets()}};
  Runner runner_{engine_};
  StatusControl* shop_ = nullptr;
  MoneyUpdate* money_ = nullptr;
  CharacterChoose* choose_ = nullptr;
  void SetUp() override { engine_.SetPrefs(&prefs_); }
  void TearDown() override { engine_.scene().UnloadObjects(); }
};

TEST_F(ShopTest, AFreshInstallationShowsTheStartingValues) {
  Open();
  EXPECT_EQ(shop_->Health->text, "100");
  EXPECT_EQ(shop_->Power->text, "100");
  EXPECT_EQ(shop_->money->text, "0");
  EXPECT_EQ(shop_->soul->text, "0");
  EXPECT_EQ(money_->Money->text, "0");
  EXPECT_EQ(Equip(0), "EQUIPPED");
  for (int k = 1; k < 22; ++k) {
    EXPECT_EQ(Equip(k), "EQUIP") << k;
    EXPECT_EQ(Axe(k), "price") << "the scene's text stays until bought: " << k;
    EXPECT_TRUE(Tappable(shop_->axe[static_cast<size_t>(k - 1)].Get())) << k;
    EXPECT_FALSE(Tappable(shop_->equip[static_cast<size_t>(k)].Get())) << "locked: " << k;
  }
  EXPECT_TRUE(Tappable(shop_->equip[0].Get()));
  EXPECT_TRUE(prefs_.Entries().empty()) << "opening the shop writes nothing";
}

TEST_F(ShopTest, BuyingACharacterCostsItsPriceAndOnlyWhenAffordableAndNotYetOwned) {
  struct Case {
    const char* what;
    int soul, unlocked, buy;
    int soulAfter, unlockedAfter;
  };
  const Case cases[] = {
      {"exactly the price", 900, 0, 1, 0, 1},
      {"one soul short", 899, 0, 1, 899, 0},
      {"the dearest, one short", 999899, 20, 21, 999899, 20},
      {"the dearest", 999900, 20, 21, 0, 21},
      {"a middle one", 201900, 12, 13, 0, 13},
      {"past the next: opens those between", 1000000, 2, 5, 1000000 - 39900, 5},
      {"already unlocked: not sold again", 100000, 3, 2, 100000, 3},
      {"the one unlocked last", 100000, 3, 3, 100000, 3},
      {"character 0 is not sold", 100000, 0, 0, 100000, 0},
      {"no character 22", 2000000, 0, 22, 2000000, 0},
      {"no negative character", 2000000, 0, -1, 2000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine_.scene().UnloadObjects();
    prefs_.SetInt("SOUL", c.soul);
    prefs_.SetInt("CharacterUnlock", c.unlocked);
    prefs_.SetInt("Character", 0);
    Open();
    const int flushes = prefs_.flushCount;
    shop_->Unlock(c.buy);
    EXPECT_EQ(shop_->unlockreq, c.buy);
    EXPECT_EQ(Pref("SOUL"), c.soulAfter);
    EXPECT_EQ(Pref("CharacterUnlock"), c.unlockedAfter);
    EXPECT_EQ(Pref("Character"), 0) << "buying does not equip";
    const bool bought = c.unlockedAfter != c.unlocked;
    EXPECT_EQ(prefs_.flushCount, flushes + (bought ? 1 : 0)) << "a purchase is saved at once";
    runner_.Frame();
    for (int k = 1; k < 22; ++k) {
      EXPECT_EQ(Axe(k) == "UNLOCKED", k <= c.unlockedAfter) << k;
      EXPECT_EQ(Tappable(shop_->equip[static_cast<size_t>(k)].Get()), k <= c.unlockedAfter) << k;
    }
    EXPECT_EQ(shop_->soul->text, std::to_string(c.soulAfter));
  }
}

TEST_F(ShopTest, TheShopEquipsOnlyUnlockedCharactersAndCharacterChooseAnyone) {
  prefs_.SetInt("CharacterUnlock", 2);
  Open();
  const int flushes = prefs_.flushCount;
  shop_->Choose(3);
  EXPECT_EQ(Pref("Character"), -1) << "locked: nothing stored";
  shop_->Choose(22);
  shop_->Choose(-1);
  EXPECT_EQ(Pref("Character"), -1);
  EXPECT_EQ(prefs_.flushCount, flushes);
  runner_.Frame();
  EXPECT_EQ(shop_->character, 0) << "the next frame reads the store again";
  EXPECT_EQ(Equip(0), "EQUIPPED");

  shop_->Choose(2);
  EXPECT_EQ(Pref("Character"), 2);
  EXPECT_EQ(prefs_.flushCount, flushes + 1);
  runner_.Frame();
  EXPECT_EQ(Equip(2), "EQUIPPED");
  EXPECT_EQ(Equip(0), "EQUIP");

  choose_->Choose(3);
  EXPECT_EQ(Pref("Character"), 3) << "no unlock check";
  EXPECT_EQ(prefs_.flushCount, flushes + 2);
  runner_.Frame();
  EXPECT_EQ(Equip(3), "EQUIPPED");
  EXPECT_EQ(Equip(2), "EQUIP");
  for (int k = 0; k < 22; ++k) EXPECT_EQ(shop_->equipMark[static_cast<size_t>(k)]->activeSelf(), k == 3) << k;
}

TEST_F(ShopTest, AnUpgradeNeedsA1000GoldAndAdds10) {
  struct Case {
    int gold;
    bool hp;
    int goldAfter, valueAfter;
  };
  for (const Case& c : {Case{1000, true, 0, 110}, Case{999, true, 999, 100}, Case{1000, false, 0, 110},
                        Case{999, false, 999, 100}, Case{2500, true, 1500, 110}}) {
    SCOPED_TRACE(std::to_string(c.gold) + (c.hp ? " HP" : " STAMINA"));
    engine_.scene().UnloadObjects();
    prefs_.DeleteKey("HP");
    prefs_.DeleteKey("STAMINA");
    prefs_.SetInt("MONEY", c.gold);
    Open();
    const int flushes = prefs_.flushCount;
    if (c.hp) shop_->HPUP();
    else shop_->PowerUP();
    EXPECT_EQ(Pref("MONEY"), c.goldAfter);
    EXPECT_EQ(Pref(c.hp ? "HP" : "STAMINA", 100), c.valueAfter);
    EXPECT_EQ(Pref(c.hp ? "STAMINA" : "HP"), -1) << "the other value is untouched";
    EXPECT_EQ(prefs_.flushCount, flushes + (c.goldAfter != c.gold ? 1 : 0));
    runner_.Frame();
    EXPECT_EQ((c.hp ? shop_->Health : shop_->Power)->text, std::to_string(c.valueAfter));
    EXPECT_EQ(shop_->money->text, std::to_string(c.goldAfter));
  }
  // Two upgrades in one frame spend from what the first one left.
  prefs_.SetInt("MONEY", 1500);
  runner_.Frame();
  shop_->HPUP();
  shop_->HPUP();
  EXPECT_EQ(Pref("MONEY"), 500);
  // The largest value stays the largest.
  prefs_.SetInt("MONEY", 1000);
  prefs_.SetInt("HP", INT_MAX - 3);
  runner_.Frame();
  shop_->HPUP();
  EXPECT_EQ(Pref("HP"), INT_MAX);
}

TEST_F(ShopTest, TheCountersFollowAGrantMadeElsewhereWithinAFrame) {
  Open();
  prefs_.SetInt("MONEY", 12345);
  prefs_.SetInt("SOUL", 678);
  runner_.Frame();
  EXPECT_EQ(shop_->money->text, "12345");
  EXPECT_EQ(shop_->soul->text, "678");
  EXPECT_EQ(money_->Money->text, "12345");
  EXPECT_EQ(money_->gold, 12345);
}

}  // namespace
}  // namespace tr::game::testing
