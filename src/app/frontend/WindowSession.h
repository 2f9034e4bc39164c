#pragma once
// One session of the window front end, a frame at a time: opening puts the SDL renderer,
// sound device and system services into the engine and loads the start scene; Frame()
// runs one frame; Finish() ends it. The desktop drives it in a loop (RunWindow); the
// browser calls Frame() from its own frame callback, since a web page must return to the
// browser between frames.
#include <memory>

#include "app/frontend/RunWindow.h"

namespace tr {
class Engine;
}

namespace tr::frontend {

class WindowSession {
 public:
  // Opens the window and the start scene. The engine must outlive the session.
  WindowSession(Engine& engine, const WindowOptions& options);
  // Takes the back ends out of the engine again (and unloads the scene's objects, which
  // may hold on to them).
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // 0 when the session is open; 1 when the window, the start scene or the recording file
  // could not be opened (the reason is printed). Frame() does nothing then.
  int OpenStatus() const;

  // Handles the events since the last frame, runs one frame of the game and draws it.
  // False once the session is over: the window was closed or the game quit.
  bool Frame();
  // Sleeps what is left of the frame when the display does not pace the presents (the
  // desktop loop calls it between frames).
  void WaitForNextFrame();
  // Ends the session: writes the preference store and the recording. The exit status.
  int Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr::frontend
