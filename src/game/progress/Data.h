#pragma once
// What the scene levels' map keeps of a played level: whether it is finished, and its best
// star count (a worse run never lowers it). Written without saving; the store's own flush
// keeps it.
namespace tr {
class PreferenceStore;
}

namespace tr::game {

class Data {
 public:
  static void SaveData(PreferenceStore& prefs, int levelIndex, bool isFinished, int starsCount);
};

}  // namespace tr::game
