// The shipped Shop scene: every label the shop writes is bound, the cards start at their
// prices, a card's halves take taps for its buy and equip buttons, and the free video's
// button pays 10000 gold and 1000 soul that the counters show the frame after the video
// ends.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdCard.h"
#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "game/progress/StatusControl.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

class ShopSceneTest : public GameTest {
 protected:
  ShopSceneTest() {
    ads::SimulatedAdConfig c;
    c.fillDelaySeconds = 1;
    c.videoSeconds = 3;
    provider_ = std::make_unique<ads::SimulatedAdProvider>(c, std::make_unique<ads::ManualAdExecutor>());
    use_ = std::make_unique<ads::MobileAds::Use>(engine_, *provider_);
  }
  ~ShopSceneTest() override {
    engine_.scene().UnloadObjects();
    use_.reset();
  }
  StatusControl& Shop() { return *engine_.scene().FindObjectOfType<StatusControl>(); }

  std::unique_ptr<ads::SimulatedAdProvider> provider_;
  std::unique_ptr<ads::MobileAds::Use> use_;
};

TEST_F(ShopSceneTest, EveryLabelIsBoundAndTheCardsStartAtTheirPrices) {
  ASSERT_TRUE(LoadScene("Shop"));
  runner_.Frame();
  StatusControl& shop = Shop();
  ASSERT_EQ(shop.axe.size(), 21u);
  ASSERT_EQ(shop.equip.size(), 22u);
  for (const auto& label : shop.axe) ASSERT_NE(label.Get(), nullptr);
  for (const auto& label : shop.equip) ASSERT_NE(label.Get(), nullptr);
  for (auto* t : {shop.Health.Get(), shop.Power.Get(), shop.money.Get(), shop.soul.Get()}) ASSERT_NE(t, nullptr);
  EXPECT_EQ(shop.axe[0]->text, "900");
  EXPECT_EQ(shop.axe[20]->text, "999,900");
  EXPECT_EQ(shop.equip[0]->text, "EQUIPPED");
  EXPECT_EQ(shop.Health->text, "100");
  // Each buy and equip button calls the shop with its own character's number.
  for (int k = 0; k < 22; ++k) {
    ui::Button* equip = shop.equip[static_cast<size_t>(k)]->GetComponentInParent<ui::Button>();
    ASSERT_NE(equip, nullptr) << k;
    EXPECT_EQ(equip->method, "Choose");
    EXPECT_EQ(equip->argument, k);
    if (k == 0) continue;
    ui::Button* buy = shop.axe[static_cast<size_t>(k - 1)]->GetComponentInParent<ui::Button>();
    ASSERT_NE(buy, nullptr) << k;
    EXPECT_EQ(buy->method, "Unlock");
    EXPECT_EQ(buy->argument, k);
  }
}

// A finger anywhere on a card's top half (the name, the price) buys that character; on
// its bottom half (the look, EQUIP) it equips it, down to the gap before the next row, at
// the phone's size as at the desktop's. A locked buy or equip button takes no tap. An upgrade's
// whole plate takes taps for its buy pill.
TEST_F(ShopSceneTest, ACardsHalvesAndAnUpgradesPlateTakeTapsForTheirButtons) {
  for (bool owned : {false, true}) {
    engine_.prefs().SetInt("CharacterUnlock", owned ? 21 : 0);
    ASSERT_TRUE(LoadScene("Shop"));
    runner_.Frame();
    StatusControl& shop = Shop();
    const ui::UISystem& taps = engine_.scene().System<ui::UISystem>();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
      for (const ui::UIElement& e : ui::LayOutUI(engine_.scene(), w, h)) {
        const std::string name = e.object->name;
        if (name.rfind("Character ", 0) != 0) continue;
        const int k = std::stoi(name.substr(10));
        ui::Button* equip = shop.equip[static_cast<size_t>(k)]->GetComponentInParent<ui::Button>();
        ui::Button* buy = k > 0 ? shop.axe[static_cast<size_t>(k - 1)]->GetComponentInParent<ui::Button>() : nullptr;
        const Rect r = e.rect;  // view pixels, y down
        const float gap = 4 * e.scale;  // half the space between rows
        struct Spot {
          const char* what;
          float x, y;  // of the card's width and height from its top-left corner
          bool top;
        };
        for (const Spot& s : {Spot{"name", 0.5f, 0.1f, true}, Spot{"price", 0.2f, 0.27f, true},
                              Spot{"top corner", 0.03f, 0.02f, true}, Spot{"look", 0.5f, 0.65f, false},
                              Spot{"equip", 0.8f, 0.88f, false}, Spot{"bottom corner", 0.97f, 0.98f, false}}) {
          ui::Button* expected = s.top ? (owned ? nullptr : buy) : (owned || k == 0 ? equip : nullptr);
          EXPECT_EQ(taps.ButtonAt({r.x + s.x * r.w, r.y + s.y * r.h}, w, h), expected)
              << name << " " << s.what << " at " << w << "x" << h << (owned ? ", all owned" : ", fresh");
        }
        EXPECT_EQ(taps.ButtonAt({r.x + r.w / 2, r.y + r.h + gap * 0.9f}, w, h), owned || k == 0 ? equip : nullptr)
            << name << " under its bottom edge";
        EXPECT_EQ(taps.ButtonAt({r.x + r.w / 2, r.y - gap * 0.9f}, w, h), owned ? nullptr : buy)
            << name << " over its top edge";
      }
      // An upgrade's whole plate (its icon, caption and value too) takes taps for its buy pill.
      for (const ui::UIElement& e : ui::LayOutUI(engine_.scene(), w, h)) {
        const std::string path = e.object->Path();
        if (path != "ShopCanvas/Upgrades/Health" && path != "ShopCanvas/Upgrades/Stamina") continue;
        ui::Button* pill = e.object->transform().Find("Buy")->gameObject().GetComponent<ui::Button>();
        for (float fx : {0.05f, 0.3f, 0.95f})
          for (float fy : {0.1f, 0.9f})
            EXPECT_EQ(taps.ButtonAt({e.rect.x + fx * e.rect.w, e.rect.y + fy * e.rect.h}, w, h), pill)
                << path << " at " << fx << ", " << fy << ", " << w << "x" << h;
      }
    }
  }
}

TEST_F(ShopSceneTest, TheFreeVideoPaysAndTheCountersShowItAtOnce) {
  engine_.prefs().SetInt("MONEY", 250);
  ASSERT_TRUE(LoadScene("Shop"));
  runner_.RunFrames(70);  // the video has loaded
  StatusControl& shop = Shop();
  EXPECT_EQ(shop.money->text, "250");
  GameObject* video = GameObject::Find("ShopCanvas/Upgrades/FreeVideo");
  ASSERT_NE(video, nullptr);
  ASSERT_TRUE(video->GetComponent<ui::Button>()->Click());
  ASSERT_NE(provider_->ShownCard(), nullptr);
  runner_.RunFrames(3 * 60 + 6);  // played to its end
  EXPECT_EQ(Pref("MONEY"), 10250);
  EXPECT_EQ(Pref("SOUL"), 1000);
  EXPECT_EQ(shop.money->text, "10250");
  EXPECT_EQ(shop.soul->text, "1000");
}

}  // namespace
}  // namespace tr::game::testing
