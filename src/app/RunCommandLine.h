#pragma once
// The tilerun command line as the binary runs it: the global options, every command, the
// dispatch to the one given (the window or headless frames when none is). Reports go to
// standard output, problems to standard error; returns the exit status.
namespace tr::app {

int RunCommandLine(int argc, char** argv);

}  // namespace tr::app
