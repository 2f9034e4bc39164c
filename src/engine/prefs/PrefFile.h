#pragma once
// The SQLite file under the preference store: opens and checks it, reads every entry,
// applies a batch of changes in one durable transaction, and moves a damaged file aside.
// It keeps no entries of its own; SqlitePrefStore holds them in memory.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;

namespace tr {

class PrefFile {
 public:
  enum class Outcome {
    Opened,            // an existing store was read
    Created,           // a new, empty store was made
    RecoveredCorrupt,  // the damaged file was moved aside and a fresh store made
    Unusable,          // no file to write to; the file on disk, if any, is untouched
  };

  struct OpenResult {
    Outcome outcome = Outcome::Unusable;
    std::string message;         // what went wrong, for the log; empty when nothing did
    std::string movedAsidePath;  // RecoveredCorrupt: where the old bytes are now
    std::vector<PrefEntry> entries;
    int rowsCarriedOver = 0;     // RecoveredCorrupt: readable rows copied into the fresh store
  };

  using Changes = std::map<std::string, std::optional<PrefEntry>>;  // nullopt: delete

  // Returns the open file, or null for Unusable (result says why; readable entries of a
  // file that may not be written are still in result.entries). readOnly never creates,
  // writes or moves anything.
  static std::unique_ptr<PrefFile> Open(const std::string& path, bool readOnly, int busyTimeoutMs, OpenResult& result);

  ~PrefFile();
  PrefFile(const PrefFile&) = delete;
  PrefFile& operator=(const PrefFile&) = delete;

  // One transaction, synced to disk before it returns true. On failure nothing of the
  // batch is applied and `error` says why.
  bool Apply(const Changes& changes, std::string& error);

 private:
  explicit PrefFile(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace tr
