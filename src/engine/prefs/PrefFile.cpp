/*
 * Keeps preference entries in a one-table SQLite database and replaces the file when its contents
 * are damaged. Open connects, has Inspect judge the contents, and follows the verdict: use the
 * store, create its schema, refuse and leave the file alone, or move the file aside and rebuild
 * with the rows that could be read. Apply then writes a batch of changes in one transaction, so a
 * batch lands whole or not at all. Failures travel as return values with a message, and the
 * PrefFile object owns the connection.
 */
#include "engine/prefs/PrefFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace tr {

namespace {

constexpr int kFormatVersion = 1;
constexpr int kApplicationId = 0x5452554E;  // "TRUN": tells our store from other SQLite files
// Files SQLite may keep beside a database. They have to move with it, because a journal left
// behind could be applied to a new database of the same name.
constexpr const char* kSidecars[] = {"-journal", "-wal", "-shm"};

// Owns a prepared statement and finalizes it on leaving scope, which has to happen before the
// connection closes. Copying is disabled because two owners would finalize the same statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  int rc() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs one or more statements separated by semicolons and stops at the first that fails. The error
// text is written only on failure.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errstr(rc);
  // SQLite allocated the message, so it must be given back through sqlite3_free; null is accepted.
  sqlite3_free(msg);
  return false;
}

// Damage to the bytes of the file, as opposed to not being able to reach them.
bool IsDamage(int rc) {
  // Extended result codes carry their detail above the low byte. For example 267 is 11 + 256, and
  // masking leaves 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* s, int col) {
  // The text is fetched before its length, so that the byte count refers to the UTF-8 form. Using
  // that count keeps embedded zero bytes, and NULL becomes an empty string.
  const unsigned char* text = sqlite3_column_text(s, col);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s, col)) : std::string();
}

// A new file's name only lasts a power cut once its folder is synced too.
void SyncFolder(const fs::path& file) {
  fs::path dir = file.parent_path();
  // A bare file name has no parent path; its folder is the current directory.
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  // This sync is best effort: callers are not told when it could not be done.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The verdict decides the file's fate in Open. Damaged lets it be moved aside and replaced, while
// Unusable leaves it where it is.
enum class Verdict { Empty, Good, Damaged, Unusable };

struct Inspection {
  Verdict verdict = Verdict::Good;
  std::string reason;
  std::vector<PrefEntry> entries;  // the readable rows, also when some are damaged
};

Inspection Fail(Verdict verdict, std::string reason) {
  Inspection r;
  r.verdict = verdict;
  r.reason = std::move(reason);
  return r;
}

// Keeps a lock or a read error apart from real damage, so that a healthy file which is merely busy
// does not get moved aside.
Inspection FailFrom(sqlite3* db, int rc, const std::string& what) {
  return Fail(IsDamage(rc) ? Verdict::Damaged : Verdict::Unusable, what + ": " + sqlite3_errmsg(db));
}

// Reads one row into `entry`; false with a description when the row cannot be used.
bool ReadRow(sqlite3_stmt* s, PrefEntry& entry, std::string& problem) {
  // The stored type is looked at before the text is read, since reading a column as text can
  // convert it.
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_bytes(s, 0) == 0) {
    problem = "a row without a usable key";
    return false;
  }
  entry.key = ColumnText(s, 0);
  std::string typeName = ColumnText(s, 1);
  std::optional<PrefType> type = ParsePrefType(typeName);
  int valueType = sqlite3_column_type(s, 2);
  // Set as a prefix before the checks, so it is filled in even for a good row; it means something
  // only when the function returns false.
  problem = "key \"" + entry.key + "\"";
  if (!type) {
    problem += " has the unknown type \"" + typeName + "\"";
    return false;
  }
  entry.type = *type;
  // A break here means the stored value does not fit the declared type and leads to the message
  // after the switch; a good value returns directly.
  switch (*type) {
    case PrefType::Int:
      if (valueType != SQLITE_INTEGER) break;
      entry.intValue = sqlite3_column_int64(s, 2);
      return true;
    case PrefType::Float:
      // A whole number is accepted as well and read as a double, so 3 becomes 3.0.
      if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) break;
      entry.floatValue = sqlite3_column_double(s, 2);
      if (!std::isfinite(entry.floatValue)) break;
      return true;
    case PrefType::String:
      if (valueType != SQLITE_TEXT) break;
      entry.stringValue = ColumnText(s, 2);
      return true;
  }
  problem += " of type " + typeName + " holds a value of another kind";
  return false;
}

