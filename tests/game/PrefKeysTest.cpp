/*
 * Pins the names and missing values of the saved preferences, so that changing a constant by
 * accident fails here before it loses track of data already stored. Fixed keys are compared with
 * literal spellings, and per-level keys are built from a level number and compared whole.
 */
#include "game/progress/PrefKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace tr::game;

// The saved keys as players' stores already hold them: spelling and missing value.
struct IntKeyCase {
  const char* constant;
  const char* expectedKey;
  int constantDefault;
  int expectedDefault;
};

// Most values default to 0; PlayTime starts at 1, HP and STAMINA at 100. A new integer key needs a
// row here and an entry in the distinctness test below.
TEST(PrefKeys, IntegerKeysAreSpelledAsStoredAndHaveTheirMissingValues) {
  const IntKeyCase cases[] = {
      {PrefKeys::Level, "Level", PrefDefaults::Level, 0},
      {PrefKeys::CurrentLevel, "CurrentLevel", PrefDefaults::CurrentLevel, 0},
      {PrefKeys::Coin, "Coin", PrefDefaults::Coin, 0},
      {PrefKeys::PlayTimeX, "PlayTimeX", PrefDefaults::PlayTimeX, 0},
      {PrefKeys::PlayTime, "PlayTime", PrefDefaults::PlayTime, 1},
      {PrefKeys::MONEY, "MONEY", PrefDefaults::MONEY, 0},
      {PrefKeys::SOUL, "SOUL", PrefDefaults::SOUL, 0},
      {PrefKeys::Character, "Character", PrefDefaults::Character, 0},
      {PrefKeys::CharacterUnlock, "CharacterUnlock", PrefDefaults::CharacterUnlock, 0},
      {PrefKeys::HP, "HP", PrefDefaults::HP, 100},
      {PrefKeys::STAMINA, "STAMINA", PrefDefaults::STAMINA, 100},
      {PrefKeys::Sound, "Sound", PrefDefaults::Sound, 0},
      {PrefKeys::Story, "Story", PrefDefaults::Story, 0},
      {PrefKeys::LEVEL, "LEVEL", PrefDefaults::LEVEL, 0},
  };
  for (const IntKeyCase& c : cases) {
    // Converted to std::string because EXPECT_EQ on two const char* would compare addresses.
    EXPECT_EQ(std::string(c.constant), c.expectedKey);
    EXPECT_EQ(c.constantDefault, c.expectedDefault) << c.expectedKey;
  }
  // Star has no row above because its key exists only with a level number, from StarKey.
  EXPECT_EQ(PrefDefaults::Star, 0);
}

TEST(PrefKeys, OtherKeysAreSpelledAsStored) {
  EXPECT_STREQ(PrefKeys::KillLeft, "KillLeft");
  // The stored spelling starts with a small c, unlike the constant's name.
  EXPECT_STREQ(PrefKeys::CurrentCamPos, "currentCamPos");
}

TEST(PrefKeys, EveryKeyIsDistinctIncludingLevelAndLEVEL) {
  const char* all[] = {PrefKeys::Level, PrefKeys::CurrentLevel, PrefKeys::Coin, PrefKeys::PlayTimeX,
                       PrefKeys::PlayTime, PrefKeys::MONEY, PrefKeys::SOUL, PrefKeys::Character,
                       PrefKeys::CharacterUnlock, PrefKeys::HP, PrefKeys::STAMINA, PrefKeys::Sound,
                       PrefKeys::Story, PrefKeys::LEVEL, PrefKeys::KillLeft, PrefKeys::CurrentCamPos};
  std::set<std::string> keys(std::begin(all), std::end(all));
  // The set drops equal spellings, so a duplicate makes it smaller than the array. The comparison
  // is case-sensitive, which keeps Level and LEVEL apart.
  EXPECT_EQ(keys.size(), std::size(all));
}

TEST(PrefKeys, PerLevelKeysAppendTheDecimalNumber) {
  struct Case {
    int level;
    const char* star;
    const char* finished;
    const char* starts;
  };
  // Level 0 still gets its digit, and no number is padded.
  const Case cases[] = {
      {7, "Star7", "isFinished7", "startsCount7"},
      {0, "Star0", "isFinished0", "startsCount0"},
      {10, "Star10", "isFinished10", "startsCount10"},
      {105, "Star105", "isFinished105", "startsCount105"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StarKey(c.level), c.star);
    EXPECT_EQ(IsFinishedKey(c.level), c.finished);
    EXPECT_EQ(StartsCountKey(c.level), c.starts);
  }
}

}  // namespace
