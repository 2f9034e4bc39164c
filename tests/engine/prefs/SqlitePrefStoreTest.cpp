/*
 * Checks a SQLite-backed preference store through real files in a temporary folder. The usual path
 * is to write through one store, flush or destroy it, then open a second store on the same path
 * and compare, because the first could answer from memory. Other tests prepare the file beforehand
 * with raw bytes, raw SQL or changed permissions, then check the open state, the log and the bytes
 * left behind. Where a test needs a sudden death or a lesser user, it forks a child and judges it
 * by its wait status.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/Log.h"
#include "support/common/TempFolder.h"

namespace fs = std::filesystem;
using tr::PrefEntry;
using tr::PrefType;
using tr::SqlitePrefStore;
using State = SqlitePrefStore::OpenState;

namespace {

// A file that cannot be opened gives an empty string, just as an empty file does, so comparing two
// reads means something only once one of them is known to be non-empty.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening the stream truncates, so the bytes replace whatever the file held before.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// Runs raw SQL on a file, to build stores the game did not write.
void RawSql(const fs::path& p, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper alone; the calling test keeps running with the
  // failure recorded.
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  // One call runs all the statements in the string and stops at the first that fails. The message
  // is allocated by SQLite, so it goes back through sqlite3_free, which accepts null.
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// With a zero interval a write reaches the disk through a flush or the closing of the store, not
// at a moment set by a clock.
SqlitePrefStore::Options NoTimer() {
  SqlitePrefStore::Options o;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  return o;
}

// Runs `check` in a child process, as an unprivileged user when the tests run as root
// (root reads any file, so permissions would not bite). True when the child reports success.
bool RunInChildWithoutPrivileges(const std::function<bool()>& check) {
  pid_t pid = fork();
  if (pid == 0) {
    // The group has to go first: once the user id is no longer root, the process may not change
    // its group. A failure exits with 3, which the parent counts as false.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    // _exit skips destructors and exit handlers, so the child does not tear down its copies of the
    // fixture and of the test framework's state.
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child that died from a signal has no exit code and counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SqlitePrefStoreTest : public ::testing::Test {
 protected:
  // Looks at the test folder itself, not below it, for names that carry the suffix given to files
  // moved aside.
  std::vector<fs::path> CorruptFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    }
    return out;
  }

  tr::test::TempFolder temp_{"prefs"};
  // Members are initialised in the order they are declared: dir_ needs temp_ and path_ needs dir_,
  // so this order has to stay.
  fs::path dir_ = temp_.path();
  fs::path path_ = dir_ / "prefs.db";
  tr::LogCapture log_;
};

TEST_F(SqlitePrefStoreTest, NewStoreIsCreatedWithItsFolders) {
  // Neither "a" nor "b" exists yet, so opening has to create both. The file is expected on disk
  // before any value is set or flushed.
  fs::path nested = dir_ / "a" / "b" / "prefs.db";
  SqlitePrefStore store(nested.string(), NoTimer());
  EXPECT_EQ(store.OpenStatus().state, State::Created);
  EXPECT_TRUE(fs::is_regular_file(nested));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(SqlitePrefStoreTest, ValuesKeepTheirTypeAcrossReopening) {
  // One value to store; type says which of i, f and s counts, and the other two are ignored.
  struct Case {
    std::string key;
    PrefType type;
    long long i;
    float f;
    std::string s;
  };
  // Each group aims at a way to lose data: the int limits at a narrow column, 0.1f and -1e-30f at
  // rounding through text, 3.0f at a whole number coming back as an int, the three bytes with a
  // NUL at a cut after "a", and the quoted SQL at keys or values pasted into a statement.
  const std::vector<Case> cases = {
      {"Coin", PrefType::Int, 0, 0, ""},
      {"MONEY", PrefType::Int, INT_MAX, 0, ""},
      {"KillLeft", PrefType::Int, INT_MIN, 0, ""},
      {"ratio", PrefType::Float, 0, 0.1f, ""},
      {"tiny", PrefType::Float, 0, -1e-30f, ""},
      {"huge", PrefType::Float, 0, FLT_MAX, ""},
      {"whole float", PrefType::Float, 0, 3.0f, ""},
      {"empty", PrefType::String, 0, 0, ""},
      {"currentCamPos", PrefType::String, 0, 0, "AAAAgD8AAABAAABAQA=="},
      {"nul inside", PrefType::String, 0, 0, std::string("a\0b", 3)},
      {"snow \xE2\x98\x83", PrefType::String, 0, 0, "\xE2\x98\x83"},
      {"'); DROP TABLE prefs; --", PrefType::String, 0, 0, "'); DROP TABLE prefs; --"},
  };
  {
    // The inner scope destroys this store before the next one opens the file, so the values below
    // must come from disk.
    SqlitePrefStore store(path_.string(), NoTimer());
    for (const Case& c : cases) {
      bool ok = c.type == PrefType::Int     ? store.SetInt(c.key, static_cast<int>(c.i))
                : c.type == PrefType::Float ? store.SetFloat(c.key, c.f)
                                            : store.SetString(c.key, c.s);
      ASSERT_TRUE(ok) << c.key;
    }
    ASSERT_TRUE(store.Flush());
  }
  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.OpenStatus().state, State::Opened);
  ASSERT_EQ(store.Entries().size(), cases.size());
  // The fallbacks 77, 7.5f and "d" equal none of the stored values. Getting one back therefore
  // proves that a getter of the wrong type does not convert: "whole float" holds 3.0f, yet GetInt
  // gives 77.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(store.HasKey(c.key));
    switch (c.type) {
      case PrefType::Int:
        EXPECT_EQ(store.GetInt(c.key, 77), c.i);
        EXPECT_EQ(store.GetFloat(c.key, 7.5f), 7.5f);
        EXPECT_EQ(store.GetString(c.key, "d"), "d");
        break;
      case PrefType::Float:
        EXPECT_EQ(store.GetFloat(c.key, 7.5f), c.f);
        EXPECT_EQ(store.GetInt(c.key, 77), 77);
        EXPECT_EQ(store.GetString(c.key, "d"), "d");
        break;
      case PrefType::String:
        EXPECT_EQ(store.GetString(c.key, "d"), c.s);
        EXPECT_EQ(store.GetInt(c.key, 77), 77);
        EXPECT_EQ(store.GetFloat(c.key, 7.5f), 7.5f);
        break;
    }
  }
  std::vector<PrefEntry> entries = store.Entries();
  // The order is by bytes, so capitals come before small letters: "MONEY" sorts ahead of "empty".
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; }));
}

TEST_F(SqlitePrefStoreTest, RewritingAKeyWithAnotherTypeAndDeletingReachDisk) {
  {
    SqlitePrefStore store(path_.string(), NoTimer());
    store.SetInt("Level", 3);
    store.SetInt("Sound", 1);
    // Both rows must be on disk first. The second flush then has to change the type of an existing
    // row and remove another; a delete that touched memory alone would let "Sound" return on
    // reopening.
    ASSERT_TRUE(store.Flush());
    store.SetString("Level", "three");
    store.DeleteKey("Sound");
    EXPECT_FALSE(store.HasKey("Sound"));
    EXPECT_EQ(store.GetInt("Sound", 5), 5);
    ASSERT_TRUE(store.Flush());
  }
  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.GetString("Level"), "three");
  EXPECT_EQ(store.GetInt("Level", -1), -1);
  EXPECT_FALSE(store.HasKey("Sound"));
}

TEST_F(SqlitePrefStoreTest, RefusedWritesChangeNothing) {
  SqlitePrefStore store(path_.string(), NoTimer());
  // Gives the key a good value first, so that the refused NaN and infinity can be seen to leave
  // 2.0f in place.
  store.SetFloat("f", 2.0f);
  EXPECT_FALSE(store.SetInt("", 1));
  EXPECT_FALSE(store.SetFloat("f", NAN));
  EXPECT_FALSE(store.SetFloat("f", INFINITY));
  EXPECT_EQ(store.GetFloat("f"), 2.0f);
  EXPECT_FALSE(store.HasKey(""));
}

TEST_F(SqlitePrefStoreTest, FlushedValueSurvivesAKillRightAfterFlushReturns) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The store is built after the fork because a child inherits only the thread that called fork;
    // a worker started earlier would not exist here.
    SqlitePrefStore store(path_.string(), NoTimer());
    store.SetInt("MONEY", 11000);
    store.SetString("currentCamPos", "AAAAgD8=");
    if (!store.Flush()) _exit(2);
    store.SetInt("Coin", 5);  // never flushed: stays in memory
    // SIGKILL cannot be caught, so no destructor runs and the write that normally happens on
    // closing cannot save "Coin".
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Insists on death by that signal: an exit with 2 (flush failed) or 3 (signal did not end the
  // child) stops the test here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.OpenStatus().state, State::Opened);
  EXPECT_EQ(store.GetInt("MONEY"), 11000);
  EXPECT_EQ(store.GetString("currentCamPos"), "AAAAgD8=");
  EXPECT_FALSE(store.HasKey("Coin")) << "a write without flush went to disk at once";
}

TEST_F(SqlitePrefStoreTest, UnflushedWritesReachDiskAtAsyncFlushInWriteOrder) {
  SqlitePrefStore store(path_.string(), NoTimer());
  store.SetInt("Star3", 2);
  store.FlushAsync();
  store.SetInt("Star3", 1);  // may or may not be in the snapshot; must win either way
  store.SetInt("Coin", 9);
  store.FlushAsync();
  // The writes may still be under way on another thread, so the reader must not open the file
  // before this returns.
  ASSERT_TRUE(store.WaitForAsyncFlush());

  SqlitePrefStore::Options readOnly;
  readOnly.readOnly = true;
  // Opened while the writing store is still alive, so its closing write cannot be what put the
  // values there.
  SqlitePrefStore reader(path_.string(), readOnly);
  EXPECT_EQ(reader.GetInt("Star3"), 1);
  EXPECT_EQ(reader.GetInt("Coin"), 9);
}

TEST_F(SqlitePrefStoreTest, UnflushedWritesReachDiskWhenTheStoreCloses) {
  {
    // Nothing here calls a flush; the destructor has to write. "Story" is set and deleted before
    // any write, so it must end up absent.
    SqlitePrefStore store(path_.string(), NoTimer());
    store.SetInt("KillLeft", 4);
    store.SetInt("Story", 2);
    store.DeleteKey("Story");
  }
  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.GetInt("KillLeft"), 4);
  EXPECT_FALSE(store.HasKey("Story"));
}

TEST_F(SqlitePrefStoreTest, FailedFlushKeepsTheValuesForTheNextOne) {
  SqlitePrefStore::Options o = NoTimer();
  // With no busy timeout a locked file makes Flush fail at once instead of waiting for the lock.
  o.busyTimeout = std::chrono::milliseconds(0);
  SqlitePrefStore store(path_.string(), o);
  store.SetInt("SOUL", 1000);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // A second connection holds the exclusive lock, which keeps the store from writing until the
  // ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store.Flush());
  EXPECT_NE(store.LastError().find(path_.string()), std::string::npos) << store.LastError();
  EXPECT_TRUE(log_.Contains(tr::LogLevel::Error, "cannot save preferences"));
  EXPECT_EQ(store.GetInt("SOUL"), 1000);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // No value is set again before this flush, so success shows that the failed one left "SOUL"
  // marked as unsaved. It also has to clear the last error.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.LastError(), "");
  SqlitePrefStore::Options readOnly;
  readOnly.readOnly = true;
  EXPECT_EQ(SqlitePrefStore(path_.string(), readOnly).GetInt("SOUL"), 1000);
}

// The browser has no threads: the store writes on the caller's thread and its owner
// drives the timer with the frame's time.
TEST_F(SqlitePrefStoreTest, WithoutAWorkerAsyncFlushWritesAtOnceAndTheOwnerDrivesTheTimer) {
  SqlitePrefStore::Options o;
  o.workerThread = false;
  o.autoFlushInterval = std::chrono::seconds(3);
  // Taken before the store is built, so it cannot be later than any start time the store notes for
  // its timer.
  const auto opened = std::chrono::steady_clock::now();
  SqlitePrefStore store(path_.string(), o);
  SqlitePrefStore::Options readOnly;
  readOnly.readOnly = true;
  // Opens a fresh read-only store per call, so the answer comes from the file and not from the
  // memory of the store under test; -1 means the key is not there.
  auto onDisk = [&](const char* key) { return SqlitePrefStore(path_.string(), readOnly).GetInt(key, -1); };

  store.SetInt("Coin", 5);
  store.FlushAsync();
  EXPECT_EQ(onDisk("Coin"), 5) << "written before FlushAsync returned";
  EXPECT_TRUE(store.WaitForAsyncFlush());

  store.SetInt("Star1", 3);
  store.FlushIfDue(opened);  // no time has passed
  EXPECT_EQ(onDisk("Star1"), -1);
  // The times are passed in, so nothing sleeps. With a 3 s interval, one hour is due and writes 3;
  // one second after that is too soon, so the file keeps 3; at two hours the waiting 2 is written.
  store.FlushIfDue(opened + std::chrono::hours(1));
  EXPECT_EQ(onDisk("Star1"), 3);
  store.SetInt("Star1", 2);
  store.FlushIfDue(opened + std::chrono::hours(1) + std::chrono::seconds(1));  // 1 s after the last
  EXPECT_EQ(onDisk("Star1"), 3);
  store.FlushIfDue(opened + std::chrono::hours(2));
  EXPECT_EQ(onDisk("Star1"), 2);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(SqlitePrefStoreTest, TheWrittenCallbackRunsOnceForEveryTransactionThatReachedTheFile) {
  for (bool worker : {false, true}) {
    SCOPED_TRACE(worker ? "with a worker thread" : "without a worker thread");
    // Starts each pass without the previous pass's file, which would still hold "Coin".
    fs::remove(path_);
    // With a worker the callback may run on its thread while the test reads, hence the atomics.
    // They sit outside the inner block because the destructor still calls back.
    std::atomic<int> written{0};
    std::atomic<int> seenCoin{0};
    {
      SqlitePrefStore::Options o = NoTimer();
      o.workerThread = worker;
      o.busyTimeout = std::chrono::milliseconds(0);
      // The options must be complete before the store exists, so the callback reaches it through
      // this pointer, set right after construction. A callback during opening would find it null.
      SqlitePrefStore* self = nullptr;
      o.onWritten = [&] {
        ++written;
        seenCoin = self->GetInt("Coin");  // the store is usable from the callback
      };
      SqlitePrefStore store(path_.string(), o);
      self = &store;
      EXPECT_TRUE(store.Flush());  // nothing dirty: no transaction
      EXPECT_EQ(written, 0);
      store.SetInt("Coin", 7);
      EXPECT_TRUE(store.Flush());
      EXPECT_EQ(written, 1);
      EXPECT_EQ(seenCoin, 7);
      store.SetInt("Coin", 8);
      store.FlushAsync();
      EXPECT_TRUE(store.WaitForAsyncFlush());
      // Reading the count here relies on WaitForAsyncFlush returning only after the callback has
      // run.
      EXPECT_EQ(written, 2);

      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      store.SetInt("Coin", 9);
      EXPECT_FALSE(store.Flush());  // locked: nothing reached the file
      EXPECT_EQ(written, 2);
      // The lock must be gone before the block ends, or the closing write would fail as well. That
      // write saves the 9 and brings the count to 3, after the first flush and the async one.
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
    }
    EXPECT_EQ(written, 3) << "the closing write counts too";
    EXPECT_EQ(seenCoin, 9);
  }
}

struct CorruptCase {
  // Becomes the suffix of the test's name, so it must be unique and hold letters and digits
  // without spaces.
  const char* name;
  // Builds the damaged or foreign file at the path it is given, before a store opens it.
  std::function<void(const fs::path&)> make;
  std::vector<std::pair<std::string, int>> carried;  // readable int rows expected in the fresh store
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CorruptStoreTest : public SqlitePrefStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStoreTest, IsReportedAndMovedAsideWithItsBytesIntact) {
  GetParam().make(path_);
  // Read before any store touches the file, and required to be non-empty, so that the later
  // comparison cannot pass on two failed reads.
  const std::string before = ReadBytes(path_);
  ASSERT_FALSE(before.empty());

  {
    SqlitePrefStore store(path_.string(), NoTimer());
    // A reference into the store, usable only while that store lives.
    const auto& status = store.OpenStatus();
    EXPECT_EQ(status.state, State::RecoveredCorrupt);
    EXPECT_EQ(status.movedAsidePath, path_.string() + ".corrupt-1");
    EXPECT_EQ(ReadBytes(status.movedAsidePath), before);
    EXPECT_NE(status.message.find(path_.string()), std::string::npos) << status.message;
    EXPECT_TRUE(log_.Contains(tr::LogLevel::Error, status.movedAsidePath)) << status.message;
    EXPECT_EQ(status.rowsCarriedOver, static_cast<int>(GetParam().carried.size()));
    for (const auto& [key, value] : GetParam().carried) EXPECT_EQ(store.GetInt(key, -1), value) << key;
    store.SetInt("Level", 2);
    ASSERT_TRUE(store.Flush());
  }
  // Opening again must give Opened: the replacement is a sound store, recovery does not repeat,
  // and the carried rows are on disk and not just in memory.
  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.OpenStatus().state, State::Opened);
  EXPECT_EQ(store.GetInt("Level"), 2);
  for (const auto& [key, value] : GetParam().carried) EXPECT_EQ(store.GetInt(key, -1), value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptStoreTest,
    ::testing::Values(
        CorruptCase{"Garbage", [](const fs::path& p) { WriteBytes(p, std::string(3000, '\x5a') + "not a database"); }, {}},
        CorruptCase{"OtherSchema",
                    [](const fs::path& p) { RawSql(p, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);"); },
                    {}},
        CorruptCase{"OtherColumns",
                    [](const fs::path& p) { RawSql(p, "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('Coin', '3');"); },
                    {}},
        CorruptCase{"OtherProgram",
                    [](const fs::path& p) {
                      // The table has the same columns as in the BadRows case, so the application
                      // id is what marks this file as foreign, and no rows are expected to carry
                      // over.
                      RawSql(p, "PRAGMA application_id = 42;"
                                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);");
                    },
                    {}},
        CorruptCase{"BadRows",
                    [](const fs::path& p) {
                      // Two of the five rows can be read. 'lots' and 'x' are text where a number
                      // belongs, and 'bool' is not a known type, which leaves Coin = 12 and Story
                      // = 3. The value column has no declared type, so SQLite keeps the text as it
                      // is.
                      RawSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                                "INSERT INTO prefs VALUES('Coin', 'int', 12), ('MONEY', 'int', 'lots'),"
                                "('HP', 'bool', 1), ('ratio', 'float', 'x'), ('Story', 'int', 3);");
                    },
                    {{"Coin", 12}, {"Story", 3}}},
        CorruptCase{"TruncatedDatabase",
                    [](const fs::path& p) {
                      {
                        // 300 values of 200 bytes make at least 60,000 bytes, enough to spread
                        // over many pages. The store writes them when it closes at the end of this
                        // block.
                        SqlitePrefStore s(p.string(), NoTimer());
                        for (int i = 0; i < 300; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'x'));
                      }
                      std::string bytes = ReadBytes(p);
                      bytes.resize(bytes.size() / 2);
                      // The first 4096 bytes, SQLite's header among them, stay as they were, so
                      // the file still looks like a database and the damage lies deeper in.
                      for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x7f';
                      WriteBytes(p, bytes);
                    },
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreTest, AnEarlierMovedAsideFileIsNeverOverwritten) {
  // The name with number 1 is taken, so the new file must move to number 2 and leave these bytes
  // alone.
  WriteBytes(path_.string() + ".corrupt-1", "first");
  WriteBytes(path_, "second garbage, long enough to be looked at as a header.........................");
  SqlitePrefStore store(path_.string(), NoTimer());
  EXPECT_EQ(store.OpenStatus().movedAsidePath, path_.string() + ".corrupt-2");
  EXPECT_EQ(ReadBytes(path_.string() + ".corrupt-1"), "first");
}

TEST_F(SqlitePrefStoreTest, UnopenableFileIsLeftUntouchedAndTheStoreRunsInMemory) {
  {
    SqlitePrefStore store(path_.string(), NoTimer());
    store.SetInt("Level", 7);
  }
  const std::string before = ReadBytes(path_);
  // Others may enter and list the folder but not write to it. Without this a child that gave up
  // root could not reach the file, and the file's own mode would not be what is tested.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);

  struct Case {
    const char* name;
    fs::perms mode;
    int expectedLevel;  // what the store shows: a file that may be read is read
  };
  for (const Case& c : {Case{"no access", fs::perms::none, -1}, Case{"read only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, 7}}) {
    SCOPED_TRACE(c.name);
    fs::permissions(path_, c.mode);
    const std::string p = path_.string();
    // Expectations that fail in a child do not reach the parent's results, so the checks are
    // folded into one bool that travels back as the exit code.
    EXPECT_TRUE(RunInChildWithoutPrivileges([&] {
      tr::LogCapture quiet;
      SqlitePrefStore store(p, NoTimer());
      bool ok = store.OpenStatus().state == State::InMemoryOnly && !store.OpenStatus().message.empty();
      ok = ok && store.GetInt("Level", -1) == c.expectedLevel;
      ok = ok && store.SetInt("Coin", 3) && store.GetInt("Coin") == 3;  // play goes on
      ok = ok && !store.Flush() && !store.LastError().empty();
      ok = ok && quiet.Contains(tr::LogLevel::Error, p);
      return ok;
    }));
    // Gives the owner access again; otherwise a parent that is not root could not read the bytes
    // to compare.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_TRUE(CorruptFiles().empty());
  }
}

TEST_F(SqlitePrefStoreTest, StoresThatCannotBeUsedAreLeftAsTheyAre) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"a folder in the way", [](const fs::path& p) { fs::create_directory(p); }},
      {"a newer format",
       [](const fs::path& p) {
         // The rows are readable, but the version is higher and there is an extra column. Such a
         // file is not corrupt, so it must be neither moved aside nor rewritten.
         RawSql(p, "PRAGMA user_version = 99;"
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL, extra);"
                   "INSERT INTO prefs VALUES('Level', 'int', 4, NULL);");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves a folder at this path, which the next one needs as a file.
    fs::remove_all(path_);
    c.make(path_);
    // A folder has no bytes to compare; the empty string makes the check below skip it.
    const std::string before = fs::is_regular_file(path_) ? ReadBytes(path_) : "";
    {
      SqlitePrefStore store(path_.string(), NoTimer());
      EXPECT_EQ(store.OpenStatus().state, State::InMemoryOnly);
      EXPECT_TRUE(log_.Contains(tr::LogLevel::Error, path_.string()));
      store.SetInt("Level", 1);
      EXPECT_FALSE(store.Flush());
    }
    if (!before.empty()) {
      EXPECT_EQ(ReadBytes(path_), before);
    }
    EXPECT_TRUE(CorruptFiles().empty());
  }
}

TEST_F(SqlitePrefStoreTest, ReadOnlyStoreNeitherCreatesNorMovesAnything) {
  SqlitePrefStore::Options readOnly;
  readOnly.readOnly = true;
  {
    SqlitePrefStore store(path_.string(), readOnly);
    EXPECT_EQ(store.OpenStatus().state, State::InMemoryOnly);
    // A read-only store refuses the write itself, unlike a writable one that fell back to memory,
    // which accepts values and fails at Flush.
    EXPECT_FALSE(store.SetInt("Level", 1));
  }
  EXPECT_FALSE(fs::exists(path_));

  // Garbage that a writable store would move aside; here it has to stay under its own name.
  WriteBytes(path_, std::string(200, 'g'));
  {
    SqlitePrefStore store(path_.string(), readOnly);
    EXPECT_EQ(store.OpenStatus().state, State::InMemoryOnly);
    EXPECT_FALSE(store.OpenStatus().message.empty());
  }
  EXPECT_EQ(ReadBytes(path_), std::string(200, 'g'));
  EXPECT_TRUE(CorruptFiles().empty());
}

TEST(SqlitePrefStoreDefaultPath, FollowsTheDataFolderOfTheUser) {
  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/data/xdg", "/home/p", "/data/xdg/tilerun/prefs.db"},
      {nullptr, "/home/p", "/home/p/.local/share/tilerun/prefs.db"},
      {"", "/home/p", "/home/p/.local/share/tilerun/prefs.db"},
      {"relative/dir", "/home/p", "/home/p/.local/share/tilerun/prefs.db"},  // ignored, as XDG says
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied because a later setenv may invalidate what getenv returned. From here on the old
  // pointers serve only to tell unset from empty.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  for (const Case& c : cases) {
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1); else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(SqlitePrefStore::DefaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would see the last case's folders
  // if it were not put back.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
