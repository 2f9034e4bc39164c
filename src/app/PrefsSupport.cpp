/*
 * Checks and converts numbers given as text, opens the preference store with the right access, and
 * formats values for output. The number checks are strict about form: ParseInt and ParseFloat
 * first test the spelling and then convert, so a badly written number and one out of range get
 * different messages. The two open functions return a store even when they set `problem`, so a
 * caller has to look at `problem` before using it.
 */
#include "app/PrefsSupport.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePrefStore.h"

namespace tr::app {

namespace {

// Returns the index of the first character at or after i that is no digit. A result equal to i
// means there were none, which the callers use as their test.
size_t SkipDigits(const std::string& text, size_t i) {
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i;
}

}  // namespace

int PrefsFail(const std::string& message) {
  std::cerr << "tilerun prefs: " << message << "\n";
  return 1;
}

std::unique_ptr<SqlitePrefStore> OpenForReading(const std::string& path, std::string& problem) {
  SqlitePrefStore::Options o;
  o.readOnly = true;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  auto store = std::make_unique<SqlitePrefStore>(path, o);
  std::error_code ec;
  // A store held only in memory is a failure just when a file is there but could not be used; a
  // missing file leaves `problem` empty. The error code overload keeps exists() from throwing.
  if (store->OpenStatus().state == SqlitePrefStore::OpenState::InMemoryOnly && std::filesystem::exists(path, ec)) {
    problem = store->OpenStatus().message;
  }
  return store;
}

std::unique_ptr<SqlitePrefStore> OpenForWriting(const std::string& path, std::string& problem) {
  SqlitePrefStore::Options o;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  auto store = std::make_unique<SqlitePrefStore>(path, o);
  // For a writer, memory alone is always a failure, since the value would be gone when the command
  // ends.
  if (store->OpenStatus().state == SqlitePrefStore::OpenState::InMemoryOnly) {
    problem = "nothing was written to " + path;  // the store has logged why
  }
  return store;
}

std::optional<PrefEntry> FindEntry(const PreferenceStore& store, const std::string& key) {
  for (PrefEntry& e : store.Entries()) {
    if (e.key == key) return std::move(e);
  }
  return std::nullopt;
}

bool IsWholeNumber(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  size_t end = SkipDigits(text, start);
  // The first test refuses an empty text and a lone "-", the second refuses anything after the
  // digits, such as "12a".
  return end > start && end == text.size();
}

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
  // Digits on one side of the point are enough, so "1." and ".5" pass, but "." has none and fails.
  if (!digits) return false;
  bool exponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expEnd = SkipDigits(text, j);
    // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
    if (expEnd == j) return false;
    exponent = true;
    i = expEnd;
  }
  // A point or an exponent is required, so "12" is false here and stays a whole number.
  return i == text.size() && (point || exponent);
}

bool ParseInt(const std::string& text, int& value, std::string& error) {
  if (!IsWholeNumber(text)) {
    error = "an int must be a whole number, got \"" + text + "\"";
    return false;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The form is already known to be right, so a failure here means range: "2147483648" is one
  // above the largest int.
  if (ec != std::errc() || end != text.data() + text.size()) {
    error = text + " is outside the int range (" + std::to_string(std::numeric_limits<int>::min()) + " to " +
            std::to_string(std::numeric_limits<int>::max()) + ")";
    return false;
  }
  return true;
}

bool ParseFloat(const std::string& text, float& value, std::string& error) {
  if (!IsWholeNumber(text) && !IsDecimalNumber(text)) {
    error = "a float must be a decimal number, got \"" + text + "\"";
    return false;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text such as "1e50" is well formed but too large for a float and is refused, so no infinity
  // gets stored.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    error = text + " is outside the float range";
    return false;
  }
  return true;
}

std::string FloatText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // Without a precision, to_chars picks the fewest digits that read back as this float, such as
  // "0.1".
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

// Dumping a JSON string on one line adds the quotes and escapes control characters; invalid UTF-8
// is replaced instead of throwing.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tr::app
