/*
 * Declares the options for playing the game and returns the action that runs it, either headless
 * for a fixed number of frames or in a window or browser page. The action reads the options
 * through a reference when it is run, after parsing has filled them, so they must outlive it.
 */
#include <iostream>

#include "app/Commands.h"
#include "app/GameWindow.h"
#include "app/HeadlessRun.h"
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserGame.h"
#endif
#include "game/GameComponents.h"

namespace tr::app {

// The default command: opens the window at the start-up scene, or runs frames headless.
Command AddGameCommand(CliCommand app, GlobalOptions& g) {
  app.Option("--level", g.level, "Write CurrentLevel = N and open the level scene");
  app.Option("--scene", g.scene, "Open this scene");
  app.Option("--frames", g.frames, "With --headless: run this many frames and print the scene");
  app.Flag("--json", g.json, "Print the report as JSON");
  app.Flag("--touch", g.touch, "Show the touch controls on a desktop");
  app.Option("--record", g.recordPath, "Write the player's inputs to this script file");
  Command c;
  c.run = [&g] {
    game::RegisterGameComponents();  // scenes name the game's components
    if (g.headless) {
      // The default of -1 means --frames was not given; 0 is accepted.
      if (g.frames < 0) {
        std::cerr << "tilerun: --headless needs --frames N (the number of frames to run)\n";
        return 2;
      }
      HeadlessRequest r;
      r.scene = g.scene;
      r.frames = g.frames;
      r.json = g.json;
      // With --level 3 alone the scene becomes "Game"; an explicit --scene is kept and the level
      // is still passed on.
      if (g.level >= 0) {
        r.level = g.level;
        if (r.scene.empty()) r.scene = "Game";
      }
      return RunHeadless(g, r, std::cout, std::cerr);
    }
    // The window branch.
#ifdef __EMSCRIPTEN__
    return RunInBrowser(g);
#else
    GameWindow window(g);
    if (window.OpenStatus() != 0) return window.Finish();
    while (window.Frame()) window.WaitForNextFrame();
    return window.Finish();
#endif
  };
  return c;
}

}  // namespace tr::app