std::optional<long long> PragmaInt(sqlite3* db, const char* sql) {
  Statement q(db, sql);
  if (!q.ok() || sqlite3_step(q.get()) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(q.get(), 0);
}

// Goes from the file as a whole to single rows: schema, integrity, header, table layout, then
// contents. Later checks rely on the earlier ones, and the first that fails settles the verdict,
// except that bad rows are collected.
Inspection Inspect(sqlite3* db) {
  // The first statement reads the file's header: a file that is not a database fails here.
  std::vector<std::string> tables;
  {
    Statement q(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!q.ok()) return FailFrom(db, q.rc(), "cannot read the schema");
    int rc;
    while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) tables.push_back(ColumnText(q.get(), 0));
    // The loop also ends on an error. Without this test a list cut short would pass as complete,
    // and one with no names would look like a new store.
    if (rc != SQLITE_DONE) return FailFrom(db, rc, "cannot read the schema");
  }
  {
    Statement q(db, "PRAGMA quick_check");
    if (!q.ok()) return FailFrom(db, q.rc(), "cannot check the file");
    int rc = sqlite3_step(q.get());
    if (rc != SQLITE_ROW) return FailFrom(db, rc, "cannot check the file");
    // A sound database yields a single row saying ok; otherwise the first row describes a problem,
    // and that one is quoted.
    std::string verdict = ColumnText(q.get(), 0);
    if (verdict != "ok") return Fail(Verdict::Damaged, "the integrity check failed: " + verdict);
  }
  std::optional<long long> appId = PragmaInt(db, "PRAGMA application_id");
  std::optional<long long> version = PragmaInt(db, "PRAGMA user_version");
  if (!appId || !version) return Fail(Verdict::Unusable, std::string("cannot read the header: ") + sqlite3_errmsg(db));
  // Zero is what SQLite reports when no id was ever set, so it is let through. The test stands
  // before the one for no tables, so another program's database is not taken for an empty store.
  if (*appId != 0 && *appId != kApplicationId) {
    return Fail(Verdict::Damaged, "it is the database of another program (application id " + std::to_string(*appId) + ")");
  }
  if (tables.empty()) return Fail(Verdict::Empty, "");
  // A newer format counts as Unusable rather than Damaged, which keeps Open from moving aside a
  // file that another build can still read.
  if (*version > kFormatVersion) {
    return Fail(Verdict::Unusable, "it was written by a newer version of the game (format " + std::to_string(*version) +
                                       ", this one reads format " + std::to_string(kFormatVersion) + ")");
  }
  {
    std::vector<std::string> columns;
    Statement q(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (!q.ok()) return FailFrom(db, q.rc(), "cannot read the prefs table");
    while (sqlite3_step(q.get()) == SQLITE_ROW) columns.push_back(ColumnText(q.get(), 0));
    // For a table that does not exist the query succeeds with no rows, hence the separate test for
    // an empty list.
    if (columns.empty()) return Fail(Verdict::Damaged, "it has no prefs table");
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      return Fail(Verdict::Damaged, "its prefs table has other columns than key, type, value");
    }
  }
  Inspection result;
  std::vector<std::string> problems;
  Statement q(db, "SELECT key, type, value FROM prefs");
  if (!q.ok()) return FailFrom(db, q.rc(), "cannot read the prefs table");
  int rc;
  while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
    PrefEntry entry;
    std::string problem;
    // A bad row does not end the scan. The good ones stay in the result even when the verdict
    // becomes Damaged, and Open carries them over.
    if (ReadRow(q.get(), entry, problem)) {
      result.entries.push_back(std::move(entry));
    } else {
      problems.push_back(problem);
    }
  }
  if (rc != SQLITE_DONE) return FailFrom(db, rc, "cannot read the prefs table");
  if (!problems.empty()) {
    result.verdict = Verdict::Damaged;
    result.reason = std::to_string(problems.size()) + " unreadable row(s): ";
    // With 7 bad rows the text gives the count 7, describes the first five and ends with an
    // ellipsis.
    for (size_t i = 0; i < problems.size() && i < 5; ++i) result.reason += (i ? "; " : "") + problems[i];
    if (problems.size() > 5) result.reason += "; …";
  }
  return result;
}

bool CreateSchema(sqlite3* db, std::string& error) {
  static const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) "
      "WITHOUT ROWID;"
      "PRAGMA user_version = " + std::to_string(kFormatVersion) + ";"
      "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
      "COMMIT;";
  if (Exec(db, sql.c_str(), error)) return true;
  std::string ignored;
  // Execution stops at the failing statement, which can leave the transaction open. The rollback
  // gets its own error string so that the first message survives.
  Exec(db, "ROLLBACK", ignored);
  return false;
}

