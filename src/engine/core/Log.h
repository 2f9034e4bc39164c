#pragma once
// The engine's log: plain lines at three levels. Lines go to the console (stderr) and to
// every live LogCapture, which tests use to check what was reported.
#include <string>
#include <string_view>
#include <vector>

namespace tr {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // Console output at or above this level (default Info). Captures see every line.
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool on);
};

// Records every line logged while it lives. Captures nest; each sees every line.
// With quiet = true (the default) the console stays silent while it lives.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Lines of this level containing the text.
  int Count(LogLevel level, std::string_view containing = {}) const;
  bool Contains(LogLevel level, std::string_view containing) const { return Count(level, containing) > 0; }
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  bool quiet_;
};

}  // namespace tr
