#pragma once
// What the verbs of `tilerun prefs` share: opening the store for a reader or a writer,
// finding an entry, reading numbers from the command line, printing them, and failing
// with a reason (exit 1).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/PreferenceStore.h"

namespace tr {
class SqlitePrefStore;
}

namespace tr::app {

// Prints "tilerun prefs: MESSAGE" to standard error; returns the exit status 1.
int PrefsFail(const std::string& message);

// Readers never create, write or move the file, even a damaged one: that is for the
// game. `problem` is set when the store cannot be used (the verb then fails with it).
std::unique_ptr<SqlitePrefStore> OpenForReading(const std::string& path, std::string& problem);
std::unique_ptr<SqlitePrefStore> OpenForWriting(const std::string& path, std::string& problem);

std::optional<PrefEntry> FindEntry(const PreferenceStore& store, const std::string& key);

// -?[0-9]+
bool IsWholeNumber(const std::string& text);
// A decimal number with a point or an exponent: "1.5", ".5", "1.", "1e3", "-2.5E-3".
bool IsDecimalNumber(const std::string& text);
// A whole number in the 32-bit range, or false with the reason in `error`.
bool ParseInt(const std::string& text, int& value, std::string& error);
// A whole or decimal number within the float range (finite), or false with the reason.
bool ParseFloat(const std::string& text, float& value, std::string& error);

// The shortest text that reads back as the same float.
std::string FloatText(float value);
// A string as a JSON string literal ("a b" with its quotes).
std::string Quoted(const std::string& text);

// The typed verbs (get-bool ... set-array, get-raw), added to the `prefs` sub-command.
// The runner runs the one that was parsed and gives its exit status, or nullopt when none
// of them was. `json` is the global --json.
using TypedPrefsRunner = std::function<std::optional<int>(const std::string& path, bool json)>;
TypedPrefsRunner AddTypedPrefsVerbs(CliCommand prefs);

}  // namespace tr::app
