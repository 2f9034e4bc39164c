#pragma once
// Every key under which the game keeps its progress in the preference store, and what a
// read gives when the key is missing. Stored values must stay readable across versions:
// never rename a key.
//
// "Level" (map levels unlocked) and "LEVEL" (scene level to load) are two different keys.
// Keys for one level are built from a prefix and the level number, only by the functions
// below: the decimal number, no separator, no leading zeros ("Star7").
#include <string>

namespace tr::game {

namespace PrefKeys {
// Map levels
inline constexpr char Level[] = "Level";                // highest unlocked map level, from 1 (a stored 0 means 1)
inline constexpr char CurrentLevel[] = "CurrentLevel";  // map level to play
inline constexpr char StarPrefix[] = "Star";            // + level: stars of its latest clear, 0 = never cleared
inline constexpr char Coin[] = "Coin";                  // coins carried from level to level
inline constexpr char PlayTimeX[] = "PlayTimeX";        // map-level clears so far
// Scene levels
inline constexpr char LEVEL[] = "LEVEL";  // scene level to load ("LV" + number), 0 to 4
inline constexpr char Story[] = "Story";  // story scenes moved past
// Map-style selection screen
inline constexpr char IsFinishedPrefix[] = "isFinished";    // + level: boolean 0 or 1
inline constexpr char StartsCountPrefix[] = "startsCount";  // + level: best star count, never lowered
inline constexpr char CurrentCamPos[] = "currentCamPos";    // string: three floats as a typed array
// Shop and currencies
inline constexpr char MONEY[] = "MONEY";                       // gold
inline constexpr char SOUL[] = "SOUL";                         // soul
inline constexpr char Character[] = "Character";               // equipped character, 0 to 21
inline constexpr char CharacterUnlock[] = "CharacterUnlock";   // characters 0 to this may be equipped
inline constexpr char HP[] = "HP";                             // health upgrade shown in the shop
inline constexpr char STAMINA[] = "STAMINA";                   // stamina upgrade shown in the shop
inline constexpr char PlayTime[] = "PlayTime";                 // prize multiplier; nothing writes it
// Settings and counters
inline constexpr char Sound[] = "Sound";        // 1 = muted, 0 = sound on
inline constexpr char KillLeft[] = "KillLeft";  // kills still required
}  // namespace PrefKeys

// What a read of each integer key gives when the key is missing.
// "KillLeft" has no fixed default: its reader passes its own `kill` value. "isFinished"+n,
// "startsCount"+n and "currentCamPos" are read only when present (HasKey); when absent
// the scene's own setting stays.
namespace PrefDefaults {
inline constexpr int Level = 0;
inline constexpr int CurrentLevel = 0;
inline constexpr int Star = 0;
inline constexpr int Coin = 0;
inline constexpr int PlayTimeX = 0;
inline constexpr int LEVEL = 0;
inline constexpr int Story = 0;
inline constexpr int MONEY = 0;
inline constexpr int SOUL = 0;
inline constexpr int Character = 0;
inline constexpr int CharacterUnlock = 0;
inline constexpr int HP = 100;
inline constexpr int STAMINA = 100;
inline constexpr int PlayTime = 1;
inline constexpr int Sound = 0;
}  // namespace PrefDefaults

// "Star" + level, "isFinished" + level, "startsCount" + level.
std::string StarKey(int level);
std::string IsFinishedKey(int level);
std::string StartsCountKey(int level);

}  // namespace tr::game
