/*
 * Keeps preferences in memory, one typed entry per key. Each setter replaces the whole entry, its
 * type included, and each getter answers only for its own type, without converting. After
 * SetInt("a", 3) and then SetFloat("a", 1.5), GetInt("a", 7) returns 7.
 */
#include "engine/core/headless/MemoryPrefStore.h"

namespace tr {

int MemoryPrefStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.type == PrefType::Int ? static_cast<int>(it->second.intValue) : defaultValue;
}

float MemoryPrefStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.type == PrefType::Float ? static_cast<float>(it->second.floatValue)
                                                                    : defaultValue;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.type == PrefType::String ? it->second.stringValue : defaultValue;
}

// Like the other setters, returns true every time, as there is no failing write to report.
bool MemoryPrefStore::SetInt(const std::string& key, int value) {
  PrefEntry e;
  e.key = key;
  e.type = PrefType::Int;
  e.intValue = value;
  entries_[key] = e;
  return true;
}

bool MemoryPrefStore::SetFloat(const std::string& key, float value) {
  PrefEntry e;
  e.key = key;
  e.type = PrefType::Float;
  e.floatValue = value;
  entries_[key] = e;
  return true;
}

bool MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
  PrefEntry e;
  e.key = key;
  e.type = PrefType::String;
  e.stringValue = value;
  entries_[key] = e;
  return true;
}

// Returns copies, so changing them does not alter the store. Each entry carries its own key, which
// is why the map's key can be left out.
std::vector<PrefEntry> MemoryPrefStore::Entries() const {
  std::vector<PrefEntry> out;
  for (const auto& [k, e] : entries_) out.push_back(e);
  return out;
}

}  // namespace tr
