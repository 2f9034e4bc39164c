/*
 * Drives a WindowSession: checks that it opened, alternates frames and waits until Frame returns
 * false, then returns Finish's status.
 */
#include "app/frontend/RunWindow.h"

#include "app/frontend/WindowSession.h"

namespace tr::frontend {

int RunWindow(Engine& engine, const WindowOptions& options) {
  WindowSession session(engine, options);
  if (session.OpenStatus() != 0) return session.OpenStatus();
  while (session.Frame()) session.WaitForNextFrame();
  return session.Finish();
}

}  // namespace tr::frontend
