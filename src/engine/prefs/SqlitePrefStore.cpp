/*
 * Keeps preferences in an in-memory map and sends changes to a PrefFile in batches. Setters update
 * entries_ and dirty_ together under mutex_; FlushDirty swaps dirty_ out and applies it, whether
 * Flush, FlushAsync, the worker, the owner's timer or the destructor asked for it. diskMutex_
 * covers a whole batch and is taken before mutex_, while workerMutex_ covers the request counters
 * and is not held during a disk write.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefFile.h"

namespace tr {

SqlitePrefStore::SqlitePrefStore(std::string path) : SqlitePrefStore(std::move(path), Options{}) {}

SqlitePrefStore::SqlitePrefStore(std::string path, Options options) : path_(std::move(path)), options_(options) {
  Open();
  lastTimedFlush_ = std::chrono::steady_clock::now();
  // Started last, because Open fills entries_ without a lock. With no file or a read-only store
  // there is no thread, so joinable() later tells whether a request can be handed over.
  if (file_ && !options_.readOnly && options_.workerThread) worker_ = std::thread([this] { WorkerLoop(); });
}

SqlitePrefStore::~SqlitePrefStore() {
  if (worker_.joinable()) {
    {
      // The worker tests stopping_ under this lock. Setting it without the lock could slip between
      // that test and its sleep, and the notify would be lost.
      std::lock_guard lock(workerMutex_);
      stopping_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
  }
  LogWorkerFailures();
  // With the worker joined, this also writes the keys of requests it left unserved when it saw
  // stopping_.
  if (file_ && !options_.readOnly && !FlushDirty()) Log::Error(LastError());
}

std::string SqlitePrefStore::DefaultPath() {
  namespace fs = std::filesystem;
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored: "/data" gives /data/tilerun/prefs.db, while "data" falls through
  // to HOME.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    // With neither HOME nor a passwd entry, the path is relative to the working directory.
    base = home ? fs::path(home) / ".local" / "share" : fs::path(".local") / "share";
  }
  return (base / "tilerun" / "prefs.db").string();
}

void SqlitePrefStore::Open() {
  PrefFile::OpenResult result;
  file_ = PrefFile::Open(path_, options_.readOnly, static_cast<int>(options_.busyTimeout.count()), result);
  // Runs for every outcome, so a store that cannot save still serves the entries that could be
  // read.
  for (PrefEntry& e : result.entries) {
    std::string key = e.key;
    entries_.emplace(std::move(key), std::move(e));
  }
  open_.message = result.message;
  open_.movedAsidePath = result.movedAsidePath;
  open_.rowsCarriedOver = result.rowsCarriedOver;
  switch (result.outcome) {
    case PrefFile::Outcome::Opened: open_.state = OpenState::Opened; break;
    case PrefFile::Outcome::Created: open_.state = OpenState::Created; break;
    case PrefFile::Outcome::RecoveredCorrupt: open_.state = OpenState::RecoveredCorrupt; break;
    case PrefFile::Outcome::Unusable:
      open_.state = OpenState::InMemoryOnly;
      lastError_ = result.message;
      break;
  }
  // A tool that only reads decides itself what to say about the file.
  if (!open_.message.empty() && !options_.readOnly) Log::Error(open_.message);
}

std::string SqlitePrefStore::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

int SqlitePrefStore::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != PrefType::Int) return defaultValue;
  long long v = it->second.intValue;
  // Checked before narrowing: a stored 3000000000 gives the default, not a wrapped negative
  // number.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(v);
}

float SqlitePrefStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != PrefType::Float) return defaultValue;
  return static_cast<float>(it->second.floatValue);
}

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != PrefType::String) return defaultValue;
  return it->second.stringValue;
}

bool SqlitePrefStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) > 0;
}

bool SqlitePrefStore::SetInt(const std::string& key, int value) {
  PrefEntry e;
  e.key = key;
  e.type = PrefType::Int;
  e.intValue = value;
  return Write(std::move(e));
}

bool SqlitePrefStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) return false;
  PrefEntry e;
  e.key = key;
  e.type = PrefType::Float;
  e.floatValue = value;
  return Write(std::move(e));
}

bool SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  PrefEntry e;
  e.key = key;
  e.type = PrefType::String;
  e.stringValue = value;
  return Write(std::move(e));
}

// True means accepted in memory, not saved. The worker's failures are logged before mutex_ is
// taken, since LogWorkerFailures locks the same non-recursive mutex.
bool SqlitePrefStore::Write(PrefEntry entry) {
  if (entry.key.empty() || options_.readOnly) return false;
  LogWorkerFailures();
  std::lock_guard lock(mutex_);
  dirty_[entry.key] = entry;
  std::string key = entry.key;
  entries_[key] = std::move(entry);
  return true;
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
  if (options_.readOnly) return;
  std::lock_guard lock(mutex_);
  // A missing key leaves no mark. A key set and then deleted before a flush has its pending value
  // replaced by nullopt, so the batch carries the deletion.
  if (entries_.erase(key) > 0) dirty_[key] = std::nullopt;
}

std::vector<PrefEntry> SqlitePrefStore::Entries() const {
  std::lock_guard lock(mutex_);
  std::vector<PrefEntry> out;
  out.reserve(entries_.size());
  // Copies, in key order, so the caller can use them after the lock is released.
  for (const auto& [key, e] : entries_) out.push_back(e);
  return out;
}

bool SqlitePrefStore::Flush() {
  LogWorkerFailures();
  bool ok = FlushDirty();
  if (!ok) Log::Error(LastError());
  return ok;
}

// Takes the dirty keys as they are now and writes them in one transaction. Holding the
// disk lock while taking the snapshot keeps the disk in the order the writes were made.
// The written callback runs after the lock is let go, so it may use the store.
bool SqlitePrefStore::FlushDirty() {
  bool wrote = false;
  const bool ok = [&] {
    std::lock_guard disk(diskMutex_);
    PrefFile::Changes batch;
    {
      std::lock_guard lock(mutex_);
      // Swapping keeps mutex_ held only briefly; getters and setters go on during the disk write,
      // and new changes collect in the emptied map.
      batch.swap(dirty_);
    }
    // The snapshot is dropped here, so dirty_ does not grow without end in a store that has no
    // file.
    if (!file_) return false;
    if (batch.empty()) return true;
    std::string error;
    if (file_->Apply(batch, error)) {
      std::lock_guard lock(mutex_);
      lastError_.clear();
      wrote = true;
      return true;
    }
    std::lock_guard lock(mutex_);
    // Keys written again since the snapshot keep their newer value.
    for (auto& [key, value] : batch) dirty_.emplace(key, std::move(value));
    lastError_ = "cannot save preferences to " + path_ + ": " + error;
    return false;
  }();
  // An empty batch succeeds without setting wrote, so it does not trigger the callback.
  if (wrote && options_.onWritten) options_.onWritten();
  return ok;
}

void SqlitePrefStore::FlushAsync() {
  LogWorkerFailures();
  if (file_ && !options_.readOnly && !options_.workerThread) {
    // No thread to hand the write to: it runs now.
    if (!FlushDirty()) {
      Log::Error(LastError());
      std::lock_guard lock(workerMutex_);
      asyncFailed_ = true;
    }
    return;
  }
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(workerMutex_);
    // A counter rather than a flag, so a waiter can tell its own request from later ones.
    ++asyncRequested_;
  }
  workerWake_.notify_all();
}

bool SqlitePrefStore::WaitForAsyncFlush() {
  if (file_ && !options_.readOnly && !options_.workerThread) {  // written already
    std::lock_guard lock(workerMutex_);
    // Reading the failure also clears it, so each one is reported to a single wait.
    return !std::exchange(asyncFailed_, false);
  }
  if (!worker_.joinable()) return file_ != nullptr;  // read-only: nothing to write
  bool failed;
  {
    std::unique_lock lock(workerMutex_);
    // Fixed at entry, so requests made during the wait do not prolong it. One flush may serve
    // several: with three requested and none done, the worker moves asyncDone_ from 0 to 3 at
    // once.
    const unsigned long long target = asyncRequested_;
    workerDone_.wait(lock, [&] { return asyncDone_ >= target; });
    failed = asyncFailed_;
    asyncFailed_ = false;
  }
  LogWorkerFailures();
  return !failed;
}

void SqlitePrefStore::FlushIfDue(std::chrono::steady_clock::time_point now) {
  if (!file_ || options_.readOnly || options_.workerThread || options_.autoFlushInterval.count() <= 0) return;
  if (now - lastTimedFlush_ < options_.autoFlushInterval) return;
  // Moved on before the write, so a failing disk is tried once per interval and not every frame.
  // At 3000 ms, a call after 2990 ms returns and one after 3010 ms writes.
  lastTimedFlush_ = now;
  // A failure that goes on is told once, as the worker does.
  const bool ok = FlushDirty();
  const std::string error = ok ? std::string() : LastError();
  if (!ok && error != lastTimedError_) Log::Error(error);
  // Success stores an empty text, so the same error is logged again if it returns after a good
  // write.
  lastTimedError_ = error;
}

void SqlitePrefStore::WorkerLoop() {
  std::unique_lock lock(workerMutex_);
  std::string lastReported;
  for (;;) {
    // On a timeout this is still false and the loop flushes anyway; that is the timed flush.
    auto woken = [&] { return stopping_ || asyncRequested_ != asyncDone_; };
    if (options_.autoFlushInterval.count() > 0) {
      workerWake_.wait_for(lock, options_.autoFlushInterval, woken);
    } else {
      workerWake_.wait(lock, woken);
    }
    if (stopping_) return;  // the destructor writes what is left
    // Read before the snapshot is taken, so every request counted here has its keys in it. One
    // arriving during the write leaves the counters unequal, and the next wait returns at once.
    const unsigned long long target = asyncRequested_;
    lock.unlock();
    bool ok = FlushDirty();
    {
      std::lock_guard guard(mutex_);
      if (!ok && lastError_ != lastReported) unloggedFailures_.push_back(lastError_);
      lastReported = ok ? std::string() : lastError_;
    }
    lock.lock();
    // A timed flush served no request, so its failure goes to the log but not to
    // WaitForAsyncFlush.
    if (target != asyncDone_) {
      asyncDone_ = target;
      asyncFailed_ = asyncFailed_ || !ok;
      workerDone_.notify_all();
    }
  }
}

// The log belongs to the thread that owns the store; the worker leaves its failures here.
void SqlitePrefStore::LogWorkerFailures() {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that logging runs without mutex_ held.
    lines.swap(unloggedFailures_);
  }
  for (const std::string& line : lines) Log::Error(line);
}

}  // namespace tr
