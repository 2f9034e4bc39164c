/*
 * Runs the command line on an argv built from the given strings, with std::cout and std::cerr sent
 * to string buffers until it returns.
 */
#include "support/app/RunTilerun.h"

#include <iostream>
#include <sstream>

#include "app/RunCommandLine.h"

namespace tr::app::test {

CliResult RunTilerun(std::vector<std::string> args) {
  args.insert(args.begin(), "tilerun");
  std::vector<char*> argv;
  // These pointers lead into args, which must stay unchanged until the call is over.
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream out, err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return {code, out.str(), err.str()};
}

}  // namespace tr::app::test
