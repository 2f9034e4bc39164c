#pragma once
// The game in its window: the player's preference store, the engine, the window's ads
// and the window session, made together from the command line and ended together.
// The desktop runs it to the end in a loop; the browser a frame at a time from the
// page's frame callback.
#include <memory>

#include "engine/prefs/SqlitePrefStore.h"

namespace tr {
class Engine;
}

namespace tr::app {

struct GlobalOptions;

class GameWindow {
 public:
  // Opens the store (the given options, at --prefs or the user's data folder), the engine
  // on the asset folder and the window at the start scene (--scene, --level).
  GameWindow(const GlobalOptions& g, SqlitePrefStore::Options storeOptions = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // 0 when the game is open; 1 when the asset folder, the window or the start scene is
  // missing (the reason is printed).
  int OpenStatus() const { return status_; }
  // One frame; false once the game is over (window closed, game quit).
  bool Frame();
  void WaitForNextFrame();
  // Ends the window and writes the store. The exit status.
  int Finish();

  Engine* engine() { return engine_.get(); }  // null when the game could not open

 private:
  struct Parts;
  std::unique_ptr<SqlitePrefStore> prefs_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Parts> parts_;  // the ads and the session
  int status_ = 1;
};

}  // namespace tr::app
