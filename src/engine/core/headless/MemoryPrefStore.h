#pragma once
// A preference store in memory, for tests and headless runs without a store file.
// Flush() succeeds and counts; nothing outlives the object.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

namespace tr {

class MemoryPrefStore : public PreferenceStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  bool HasKey(const std::string& key) const override { return entries_.count(key) > 0; }
  bool SetInt(const std::string& key, int value) override;
  bool SetFloat(const std::string& key, float value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override { entries_.erase(key); }
  bool Flush() override {
    ++flushCount;
    return true;
  }
  std::vector<PrefEntry> Entries() const override;

  int flushCount = 0;

 private:
  std::map<std::string, PrefEntry> entries_;
};

}  // namespace tr
