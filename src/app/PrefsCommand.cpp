// `tilerun prefs set|get|dump|delete`: reads and writes the preference store from the
// command line. Every write is flushed before the command returns; bad input is refused
// before the store is opened, so nothing is written then.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/Commands.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace tr::app {

namespace {

struct PrefsArgs {
  std::string key;
  std::string value;
  std::string type;  // empty: inferred from the value
  bool json = false;
};

size_t SkipDigits(const std::string& text, size_t i) {
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i;
}

// -?[0-9]+
bool IsWholeNumber(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t end = SkipDigits(text, start);
  return end > start && end == text.size();
}

// -?(digits.digits? | .digits | digits) with an optional exponent, and at least a point or
// an exponent: "1.5", ".5", "1.", "1e3", "-2.5E-3".
bool IsDecimalNumber(const std::string& text) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t intEnd = SkipDigits(text, i);
  bool digits = intEnd > i;
  bool point = false;
  i = intEnd;
  if (i < text.size() && text[i] == '.') {
    point = true;
    size_t fracEnd = SkipDigits(text, i + 1);
    digits = digits || fracEnd > i + 1;
    i = fracEnd;
  }
  if (!digits) return false;
  bool exponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expEnd = SkipDigits(text, j);
    if (expEnd == j) return false;
    exponent = true;
    i = expEnd;
  }
  return i == text.size() && (point || exponent);
}

// Without a type: a whole number in the 32-bit range is an int, a decimal number a float,
// anything else a string. A number that does not fit its type is an error, not a string.
std::optional<PrefEntry> ParseValue(const std::string& text, const std::string& typeName, std::string& error) {
  PrefEntry e;
  std::optional<PrefType> type = ParsePrefType(typeName);
  if (!type) type = IsWholeNumber(text) ? PrefType::Int : IsDecimalNumber(text) ? PrefType::Float : PrefType::String;
  e.type = *type;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  switch (*type) {
    case PrefType::Int: {
      if (!IsWholeNumber(text)) {
        error = "an int must be a whole number, got \"" + text + "\"";
        return std::nullopt;
      }
      int value = 0;
      auto [end, ec] = std::from_chars(first, last, value);
      if (ec != std::errc() || end != last) {
        error = text + " is outside the int range (" + std::to_string(std::numeric_limits<int>::min()) + " to " +
                std::to_string(std::numeric_limits<int>::max()) + "); give --type string to keep it as text";
        return std::nullopt;
      }
      e.intValue = value;
      return e;
    }
    case PrefType::Float: {
      if (!IsWholeNumber(text) && !IsDecimalNumber(text)) {
        error = "a float must be a decimal number, got \"" + text + "\"";
        return std::nullopt;
      }
      float value = 0;
      auto [end, ec] = std::from_chars(first, last, value);
      if (ec != std::errc() || end != last || !std::isfinite(value)) {
        error = text + " is outside the float range; give --type string to keep it as text";
        return std::nullopt;
      }
      e.floatValue = value;
      return e;
    }
    case PrefType::String:
      e.stringValue = text;
      return e;
  }
  return std::nullopt;
}

// The shortest text that reads back as the same float.
std::string FloatText(double stored) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(stored));
  return ec == std::errc() ? std::string(buf, end) : std::to_string(stored);
}

std::string ValueText(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return std::to_string(e.intValue);
    case PrefType::Float: return FloatText(e.floatValue);
    case PrefType::String: return e.stringValue;
  }
  return {};
}

nlohmann::json ValueJson(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return e.intValue;
    case PrefType::Float: return std::stod(FloatText(e.floatValue));  // 0.1, not 0.10000000149011612
    case PrefType::String: return e.stringValue;
  }
  return nullptr;
}

