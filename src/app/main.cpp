/*
 * Passes the process arguments to RunCommandLine and returns its exit status.
 */
#include "app/RunCommandLine.h"

int main(int argc, char** argv) { return tr::app::RunCommandLine(argc, argv); }
