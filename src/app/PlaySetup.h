#pragma once
// Getting a level ready to play headless, shared by `simulate` and `screenshot`: which
// scene to open (a scene by name, the level scene at level N, or the level scene playing a
// map file), and the input script that drives it frame by frame.
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"

namespace tr {
class Engine;
class VirtualInput;
}  // namespace tr

namespace tr::app {

// The frame rates a headless run takes (`--fps N`: frames of 1/N s). Below 10 a frame would
// near the engine's cap on one frame's game time; above 1000 nothing is left to see.
inline constexpr int kMinFps = 10;
inline constexpr int kMaxFps = 1000;

// Reads a --size value "WIDTHxHEIGHT" (sides of 16 to 8192 pixels).
bool ParseViewSize(const std::string& text, int& width, int& height);

struct PlaySource {
  std::string scene;      // a scene by name
  int level = -1;         // >= 0: the level scene playing "Level" + N, or with a map file the number it plays as
  std::string mapFile;    // non-empty: the level scene playing this map
  std::string root;       // the folder the map's files may be read from (empty: tiled::FindProjectRoot's choice)
  std::string inputFile;  // optional input script
  // Without: no source given opens the first scene of the build list, as the window does.
  bool sceneRequired = false;
};

class PlaySetup {
 public:
  ~PlaySetup();  // forgets the map file, so that no later level start of the engine plays it

  // Sets the engine up for the game, checks the source, reads the map file and the
  // script, writes "CurrentLevel" for a level. False with a message for the user (nothing
  // has been loaded then).
  bool Prepare(Engine& engine, const PlaySource& source, std::string& error);
  // The scene to open.
  const std::string& Scene() const { return scene_; }
  // Applies the script's changes of `frame` (frames count from 0); call before the
  // input's BeginFrame. The script's pointer places (1280 x 720 pixels) are scaled to the
  // run's view of `viewWidth` x `viewHeight`.
  void ApplyFrame(long long frame, VirtualInput& input, int viewWidth, int viewHeight);

 private:
  std::string scene_;
  std::unique_ptr<ScriptedInput> script_;
  Engine* externalMapOn_ = nullptr;  // the engine given the map file
};

}  // namespace tr::app