// synchronous=EXTRA is FULL plus a sync of the folder when the rollback journal is
// deleted, which is what makes a commit survive a power cut right after it returns.
bool ConfigureForWriting(sqlite3* db, std::string& error) {
  // The synchronous setting belongs to the connection and is not stored in the file, so this has
  // to run each time a store is opened for writing.
  return Exec(db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;", error);
}

// Renames the file (and the journal files beside it) to the first free "<path>.corrupt-N".
bool MoveAside(const fs::path& path, std::string& target, std::string& error) {
  std::error_code ec;
  fs::path candidate;
  for (int n = 1;; ++n) {
    candidate = path.string() + ".corrupt-" + std::to_string(n);
    bool taken = fs::exists(candidate, ec);
    // The sidecar names must be free too, because a rename would replace an existing file. If
    // "<path>.corrupt-1-wal" is there, number 1 is skipped even without a main file.
    for (const char* side : kSidecars) taken = taken || fs::exists(candidate.string() + side, ec);
    if (!taken) break;
  }
  // Remembers each finished rename so that a later failure can undo it. The database itself goes
  // last, once its sidecars are out of the way.
  std::vector<std::pair<fs::path, fs::path>> moved;
  for (const char* side : kSidecars) {
    fs::path from = path.string() + side;
    if (!fs::exists(from, ec)) continue;
    fs::path to = candidate.string() + side;
    fs::rename(from, to, ec);
    if (ec) {
      // The message is built before the undo loop, whose renames overwrite ec.
      error = "cannot move " + from.string() + " aside: " + ec.message();
      for (auto& [back, now] : moved) fs::rename(now, back, ec);
      return false;
    }
    moved.emplace_back(from, to);
  }
  fs::rename(path, candidate, ec);
  if (ec) {
    error = "cannot move " + path.string() + " aside: " + ec.message();
    for (auto& [back, now] : moved) fs::rename(now, back, ec);
    return false;
  }
  SyncFolder(path);
  target = candidate.string();
  return true;
}

sqlite3* OpenDatabase(const std::string& path, int flags, int busyTimeoutMs, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails. It holds the error text, so it is
    // read first and closed afterwards.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  // Makes SQLite retry for up to this many milliseconds when another connection holds a lock,
  // instead of failing at once.
  sqlite3_busy_timeout(db, busyTimeoutMs);
  return db;
}

}  // namespace

