/*
 * Reads the settings from JSON, writes them back and works out where the file lives. Load fetches
 * the text and passes it to Parse, whose Reader starts from default settings and overwrites only
 * what it can use. Bad input does not stop the reading: each fault adds a line to problems and its
 * field keeps or gets its default. Save goes the other way, through ToJson and a temporary file.
 */
#include "app/frontend/SettingsFile.h"

#include <SDL_keyboard.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace tr::frontend {

namespace {

using nlohmann::json;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

class Reader {
 public:
  // Both arguments are kept as references, so they must outlive the Reader.
  Reader(const std::string& path, SettingsLoad& out) : path_(path), out_(out) {}

  void Problem(const std::string& what) { out_.problems.push_back("settings file " + path_ + ": " + what); }

  void Read(const json& root) {
    if (!root.is_object()) {
      Problem("expected a JSON object { ... } at the top; using the default settings");
      return;
    }
    Settings& s = out_.settings;
    for (const auto& [key, value] : root.items()) {
      if (key == "windowWidth") ReadSide(key, value, s.windowWidth);
      else if (key == "windowHeight") ReadSide(key, value, s.windowHeight);
      else if (key == "fullscreen") ReadFullscreen(value);
      else if (key == "touchControls") ReadTouch(value);
      else if (key == "bindings") ReadBindings(value);
      else Problem("unknown setting " + Quoted(key) +
                   " (ignored; the settings are windowWidth, windowHeight, fullscreen, touchControls, bindings)");
    }
  }

 private:
  void ReadSide(const std::string& key, const json& v, int& field) {
    const Settings defaults;
    const int fallback = key == "windowWidth" ? defaults.windowWidth : defaults.windowHeight;
    // The type is tested first because get() throws on a value that is not a number. 1280.0 is
    // refused as well, being a float in JSON, and a width of 200 is too small and becomes 1280.
    if (v.is_number_integer() && v.get<long long>() >= Settings::kMinWindowSide &&
        v.get<long long>() <= Settings::kMaxWindowSide) {
      field = v.get<int>();
      return;
    }
    Problem(Quoted(key) + " must be a whole number from " + std::to_string(Settings::kMinWindowSide) + " to " +
            std::to_string(Settings::kMaxWindowSide) + ", not " + v.dump() + "; using " + std::to_string(fallback));
    field = fallback;
  }

  void ReadFullscreen(const json& v) {
    if (v.is_boolean()) {
      out_.settings.fullscreen = v.get<bool>();
      return;
    }
    // The field is left alone, so it still holds its default.
    Problem("\"fullscreen\" must be true or false, not " + v.dump() + "; using false");
  }

  void ReadTouch(const json& v) {
    if (v.is_boolean()) {
      out_.settings.touchControls = v.get<bool>() ? TouchControlsSetting::On : TouchControlsSetting::Off;
      return;
    }
    if (v.is_string() && v.get<std::string>() == "auto") {
      out_.settings.touchControls = TouchControlsSetting::Auto;
      return;
    }
    Problem("\"touchControls\" must be true, false or \"auto\", not " + v.dump() + "; using \"auto\"");
  }

  void ReadBindings(const json& v) {
    if (!v.is_object()) {
      Problem("\"bindings\" must be an object such as {\"Jump\": [\"Space\", \"Z\"]}; using the default keys");
      return;
    }
    const KeyBindings defaults = KeyBindings::Defaults();
    for (const auto& [name, keys] : v.items()) {
      const auto action = KeyActionFromName(name);
      if (!action) {
        Problem("bindings: unknown action " + Quoted(name) +
                " (ignored; the actions are MoveLeft, MoveRight, MoveUp, MoveDown, Jump, Run, Down, Fire)");
        continue;
      }
      const std::string where = "bindings." + name;
      std::vector<json> list;
      // A single name is treated as a list of one: "Space" means the same as ["Space"].
      if (keys.is_string()) list.push_back(keys);
      else if (keys.is_array()) list.assign(keys.begin(), keys.end());
      else {
        Problem(where + " must be a key name or a list of key names, not " + keys.dump() + "; using the default keys");
        continue;
      }
      std::vector<int> codes;
      bool bad = false;
      for (const json& k : list) {
        // Anything but a string becomes the unknown code, so a number in the list is reported just
        // like a misspelt name.
        const SDL_Scancode code = k.is_string() ? SDL_GetScancodeFromName(k.get<std::string>().c_str()) : SDL_SCANCODE_UNKNOWN;
        if (code == SDL_SCANCODE_UNKNOWN) {
          Problem(where + ": unknown key name " + k.dump() + " (key names as SDL writes them: \"Space\", \"Left Shift\", \"A\")");
          bad = true;
          continue;
        }
        codes.push_back(code);
      }
      // An empty list unbinds the action on purpose; a list emptied by bad names does not.
      if (codes.empty() && bad) {
        Problem(where + ": no usable key left; using the default keys");
        continue;
      }
      // The list replaces the default keys instead of adding to them: "Jump": ["Z"] leaves Z
      // alone. Actions the file does not name keep their defaults, and a list with one good and
      // one bad name keeps the good one.
      out_.settings.bindings.For(*action) = std::move(codes);
    }
  }

