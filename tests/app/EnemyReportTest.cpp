// The play report's enemies: every enemy and hazard in play with its template, place,
// whether it lives and its state (a shell's, or "dead" while dying), and the kills of the
// level, those already gone included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/PlayReport.h"
#include "engine/core/Scene.h"
#include "game/enemies/Snail.h"
#include "game/play/GiveDamageToPlayer.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

using nlohmann::json;

class EnemyReport : public PlayWorld {
 protected:
  json Report() { return json::parse(app::PlayReportJson(engine_, 0, nullptr)); }
  static const json* Entry(const json& report, const std::string& templ) {
    for (const json& e : report["enemies"])
      if (e["template"] == templ) return &e;
    return nullptr;
  }
};

TEST_F(EnemyReport, ListsTheEnemiesInPlayAndCountsTheKills) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("coins", Obj(20 * 32, kFloorY - 64)) +
                Group("enemies", Obj(30 * 32, kFloorY, {{"a", "hedgehog"}, {"b", "saw"}}, 10) +
                                     Obj(40 * 32, 12 * 32, {{"k", "bird"}}, 11) +
                                     Obj(60 * 32, kFloorY, {{"k", "snail"}}, 12))));
  Frames(2);
  json report = Report();
  ASSERT_EQ(report["enemies"].size(), 4u) << report["enemies"].dump() << " (no coin, no player)";
  EXPECT_EQ(report["kills"], 0);
  const json* bird = Entry(report, "Bird");
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ((*bird)["alive"], true);
  EXPECT_TRUE((*bird)["state"].is_null());
  EXPECT_NEAR((*bird)["position"][1].get<float>(), -12, 1e-4);
  EXPECT_EQ((*Entry(report, "Snail"))["state"], "WALKING");
  auto* shell = engine_.scene().Find("Snail")->GetComponent<Snail>();
  shell->Sleep();
  EXPECT_EQ((*Entry(Report(), "Snail"))["state"], "SLEEPING");
  shell->Dash();
  EXPECT_EQ((*Entry(Report(), "Snail"))["state"], "DASHING");
  shell->Die();
  EXPECT_EQ((*Entry(Report(), "Snail"))["state"], "dead") << "a dying shell, whatever its state";
  EXPECT_EQ(Report()["kills"], 1);

  // The bird dies (as a shell or a star kills it): listed as dead while it sinks, counted.
  GameObject* birdObject = engine_.scene().Find("Bird");
  birdObject->GetComponent<GiveDamageToPlayer>()->Die();
  Frames(1);
  report = Report();
  bird = Entry(report, "Bird");
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ((*bird)["alive"], false);
  EXPECT_EQ((*bird)["state"], "dead");
  EXPECT_EQ(report["kills"], 2);
  // A hedgehog killed too, by a block under it: turned over, it falls through the level.
  engine_.scene().Find("Hedgehog")->GetComponent<GiveDamageToPlayer>()->Die();
  Frames(1);
  EXPECT_EQ(Report()["kills"], 3);

  // Gone out of the level (the shell too, switched off once below it), they are no longer
  // listed and still counted.
  Frames(240);
  ASSERT_FALSE(birdObject->activeInHierarchy());
  report = Report();
  EXPECT_EQ(Entry(report, "Bird"), nullptr);
  EXPECT_EQ(Entry(report, "Hedgehog"), nullptr);
  ASSERT_NE(Entry(report, "Saw"), nullptr);
  EXPECT_EQ(Entry(report, "Snail"), nullptr);
  EXPECT_EQ(report["kills"], 3);
  EXPECT_NE(app::PlayReportText(engine_, 0, nullptr).find("enemies 1 in play, 1 alive, kills 3\n  Saw at (30, -17)\n"),
            std::string::npos)
      << app::PlayReportText(engine_, 0, nullptr);
}

TEST_F(EnemyReport, ASceneWithoutALevelHasNone) {
  ASSERT_TRUE(LoadScene("Home"));
  const json report = Report();
  EXPECT_TRUE(report["enemies"].empty());
  EXPECT_EQ(report["kills"], 0);
}

}  // namespace
}  // namespace tr::game::testing
