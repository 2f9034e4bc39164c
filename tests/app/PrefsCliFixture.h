#pragma once
// Runs `tilerun prefs ...` in-process on a store in a fresh temporary folder, capturing
// the exit status and both output streams.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"

using tr::app::test::CliResult;

class PrefsCliTest : public ::testing::Test {
 protected:
  // Runs `tilerun [GLOBALS...] --prefs <store> prefs ARGS...` in-process (with
  // prefsFirst = false, --prefs goes last).
  CliResult Run(std::vector<std::string> args, bool prefsFirst = true, std::vector<std::string> globals = {}) {
    std::vector<std::string> argv = globals;
    if (prefsFirst) argv.insert(argv.end(), {"--prefs", path_});
    argv.push_back("prefs");
    argv.insert(argv.end(), args.begin(), args.end());
    if (!prefsFirst) argv.insert(argv.end(), {"--prefs", path_});
    return tr::app::test::RunTilerun(argv);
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
