#pragma once
// The saved progress a headless run starts from (`--prefs FILE` for simulate, screenshot
// and --headless): the store file's entries are copied into the run's in-memory store, and
// the file itself is only read, never written, so a scripted run ("die with 120 coins and
// get the continue offer") cannot change the progress it starts from.
#include <string>

namespace tr {
class PreferenceStore;
}

namespace tr::app {

// Copies every entry of the store file at `path` into `into`. False with the reason when
// the file does not exist or cannot be read as a store (nothing is copied then).
bool LoadStartState(const std::string& path, PreferenceStore& into, std::string& error);

}  // namespace tr::app
