#pragma once
// The window front end: opens a resizable window, puts the SDL renderer, sound device
// and system services into the engine, loads the start scene and runs the frame loop
// until the window closes or the game quits.
//
// Keys the window itself handles: F11 and Alt+Enter toggle fullscreen; Escape (and the
// phone's back key) goes to onEscape first and quits when it does not handle it.
// Losing focus or going to the background pauses game time (restored on return unless
// the game had paused itself) and flushes the preference store.
#include <functional>
#include <string>

namespace tr {
class Engine;
}

namespace tr::frontend {

struct WindowOptions {
  std::string scene;       // the scene to open; empty: the first of the build list
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool touchControls = false;  // force the on-screen controls on a desktop
  std::string title = "Tilerun";
  // Non-empty: write the session's inputs to this file as an input script when the window
  // closes. A recorded session runs at a fixed 1/60 s a frame, as headless replays do.
  std::string recordPath{};
  // Escape or the back key: true when the game handled it (paused, closed a panel...).
  std::function<bool(Engine&)> onEscape{};
};

// The exit status: 0 after a normal quit, 1 when the window or the start scene cannot be
// opened (the reason is printed).
int RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace tr::frontend