std::string Quoted(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Fail(const std::string& message) {
  std::cerr << "tilerun prefs: " << message << "\n";
  return 1;
}

// Readers never create, write or move the file, even a damaged one: that is for the game.
std::unique_ptr<SqlitePrefStore> OpenForReading(const std::string& path, std::string& problem) {
  SqlitePrefStore::Options o;
  o.readOnly = true;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  auto store = std::make_unique<SqlitePrefStore>(path, o);
  std::error_code ec;
  if (store->OpenStatus().state == SqlitePrefStore::OpenState::InMemoryOnly && std::filesystem::exists(path, ec)) {
    problem = store->OpenStatus().message;
  }
  return store;
}

std::unique_ptr<SqlitePrefStore> OpenForWriting(const std::string& path, std::string& problem) {
  SqlitePrefStore::Options o;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  auto store = std::make_unique<SqlitePrefStore>(path, o);
  if (store->OpenStatus().state == SqlitePrefStore::OpenState::InMemoryOnly) {
    problem = "nothing was written to " + path;  // the store has logged why
  }
  return store;
}

int RunSet(const PrefsArgs& a, const std::string& path) {
  if (a.key.empty()) return Fail("the key must not be empty");
  std::string error;
  std::optional<PrefEntry> entry = ParseValue(a.value, a.type, error);
  if (!entry) return Fail(error + "; nothing was written");
  std::string problem;
  auto store = OpenForWriting(path, problem);
  if (!problem.empty()) return Fail(problem);
  bool ok = entry->type == PrefType::Int     ? store->SetInt(a.key, static_cast<int>(entry->intValue))
            : entry->type == PrefType::Float ? store->SetFloat(a.key, static_cast<float>(entry->floatValue))
                                             : store->SetString(a.key, entry->stringValue);
  if (!ok) return Fail("the store refused \"" + a.key + "\"");
  if (!store->Flush()) return Fail(store->LastError());
  return 0;
}

int RunGet(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return Fail(problem);
  for (const PrefEntry& e : store->Entries()) {
    if (e.key == a.key) {
      std::cout << ValueText(e) << "\n";
      return 0;
    }
  }
  return Fail("no key " + Quoted(a.key) + " in " + path);
}

int RunDump(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return Fail(problem);
  const std::vector<PrefEntry> entries = store->Entries();
  if (a.json) {
    nlohmann::ordered_json out = {{"store", path}, {"entries", nlohmann::ordered_json::array()}};
    for (const PrefEntry& e : entries) {
      out["entries"].push_back(nlohmann::ordered_json{{"key", e.key}, {"type", PrefTypeName(e.type)}, {"value", ValueJson(e)}});
    }
    std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  }
  size_t width = 0;
  for (const PrefEntry& e : entries) width = std::max(width, e.key.size());
  for (const PrefEntry& e : entries) {
    std::string value = e.type == PrefType::String ? Quoted(e.stringValue) : ValueText(e);
    std::cout << e.key << std::string(width - e.key.size() + 2, ' ') << PrefTypeName(e.type)
              << std::string(8 - std::string(PrefTypeName(e.type)).size(), ' ') << value << "\n";
  }
  return 0;
}

int RunDelete(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForWriting(path, problem);
  if (!problem.empty()) return Fail(problem);
  if (!store->HasKey(a.key)) return Fail("no key " + Quoted(a.key) + " in " + path);
  store->DeleteKey(a.key);
  if (!store->Flush()) return Fail(store->LastError());
  return 0;
}

}  // namespace

Command AddPrefsCommand(CLI::App& app, GlobalOptions& g) {
  auto args = std::make_shared<PrefsArgs>();
  Command c;
  c.sub = app.add_subcommand("prefs", "Read and write the preference store (--prefs PATH picks the file)");
  c.sub->require_subcommand(1);
  c.sub->fallthrough();  // `--prefs PATH` may also follow the sub-command

  CLI::App* set = c.sub->add_subcommand("set", "Write KEY = VALUE and flush it to disk");
  set->add_option("KEY", args->key, "Key")->required();
  set->add_option("VALUE", args->value, "Value (a value starting with '-' that is no number goes after --)")->required();
  set->add_option("--type", args->type, "int, float or string; without it a whole number is an int, a decimal number a float, anything else a string")
      ->check(CLI::IsMember({"int", "float", "string"}));
  CLI::App* get = c.sub->add_subcommand("get", "Print the value of KEY (exit 1 when it is missing)");
  get->add_option("KEY", args->key, "Key")->required();
  CLI::App* dump = c.sub->add_subcommand("dump", "Print every entry, sorted by key");
  dump->add_flag("--json", args->json, "Print the entries as JSON");
  CLI::App* del = c.sub->add_subcommand("delete", "Remove KEY and flush (exit 1 when it is missing)");
  del->add_option("KEY", args->key, "Key")->required();
  for (CLI::App* s : {set, get, dump, del}) s->fallthrough();

  c.run = [args, set, get, dump, del, &g] {
    const std::string path = g.prefsPath.empty() ? SqlitePrefStore::DefaultPath() : g.prefsPath;
    if (set->parsed()) return RunSet(*args, path);
    if (get->parsed()) return RunGet(*args, path);
    if (dump->parsed()) {
      PrefsArgs a = *args;
      a.json = a.json || g.json;
      return RunDump(a, path);
    }
    if (del->parsed()) return RunDelete(*args, path);
    return Fail("give one of set, get, dump, delete");
  };
  return c;
}

}  // namespace tr::app
