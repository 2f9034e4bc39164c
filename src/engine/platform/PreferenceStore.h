#pragma once
// The persistent key/value store that holds all of the player's progress.
// Keys map to an integer, a float or a string. Reads never fail: a missing key
// (or one holding another type) gives the caller's default.
#include <optional>
#include <string>
#include <vector>

namespace tr {

enum class PrefType { Int, Float, String };

// "int", "float", "string": the names the store file and the command line use.
inline const char* PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "int";
}

inline std::optional<PrefType> ParsePrefType(const std::string& name) {
  if (name == "int") return PrefType::Int;
  if (name == "float") return PrefType::Float;
  if (name == "string") return PrefType::String;
  return std::nullopt;
}

struct PrefEntry {
  std::string key;
  PrefType type = PrefType::Int;
  long long intValue = 0;  // 32-bit values in practice; wider for the store's own counters
  double floatValue = 0;
  std::string stringValue;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  // Writes are visible to reads at once. They reach disk at the next Flush(), or at the
  // store's own flush (scene change, a timer, exit, the app going to the background).
  // A write that the store refuses returns false and changes nothing.
  virtual bool SetInt(const std::string& key, int value) = 0;
  virtual bool SetFloat(const std::string& key, float value) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  // Durable when it returns: a crash right after loses nothing written before.
  // Returns false when the disk write failed (the values stay in memory for a retry).
  virtual bool Flush() = 0;

  // Starts a flush without waiting for the disk (scene change, the app going to the
  // background). A store without a worker of its own simply flushes.
  virtual void FlushAsync() { Flush(); }

  // Every entry, sorted by key (for `prefs dump` and tests).
  virtual std::vector<PrefEntry> Entries() const = 0;
};

}  // namespace tr
