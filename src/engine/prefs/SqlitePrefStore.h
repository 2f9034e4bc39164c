#pragma once
// The preference store on one SQLite file.
//
// Every entry is loaded into memory when the store opens; reads never touch the disk.
// Writes change memory at once and mark the key dirty. Dirty keys reach the disk
//  - at Flush(), which returns only after the transaction is committed and synced;
//  - at FlushAsync() (scene change, the app going to the background), whose disk write
//    runs on the store's worker thread from a snapshot, so the frame never waits;
//  - every `autoFlushInterval` of wall time, on the same worker;
//  - when the store is destroyed (exit).
// Where there are no threads (the browser), a store made with `workerThread` off writes
// FlushAsync()'s keys at once and leaves the timer to its owner, who calls FlushIfDue()
// once a frame.
//
// Opening never throws and never loses the player's progress:
//  - a file that is not a database, has a schema of another program or holds rows that
//    cannot be read is moved aside (prefs.db -> prefs.db.corrupt-N, bytes untouched) and
//    a fresh store is created; readable rows of a damaged table are carried over;
//  - a file that cannot be opened (permissions, a folder in the way, I/O errors, a
//    newer format) is left exactly as it is: the store runs in memory and Flush()
//    reports false.
// (Tests and headless runs without a store file use MemoryPrefStore instead.)
// What happened is in OpenStatus(); each problem is also written to the engine's log, on
// the thread that owns the store (a failure of the worker is logged at the next call).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/PreferenceStore.h"

namespace tr {

class PrefFile;

class SqlitePrefStore final : public PreferenceStore {
 public:
  struct Options {
    // Wall time between automatic flushes of dirty keys; zero turns the timer off.
    std::chrono::milliseconds autoFlushInterval{3000};
    // Open for reading only: nothing is created, written or moved aside, and every
    // Set… is refused. For tools that inspect a store.
    bool readOnly = false;
    // How long a write waits for another process that holds the file locked.
    std::chrono::milliseconds busyTimeout{2000};
    // Off: no worker thread; FlushAsync() writes on the calling thread and the timer
    // runs only when the owner calls FlushIfDue().
    bool workerThread = true;
    // Called after every transaction that reached the file, on the thread that wrote
    // it, until the store is gone (its closing write included); it may use the store.
    // The browser build copies the file to the page's lasting storage then.
    std::function<void()> onWritten;
  };

  enum class OpenState {
    Opened,            // an existing store was read
    Created,           // no store was there; a new one was made
    RecoveredCorrupt,  // the old file was moved aside to movedAsidePath; a fresh one was made
    InMemoryOnly,      // the file could not be used; it is untouched and nothing will be saved
  };

  struct OpenReport {
    OpenState state = OpenState::Opened;
    std::string message;         // empty when all went well
    std::string movedAsidePath;  // for RecoveredCorrupt
    int rowsCarriedOver = 0;     // readable rows kept from a damaged table
  };

  explicit SqlitePrefStore(std::string path);
  SqlitePrefStore(std::string path, Options options);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  // $XDG_DATA_HOME/tilerun/prefs.db, else ~/.local/share/tilerun/prefs.db.
  static std::string DefaultPath();

  const OpenReport& OpenStatus() const { return open_; }
  const std::string& Path() const { return path_; }
  // The last flush or open failure, empty when the last flush succeeded.
  std::string LastError() const;

  // A key read as another type than it holds gives the default, as a missing key does.
  // GetInt also gives the default for a stored integer outside the 32-bit range.
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  bool HasKey(const std::string& key) const override;

  // Refused (false, nothing changes): an empty key, a float that is not finite
  // (SQLite cannot keep NaN), any write to a read-only store.
  bool SetInt(const std::string& key, int value) override;
  bool SetFloat(const std::string& key, float value) override;
  bool SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;

  bool Flush() override;
  void FlushAsync() override;
  // Blocks until every FlushAsync() requested before the call has finished its disk write.
  // Returns false if one of them failed.
  bool WaitForAsyncFlush();
  // Without a worker thread: writes the dirty keys when `autoFlushInterval` has passed
  // since the store opened or this last wrote. Does nothing with a worker (its own
  // timer runs) or with the timer off.
  void FlushIfDue(std::chrono::steady_clock::time_point now);

  std::vector<PrefEntry> Entries() const override;

 private:
  void Open();
  bool Write(PrefEntry entry);
  bool FlushDirty();
  void WorkerLoop();
  void LogWorkerFailures();

  std::string path_;
  Options options_;
  OpenReport open_;
  std::unique_ptr<PrefFile> file_;  // null when running in memory

  mutable std::mutex mutex_;  // guards entries_, dirty_, lastError_, unloggedFailures_
  std::map<std::string, PrefEntry> entries_;
  std::map<std::string, std::optional<PrefEntry>> dirty_;  // nullopt: deleted
  std::string lastError_;
  std::vector<std::string> unloggedFailures_;  // met by the worker, logged by the owner

  std::mutex diskMutex_;  // one disk write at a time, in the order the snapshots were taken

  std::mutex workerMutex_;
  std::condition_variable workerWake_;
  std::condition_variable workerDone_;
  unsigned long long asyncRequested_ = 0;
  unsigned long long asyncDone_ = 0;
  bool asyncFailed_ = false;
  bool stopping_ = false;
  std::thread worker_;
  std::chrono::steady_clock::time_point lastTimedFlush_;  // without a worker
  std::string lastTimedError_;
};

}  // namespace tr
