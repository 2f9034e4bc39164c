#pragma once
// The paged level panel of the home screen: twenty map levels a page, each button locked
// or open with its stars, and a tap on an open one starts that level in "Game".
// Button i (0-based) of page p shows level 20·p + i + 1, whatever the number of buttons.
// A level is open when it is unlocked ("Level") and its map ships; the pages end at the
// last one holding a shipped level, or at `maxPanelIndex` if that comes first.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Text;
}

namespace tr::game {

class LevelPanel : public Behaviour {
 public:
  static constexpr int kLevelsPerPage = 20;

  int panelIndex = 0;                    // the page shown, from 0; not set in the scene
  std::vector<Ref<GameObject>> _itemList;  // level buttons with "Text" and "Star" children
  std::string lockBg;                    // button backgrounds (sprite names)
  std::string openBg;
  std::vector<std::string> starBg;  // sprites for 1, 2 and 3 stars
  Ref<GameObject> loading;          // shown as the level starts loading
  int maxPanelIndex = 0;            // the last page at most (the shipped maps may end it sooner)
  Ref<ui::Text> pageText;           // "1/3": the page shown of the pages there are

  static void DeclareFields(FieldList<LevelPanel>& f);

  void Start() override;
  void Update() override;

  void NextPanel();
  void PrePanel();
  // `index` is the button's number on its page, 1 to 20; a locked level does nothing.
  void LoadLevel(int index);
  void LoadLevelInfo();

  // The last page there is: the page of the last shipped level, at most maxPanelIndex.
  int lastPage() const;

 private:
  bool IsOpen(int level) const;

  int shippedLevels_ = 0;  // counted at the start step, once a scene
};

}  // namespace tr::game