  const std::string& path_;
  SettingsLoad& out_;
};

}  // namespace

std::string SettingsFile::DefaultPath() { return DefaultPath([](const char* name) { return std::getenv(name); }); }

// Tries XDG_CONFIG_HOME, then HOME. With XDG_CONFIG_HOME set to /cfg the result is
// /cfg/tilerun/settings.json. The lookup is passed in, so the rule does not depend on the real
// environment.
std::string SettingsFile::DefaultPath(const std::function<const char*(const char*)>& getEnv) {
  namespace fs = std::filesystem;
  // The XDG rule: a relative XDG_CONFIG_HOME is invalid and is ignored.
  if (const char* xdg = getEnv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return (fs::path(xdg) / "tilerun" / "settings.json").string();
  if (const char* home = getEnv("HOME"); home && *home)
    return (fs::path(home) / ".config" / "tilerun" / "settings.json").string();
  return "";
}

SettingsLoad SettingsFile::Parse(std::string_view text, const std::string& path) {
  SettingsLoad out;
  // Set before parsing, so a broken file still counts as found and can be told from a first run.
  out.found = true;
  json root;
  try {
    // Comments are accepted in the file, but they are not kept: Save writes only what ToJson
    // builds from the settings.
    root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    // The library's message names the line and column; drop its "[json.exception...]" tag.
    std::string reason = e.what();
    // The 2 skips the bracket and the space, so the text starts right after the tag.
    if (size_t tag = reason.find("] "); tag != std::string::npos) reason = reason.substr(tag + 2);
    Reader(path, out).Problem("not valid JSON (" + reason + "); using the default settings (the file is left as it is)");
    return out;
  }
  Reader(path, out).Read(root);
  return out;
}

SettingsLoad SettingsFile::Load(const std::string& path) {
  SettingsLoad out;
  if (path.empty()) return out;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return out;  // first run: defaults, nothing written
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // The directory test is needed because opening a folder can succeed on some systems and then
  // just yield no text. An empty file passes here and is reported by Parse as invalid JSON.
  if (!in || in.bad() || std::filesystem::is_directory(path, ec)) {
    out.found = true;
    out.problems.push_back("settings file " + path + ": cannot be read; using the default settings");
    return out;
  }
  return Parse(text.str(), path);
}

// The output can be read back by Parse: the key names come from the same SDL table it looks them
// up in. The library sorts object keys, so the order of the assignments does not show in the file.
std::string SettingsFile::ToJson(const Settings& s) {
  json bindings = json::object();
  for (KeyAction a : kAllKeyActions) {
    // An action without keys is written as an empty list, which reads back as unbound and not as
    // the default.
    json keys = json::array();
    for (int code : s.bindings.For(a)) keys.push_back(SDL_GetScancodeName(static_cast<SDL_Scancode>(code)));
    bindings[std::string(KeyActionName(a))] = keys;
  }
  json root = json::object();
  root["windowWidth"] = s.windowWidth;
  root["windowHeight"] = s.windowHeight;
  root["fullscreen"] = s.fullscreen;
  switch (s.touchControls) {
    case TouchControlsSetting::Auto: root["touchControls"] = "auto"; break;
    case TouchControlsSetting::On: root["touchControls"] = true; break;
    case TouchControlsSetting::Off: root["touchControls"] = false; break;
  }
  root["bindings"] = bindings;
  return root.dump(2) + "\n";
}

// Writes a temporary file and then renames it over the target, so a failed write leaves the old
// settings untouched. On failure the reason goes to error, which may be null.
bool SettingsFile::Save(const Settings& settings, const std::string& path, std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write settings file " + path + ": " + why;
    return false;
  };
  if (path.empty()) return fail("no config folder (neither XDG_CONFIG_HOME nor HOME is set)");
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail(ec.message());
  }
  // Placed next to the target because a rename works only within one file system.
  const fs::path temp = target.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << ToJson(settings);
    out.flush();
    // Tested after the flush, since a full disk may show only when the buffered text is really
    // written.
    if (!out) {
      fs::remove(temp, ec);
      return fail("the disk refused the write");
    }
  }
  // The stream is closed by now, as its block has ended, so the file is complete before it takes
  // the target's name.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return fail(ec.message());
  }
  return true;
}

}  // namespace tr::frontend
