#pragma once
// Runs `tilerun prefs ...` in-process on a store in a fresh temporary folder, capturing
// the exit status and both output streams, as main() would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/common/TempFolder.h"

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

class PrefsCliTest : public ::testing::Test {
 protected:
  // Runs `tilerun [GLOBALS...] --prefs <store> prefs ARGS...` in-process, as main() would
  // (with prefsFirst = false, --prefs goes last).
  CliResult Run(std::vector<std::string> args, bool prefsFirst = true, std::vector<std::string> globals = {}) {
    std::vector<std::string> argv = {"tilerun"};
    argv.insert(argv.end(), globals.begin(), globals.end());
    if (prefsFirst) argv.insert(argv.end(), {"--prefs", path_});
    argv.push_back("prefs");
    argv.insert(argv.end(), args.begin(), args.end());
    if (!prefsFirst) argv.insert(argv.end(), {"--prefs", path_});
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());

    tr::app::CommandLine cli{"test", "tilerun"};
    tr::app::GlobalOptions g;
    cli.Root().Option("--prefs", g.prefsPath);
    cli.Root().Flag("--json", g.json);
    tr::app::Command command = tr::app::AddPrefsCommand(cli.Root(), g);

    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const std::optional<int> usage = cli.Parse(static_cast<int>(raw.size()), raw.data(), out, err);
    const int code = usage ? (*usage == 0 ? 0 : 2) : command.run();  // main() exits 2 on every usage error
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
  }

  std::vector<tr::PrefEntry> Stored() {
    tr::SqlitePrefStore::Options o;
    o.readOnly = true;
    return tr::SqlitePrefStore(path_, o).Entries();
  }

  tr::test::TempFolder temp_{"prefs-cli"};
  std::filesystem::path dir_ = temp_.path();
  std::string path_ = (dir_ / "prefs.db").string();
  tr::LogCapture log_;
};
