/*
 * Builds the one-line text of a map error, such as `a.tmx:12: <layer>: reason`, and keeps its
 * parts for separate reading.
 */
#include "tiled/TmxError.h"

namespace tr::tiled {

namespace {
std::string Format(const std::string& file, const std::string& element, int line, const std::string& reason) {
  std::string s = file.empty() ? std::string("map") : file;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (!element.empty()) s += "<" + element + ">: ";
  return s + reason;
}
}  // namespace

// The base class is initialised first, so Format reads the strings before the members move them
// away.
TmxError::TmxError(std::string file, std::string element, int line, std::string reason)
    : std::runtime_error(Format(file, element, line, reason)),
      file_(std::move(file)),
      element_(std::move(element)),
      reason_(std::move(reason)),
      line_(line) {}

}  // namespace tr::tiled