// Returns the open store, or null with the outcome Unusable and a message. The entries in the
// result may be filled even when null is returned, if the file could be read but not used for
// writing.
std::unique_ptr<PrefFile> PrefFile::Open(const std::string& pathText, bool readOnly, int busyTimeoutMs,
                                         OpenResult& result) {
  result = OpenResult{};
  const fs::path path(pathText);
  std::error_code ec;
  // Leaves result.entries alone, so whatever was read before the failure still reaches the caller.
  auto unusable = [&](const std::string& why) {
    result.outcome = Outcome::Unusable;
    result.message = "preference store " + pathText + ": " + why;
    if (!readOnly) result.message += "; progress is kept in memory only this session";
    return nullptr;
  };

  fs::file_status status = fs::status(path, ec);
  // A missing file is no error at this point; it is dealt with below.
  if (ec && ec != std::errc::no_such_file_or_directory) return unusable("cannot look at the file: " + ec.message());
  bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) return unusable("it is not a regular file");
  if (!exists) {
    if (readOnly) return unusable("there is no store file");
    if (path.has_parent_path()) {
      fs::create_directories(path.parent_path(), ec);
      if (ec) return unusable("cannot create its folder: " + ec.message());
    }
  }

  std::string error;
  int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3* db = OpenDatabase(pathText, flags, busyTimeoutMs, error);
  if (!db) return unusable("cannot open it: " + error);
  // Ownership is taken straight away, so every return from here on closes the connection unless
  // the store is handed to the caller.
  std::unique_ptr<PrefFile> file(new PrefFile(db));

  // SQLite quietly falls back to reading when the file may not be written.
  bool writable = !readOnly && sqlite3_db_readonly(db, "main") == 0;
  Inspection seen = Inspect(db);
  if (seen.verdict == Verdict::Good) {
    // Stored before the write checks, so the values are delivered even if the store then turns out
    // not to be writable.
    result.entries = std::move(seen.entries);
    if (!writable) {
      if (readOnly) {
        result.outcome = Outcome::Opened;
        return file;
      }
      return unusable("the file may not be written");
    }
    if (!ConfigureForWriting(db, error)) return unusable("cannot set it up for writing: " + error);
    result.outcome = Outcome::Opened;
    return file;
  }
  if (seen.verdict == Verdict::Unusable) return unusable(seen.reason + "; the file is left as it is");
  if (seen.verdict == Verdict::Empty) {
    // An empty database opened for reading counts as a store without entries, and nothing is
    // written to it.
    if (readOnly) {
      result.outcome = Outcome::Opened;
      return file;
    }
    if (!writable) return unusable("the file may not be written");
    // The journal mode cannot be changed inside a transaction, so it is set before CreateSchema
    // begins one. The schema's own commit then gets the stronger syncing as well.
    if (!ConfigureForWriting(db, error) || !CreateSchema(db, error)) return unusable("cannot create the store: " + error);
    SyncFolder(path);
    result.outcome = Outcome::Created;
    return file;
  }

  // Damaged: keep the old bytes where the player (or we) can find them, start afresh.
  std::vector<PrefEntry> salvaged = std::move(seen.entries);
  if (!writable) {
    result.entries = std::move(salvaged);
    return unusable(seen.reason + "; the file is left as it is");
  }
  // Closes the connection before the rename; left open, it would go on using the moved file.
  file.reset();
  std::string target;
  if (!MoveAside(path, target, error)) {
    return unusable(seen.reason + "; " + error);
  }
  db = OpenDatabase(pathText, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs, error);
  if (!db) return unusable("moved the damaged file to " + target + " but cannot create a new one: " + error);
  file.reset(new PrefFile(db));
  if (!ConfigureForWriting(db, error) || !CreateSchema(db, error)) {
    return unusable("moved the damaged file to " + target + " but cannot create a new store: " + error);
  }
  SyncFolder(path);
  // The salvaged rows go through the same Apply as ordinary writes, so they arrive in the new
  // store together or not at all.
  Changes carry;
  for (PrefEntry& e : salvaged) carry.emplace(e.key, e);
  if (!file->Apply(carry, error)) {
    // The new store is kept even if the rows could not be written. Clearing them makes the
    // reported entries and count match what is on disk, namely nothing.
    carry.clear();
    salvaged.clear();
  }
  result.outcome = Outcome::RecoveredCorrupt;
  result.movedAsidePath = target;
  // The count is taken before the next line moves the rows out.
  result.rowsCarriedOver = static_cast<int>(salvaged.size());
  result.entries = std::move(salvaged);
  result.message = "preference store " + pathText + " could not be read (" + seen.reason + "); moved it to " + target +
                   " and started a fresh store";
  if (result.rowsCarriedOver > 0) {
    result.message += " with the " + std::to_string(result.rowsCarriedOver) + " readable entries";
  }
  return file;
}

PrefFile::~PrefFile() { sqlite3_close(db_); }

bool PrefFile::Apply(const Changes& changes, std::string& error) {
  if (changes.empty()) return true;
  // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
  // halfway through the batch.
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  auto fail = [&](const std::string& what) {
    // The text is read before the rollback, which would replace the connection's last error.
    error = what + ": " + sqlite3_errmsg(db_);
    std::string ignored;
    Exec(db_, "ROLLBACK", ignored);
    return false;
  };
  {
    // Both statements are prepared once and reused for the whole batch. The enclosing block
    // finalizes them before the commit.
    Statement upsert(db_,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.ok() || !remove.ok()) return fail("cannot prepare the write");
    for (const auto& [key, value] : changes) {
      // A change without a value deletes its key; deleting one that is not there succeeds too.
      sqlite3_stmt* s = value ? upsert.get() : remove.get();
      // A statement that has been stepped must be reset before it takes new bindings, and clearing
      // removes the values of the previous change.
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (value) {
        // The type name is a string literal that outlives the statement, so SQLite need not copy
        // it. The key and string value are bound as transient, which makes SQLite take its own
        // copy.
        sqlite3_bind_text(s, 2, PrefTypeName(value->type), -1, SQLITE_STATIC);
        switch (value->type) {
          case PrefType::Int: sqlite3_bind_int64(s, 3, value->intValue); break;
          case PrefType::Float: sqlite3_bind_double(s, 3, value->floatValue); break;
          case PrefType::String:
            sqlite3_bind_text(s, 3, value->stringValue.data(), static_cast<int>(value->stringValue.size()),
                              SQLITE_TRANSIENT);
            break;
        }
      }
      if (sqlite3_step(s) != SQLITE_DONE) return fail("cannot write \"" + key + "\"");
    }
  }
  if (!Exec(db_, "COMMIT", error)) {
    std::string ignored;
    // A failed commit can leave the transaction open, and the next BEGIN would then fail, so it is
    // rolled back while the commit's message is kept.
    Exec(db_, "ROLLBACK", ignored);
    return false;
  }
  return true;
}

}  // namespace tr
