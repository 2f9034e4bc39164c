#pragma once
// The sprites of one level icon on the scene levels' map: open or locked, and its star
// badge for one, two or three stars ("<atlas>:<frame>" names).
#include <string>

namespace tr {
template <class T>
class FieldList;
}

namespace tr::game {

struct LevelSettings {
  std::string LevelUnlocked;
  std::string LevelLocked;
  std::string OneStar;
  std::string TwoStars;
  std::string ThreeStars;

  static void DeclareFields(FieldList<LevelSettings>& f);
};

}  // namespace tr::game
