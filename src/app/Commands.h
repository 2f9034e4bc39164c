#pragma once
// The command line: global options shared by every command, and one Add…Command
// function per sub-command, each in its own file. RunCommandLine parses and dispatches.
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace tr::app {

struct GlobalOptions {
  bool headless = false;
  std::string prefsPath;   // empty: the store in the user's data folder
  std::string assetsDir;   // empty: the assets folder found next to the binary or the source tree
  long long seed = 0;      // 0: a seed from the clock (the window); headless runs default to 1
  bool seedGiven = false;
  // The default command (no sub-command):
  int level = -1;          // --level N: write "CurrentLevel" = N and open the level scene
  std::string scene;       // --scene NAME
  int frames = -1;         // --frames N with --headless: run N frames and print the scene
  bool json = false;
  bool touch = false;      // --touch: show the touch controls on a desktop
  std::string recordPath;  // --record FILE: write the player's inputs as a script
};

struct Command {
  std::optional<CliCommand> sub;  // none for the default command
  std::function<int()> run;       // the exit status
};

Command AddGameCommand(CliCommand app, GlobalOptions& g);  // the default: window, or headless frames
Command AddPrefsCommand(CliCommand app, GlobalOptions& g);
Command AddSimulateCommand(CliCommand app, GlobalOptions& g);
Command AddScreenshotCommand(CliCommand app, GlobalOptions& g);
Command AddRenderMapCommand(CliCommand app, GlobalOptions& g);
Command AddCheckMapCommand(CliCommand app, GlobalOptions& g);

}  // namespace tr::app
