#pragma once
// settings.json in the user's config folder: $XDG_CONFIG_HOME/tilerun/settings.json, else
// ~/.config/tilerun/settings.json. Reading never fails: a missing file gives the defaults
// (and writes nothing); a malformed one is reported, named by its path, and whatever is
// bad falls back to its default while the file stays untouched for the user to fix.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frontend/Settings.h"

namespace tr::frontend {

struct SettingsLoad {
  Settings settings;
  bool found = false;                 // the file existed
  std::vector<std::string> problems;  // one line each, naming the file; empty when all was well
};

class SettingsFile {
 public:
  // The settings path from the environment; empty when neither XDG_CONFIG_HOME nor HOME
  // is set (then the game runs on defaults and cannot save).
  static std::string DefaultPath();
  static std::string DefaultPath(const std::function<const char*(const char*)>& getEnv);

  static SettingsLoad Load(const std::string& path);
  // `path` only names the file in messages.
  static SettingsLoad Parse(std::string_view json, const std::string& path);

  // Writes every setting (creating the folder), through a temporary file so that a crash
  // mid-write leaves the old file whole. False with `error` set when it could not.
  static bool Save(const Settings& settings, const std::string& path, std::string* error = nullptr);
  static std::string ToJson(const Settings& settings);
};

}  // namespace tr::frontend
