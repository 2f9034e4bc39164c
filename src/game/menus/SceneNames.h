#pragma once
// The scenes the game loads by name, in one place. Scene levels are "LV" followed by their
// number (LV0, LV1, ...); the level selection of the scene levels is also reached by its
// build index (assets/scenes/build.json), which must stay 1.
#include <string>

namespace tr::game::SceneNames {

inline constexpr char Game[] = "Game";                // plays the map level "CurrentLevel"
inline constexpr char Home[] = "Home";                // the map levels' home screen
inline constexpr char MyHome[] = "MyHome";            // the menu the start-up screen opens
inline constexpr char SelectLevel[] = "SelectLevel";  // the scene levels' map
inline constexpr char Story1[] = "Story1";            // the first story scene
inline constexpr char Story2[] = "Story2";            // the second, which leads to the map
inline constexpr char Shop[] = "Shop";
inline constexpr char Win[] = "Win";                  // a scene level won
inline constexpr char GameOver[] = "GameOver";        // a scene level lost
inline constexpr char SceneLevelPrefix[] = "LV";
inline constexpr int SelectLevelBuildIndex = 1;

// "LV" + n.
inline std::string SceneLevel(int n) { return SceneLevelPrefix + std::to_string(n); }

}  // namespace tr::game::SceneNames
