/*
 * Opens a preference store file for reading and replays its entries, by type, into a store the
 * caller owns; a failure leaves a message in error.
 */
#include "app/StartState.h"

#include <filesystem>

#include "app/PrefsSupport.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace tr::app {

bool LoadStartState(const std::string& path, PreferenceStore& into, std::string& error) {
  // With ec passed, a failed lookup counts as false instead of throwing; a directory fails the
  // test too.
  std::error_code ec;
  // A mistyped path would otherwise start from nothing without a word.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "cannot read the start state '" + path + "': no such file";
    return false;
  }
  std::string problem;
  std::unique_ptr<SqlitePrefStore> store = OpenForReading(path, problem);
  // problem is the only failure signal tested, so store is dereferenced only once it is known to
  // be empty.
  if (!problem.empty()) {
    error = "cannot read the start state '" + path + "': " + problem;
    return false;
  }
  for (const PrefEntry& e : store->Entries()) {
    switch (e.type) {
      case PrefType::Int: into.SetInt(e.key, static_cast<int>(e.intValue)); break;
      case PrefType::Float: into.SetFloat(e.key, static_cast<float>(e.floatValue)); break;
      case PrefType::String: into.SetString(e.key, e.stringValue); break;
    }
  }
  return true;
}

}  // namespace tr::app
