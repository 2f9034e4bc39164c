// Every enemy kind of the map in one small level, played for two minutes of game time by
// seeded random input: the level is started again whenever the player dies or reaches
// the end, so the run also takes down scenes full of live enemies, shots and effects.
// Nothing may log an error (the sanitizer build watches the memory meanwhile).
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

constexpr int kWidth = 120;  // tiles

std::string EveryEnemyMap() {
  const auto at = [](int tileX) { return tileX * 32; };
  std::string enemies;
  int x = 14;
  for (const char* kind : {"worm", "snail", "crab", "turtle", "hedgehog", "frog", "skeleton", "cactus"}) {
    enemies += Point(at(x), kFloorY, kind);
    x += 5;
  }
  // Flyers and hazards about their points above the floor; the fish in the water below.
  enemies += Point(at(24), 13 * 32, "bird") + Point(at(34), 13 * 32, "vbird") + Point(at(44), 15 * 32, "spider") +
             Point(at(52), kFloorY, "saw") + Point(at(58), 12 * 32, "chain") + Point(at(64), kFloorY, "fireball") +
             Point(at(70), kFloorY, "ffish") + Point(at(80), 14 * 32, "sea_fish") +
             Point(at(88), kFloorY, "octopus") + Point(at(96), 15 * 32, "sea_fish");
  const int blockY = 14 * 32;  // the blocks fill row 13, three tiles over the floor
  return FloorMap(Group("player", Point(at(3), kFloorY)) +
                      Group("bonus_blocks", Obj(at(6), blockY, {{"1", "coin"}}, 1) +
                                                Obj(at(7), blockY, {{"1", "mush"}}, 2) +
                                                Obj(at(9), blockY, {{"1", "flower"}}, 3) +
                                                Obj(at(11), blockY, {{"1", "star"}}, 4)) +
                      Group("destroyable_blocks", Obj(at(8), blockY, {{"1", "1"}}, 5) +
                                                      Obj(at(10), blockY, {{"1", "1"}, {"2", "coin"}}, 6)) +
                      Group("trampoline", Point(at(30), kFloorY)) +
                      Group("stand_destroy_blocks", Point(at(40), 15 * 32) + Point(at(41), 15 * 32)) +
                      // The hidden area's points lay the sea over the floor from x = 72 to 102.
                      Group("hidden_bonus_level", Point(at(12), kFloorY, "enter") + Point(at(76), kFloorY, "fall") +
                                                      Point(at(98), kFloorY, "exit") +
                                                      Point(at(16), kFloorY, "spawn")) +
                      Group("enemies", enemies),
                  kWidth);
}

class RandomPlay : public PlayWorld {};

TEST_F(RandomPlay, EveryEnemyKindForTwoMinutesOfRandomInputLogsNoError) {
  const std::string map = EveryEnemyMap();
  std::mt19937 dice(20270102);  // the same presses on every run
  const auto roll = [&](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); };
  constexpr int kFrames = 120 * 60;
  int frames = 0, starts = 0, deaths = 0;
  while (frames < kFrames) {
    Load(map);
    ++starts;
    int deadFor = 0;
    while (frames < kFrames && deadFor < 200 && PlayerAt().x < kWidth - 6) {
      if (frames % 12 == 0) {
        const int stick = roll(8);  // mostly onwards, so the player meets everything
        Hold(Axis::Horizontal, stick < 5 ? 1.f : stick < 7 ? -1.f : 0.f);
        Hold(Axis::Vertical, roll(6) == 0 ? -1.f : 0.f);
        Press(Button::Jump, roll(3) == 0);
        Press(Button::Run, roll(4) == 0);
        Press(Button::Fire, roll(2) == 0);
        Press(Button::Down, roll(10) == 0);
      }
      Frame();
      ++frames;
      if (Player().BehaviorState.IsDead && deadFor++ == 0) ++deaths;
    }
  }
  EXPECT_GE(starts, 1);
  RecordProperty("starts", starts);
  RecordProperty("deaths", deaths);
  for (const LogEntry& e : log_.entries()) {
    EXPECT_NE(e.level, LogLevel::Error) << e.text;
  }
}

}  // namespace
}  // namespace tr::game::testing
