// `tilerun prefs set|get|dump|delete`: reads and writes the preference store from the
// command line (the typed verbs are in PrefsTypedCommand.cpp). Every write is flushed
// before the command returns; bad input is refused before the store is opened, so
// nothing is written then.
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/Commands.h"
#include "app/PrefsSupport.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace tr::app {

namespace {

// One set of fields shared by set, get, dump and delete. That works because exactly one
// sub-command is accepted per run, so no two of them fill the same field.
struct PrefsArgs {
  std::string key;
  std::string value;
  std::string type;  // empty: inferred from the value
  bool json = false;
};

// Without a type: a whole number in the 32-bit range is an int, a decimal number a float,
// anything else a string. A number that does not fit its type is an error, not a string.
std::optional<PrefEntry> ParseValue(const std::string& text, const std::string& typeName, std::string& error) {
  PrefEntry e;
  std::optional<PrefType> type = ParsePrefType(typeName);
  // Used when no type was named. "12" becomes an int, "1.5" a float and "abc" or a lone "-" a
  // string. The whole number test goes first, so "3000000000" is taken as an int and then fails
  // the range check below instead of turning into a float or a string.
  if (!type) type = IsWholeNumber(text) ? PrefType::Int : IsDecimalNumber(text) ? PrefType::Float : PrefType::String;
  e.type = *type;
  // A number out of its type's range may still be meant as text.
  const char* keepAsText = "; give --type string to keep it as text";
  switch (*type) {
    case PrefType::Int: {
      int value = 0;
      if (!ParseInt(text, value, error)) {
        // The hint is added only when the text is a number that is too large or too small. With
        // --type int, "abc" gets the plain message, because there the type was the mistake.
        if (IsWholeNumber(text)) error += keepAsText;
        return std::nullopt;
      }
      e.intValue = value;
      return e;
    }
    case PrefType::Float: {
      float value = 0;
      if (!ParseFloat(text, value, error)) {
        if (IsWholeNumber(text) || IsDecimalNumber(text)) error += keepAsText;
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

// Gives the bare value for `get`, with strings unquoted so that scripts can use the output
// directly. Floats are narrowed first, so FloatText finds the shortest text for the float and not
// for its longer double form.
std::string ValueText(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return std::to_string(e.intValue);
    case PrefType::Float: return FloatText(static_cast<float>(e.floatValue));
    case PrefType::String: return e.stringValue;
  }
  return {};
}

// Goes through the float's short text and back to a double, so the JSON writer prints the same
// digits as ValueText.
nlohmann::json ValueJson(const PrefEntry& e) {
  switch (e.type) {
    case PrefType::Int: return e.intValue;
    case PrefType::Float: return std::stod(FloatText(static_cast<float>(e.floatValue)));  // 0.1, not 0.10000000149011612
    case PrefType::String: return e.stringValue;
  }
  return nullptr;
}

// The key and value are checked before the store is opened, which keeps a mistyped command from
// touching the file. After that, three things can still fail in turn: opening, setting and
// flushing, each with its own message.
int RunSet(const PrefsArgs& a, const std::string& path) {
  if (a.key.empty()) return PrefsFail("the key must not be empty");
  std::string error;
  std::optional<PrefEntry> entry = ParseValue(a.value, a.type, error);
  if (!entry) return PrefsFail(error + "; nothing was written");
  std::string problem;
  auto store = OpenForWriting(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  // ParseValue has already checked the range, so the narrowing casts lose nothing here.
  bool ok = entry->type == PrefType::Int     ? store->SetInt(a.key, static_cast<int>(entry->intValue))
            : entry->type == PrefType::Float ? store->SetFloat(a.key, static_cast<float>(entry->floatValue))
                                             : store->SetString(a.key, entry->stringValue);
  if (!ok) return PrefsFail("the store refused \"" + a.key + "\"");
  // The exit status depends on the flush, so a value that was accepted but could not be saved is
  // reported as a failure.
  if (!store->Flush()) return PrefsFail(store->LastError());
  return 0;
}

// A store file that does not exist is not a problem for OpenForReading, so that case ends in the
// "no key" message below.
int RunGet(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  if (std::optional<PrefEntry> e = FindEntry(*store, a.key)) {
    std::cout << ValueText(*e) << "\n";
    return 0;
  }
  return PrefsFail("no key " + Quoted(a.key) + " in " + path);
}

int RunDump(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  const std::vector<PrefEntry> entries = store->Entries();
  if (a.json) {
    nlohmann::ordered_json out = {{"store", path}, {"entries", nlohmann::ordered_json::array()}};
    for (const PrefEntry& e : entries) {
      out["entries"].push_back(nlohmann::ordered_json{{"key", e.key}, {"type", PrefTypeName(e.type)}, {"value", ValueJson(e)}});
    }
    // The replace handler swaps invalid UTF-8 for a replacement character; the default handler
    // would throw and lose the whole dump because of one bad string.
    std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  }
  // The longest key sets the column width, in bytes. With the keys "a" and "score" the width is 5,
  // so "a" is followed by 5 - 1 + 2 = 6 spaces and "score" by 2.
  size_t width = 0;
  for (const PrefEntry& e : entries) width = std::max(width, e.key.size());
  for (const PrefEntry& e : entries) {
    // Strings are quoted and escaped here, unlike in `get`, so a value with a line break still
    // takes one line of the table.
    std::string value = e.type == PrefType::String ? Quoted(e.stringValue) : ValueText(e);
    std::cout << e.key << std::string(width - e.key.size() + 2, ' ') << PrefTypeName(e.type)
              << std::string(8 - std::string(PrefTypeName(e.type)).size(), ' ') << value << "\n";
  }
  return 0;
}

int RunDelete(const PrefsArgs& a, const std::string& path) {
  std::string problem;
  auto store = OpenForWriting(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  // Checked first so that a missing key gives exit status 1 and skips the delete and the flush.
  if (!store->HasKey(a.key)) return PrefsFail("no key " + Quoted(a.key) + " in " + path);
  store->DeleteKey(a.key);
  if (!store->Flush()) return PrefsFail(store->LastError());
  return 0;
}

}  // namespace

Command AddPrefsCommand(CliCommand app, GlobalOptions& g) {
  // The options write into this object during parsing and the run function reads it later, after
  // this function has returned. The shared pointer captured below keeps it alive until then.
  auto args = std::make_shared<PrefsArgs>();
  Command c;
  c.sub = app.Subcommand("prefs", "Read and write the preference store (--prefs PATH picks the file)");
  c.sub->RequireSubcommands(1, 1);
  c.sub->Fallthrough();  // `--prefs PATH` may also follow the sub-command

  CliCommand set = c.sub->Subcommand("set", "Write KEY = VALUE and flush it to disk");
  set.Option("KEY", args->key, "Key").Required();
  set.Option("VALUE", args->value, "Value (a value starting with '-' that is no number goes after --)").Required();
  set.Option("--type", args->type, "int, float or string; without it a whole number is an int, a decimal number a float, anything else a string")
      .OneOf({"int", "float", "string"});
  CliCommand get = c.sub->Subcommand("get", "Print the value of KEY (exit 1 when it is missing)");
  get.Option("KEY", args->key, "Key").Required();
  CliCommand dump = c.sub->Subcommand("dump", "Print every entry, sorted by key");
  dump.Flag("--json", args->json, "Print the entries as JSON");
  CliCommand del = c.sub->Subcommand("delete", "Remove KEY and flush (exit 1 when it is missing)");
  del.Option("KEY", args->key, "Key").Required();
  for (CliCommand s : {set, get, dump, del}) s.Fallthrough();
  TypedPrefsRunner typed = AddTypedPrefsVerbs(*c.sub);

  // The global options are captured by reference, because their values are known only after
  // parsing; they must outlive the command.
  c.run = [args, set, get, dump, del, typed, &g] {
    const std::string path = g.prefsPath.empty() ? SqlitePrefStore::DefaultPath() : g.prefsPath;
    // The typed verbs get the first look. An empty result means that none of them was parsed, and
    // the four plain verbs are tried next.
    if (std::optional<int> status = typed(path, g.json)) return *status;
    if (set.Parsed()) return RunSet(*args, path);
    if (get.Parsed()) return RunGet(*args, path);
    if (dump.Parsed()) {
      PrefsArgs a = *args;
      // `--json` counts whether it was given to dump itself or globally. The change is made on a
      // copy, so the shared arguments stay as parsed.
      a.json = a.json || g.json;
      return RunDump(a, path);
    }
    if (del.Parsed()) return RunDelete(*args, path);
    return PrefsFail("give one of set, get, dump, delete or a typed verb (see prefs --help)");
  };
  return c;
}

}  // namespace tr::app
