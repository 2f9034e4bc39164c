/*
 * Sends each line to the live captures and then, if the filters let it through, to a stderr
 * logger. Captures register themselves by address on construction and take themselves out on
 * destruction. One process-wide state holds them with the console settings, and its mutex is taken
 * for every write and change.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace tr {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
  std::shared_ptr<spdlog::logger> console;
};

LogState& State() {
  static LogState s;
  return s;
}

// Creates the logger on first use; the caller must hold the state's mutex. The logger lets every
// level through, so Write alone decides what is shown.
spdlog::logger& Console(LogState& s) {
  if (!s.console) {
    s.console = spdlog::stderr_color_mt("tilerun");
    s.console->set_pattern("[%l] %v");
    s.console->set_level(spdlog::level::trace);
  }
  return *s.console;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  bool quiet = false;
  for (LogCapture* c : s.captures) {
    // Captures are served before the console filters, so they also get lines the console drops.
    // One quiet capture is enough to silence the console.
    c->entries_.push_back({level, std::string(text)});
    quiet = quiet || c->quiet_;
  }
  if (quiet || !s.consoleEnabled || level < s.consoleLevel) return;
  switch (level) {
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    case LogLevel::Info: Console(s).info("{}", text); break;
    case LogLevel::Warning: Console(s).warn("{}", text); break;
    case LogLevel::Error: Console(s).error("{}", text); break;
  }
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool on) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = on;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

int LogCapture::Count(LogLevel level, std::string_view containing) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(containing) != std::string::npos;
  }));
}

}  // namespace tr
