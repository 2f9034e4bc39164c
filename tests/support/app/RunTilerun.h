#pragma once
// Runs the tilerun command line in-process, as the binary would with these arguments
// (after the program name), and keeps what it printed and its exit status.
#include <string>
#include <vector>

namespace tr::app::test {

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

CliResult RunTilerun(std::vector<std::string> args);

}  // namespace tr::app::test
