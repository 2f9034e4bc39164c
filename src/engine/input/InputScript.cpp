/*
 * Turns script text into a frame-sorted list of changes and back. Parse cuts the text into lines,
 * strips comments, splits fields and hands them to ParseLine, which fills one change or returns a
 * message. Good changes go through Add and bad lines into the error list, so one mistake does not
 * stop the rest. LoadFile reads the file and passes its text to Parse, and ToText writes the same
 * format again.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tr {

namespace {

// The fields are views into `line`, so they are valid only while the script text lives. Leading,
// trailing and repeated white space gives no empty fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole field must be a finite number: "1.5x" stops before the end and fails, and "inf" or
// "nan" would parse, so isfinite turns them away.
bool ParseNumber(std::string_view s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// The hint compares without case, so "jump" suggests 'Jump'. The list of names in the message is
// written by hand and must follow the enums.
std::string UnknownName(std::string_view name) {
  std::string m = "unknown input " + Quoted(name) + " (expected Horizontal, Vertical, Jump, Run, Down, Fire or pointer)";
  for (Button b : kAllButtons)
    if (EqualsIgnoringCase(name, ButtonName(b))) m += "; names are case-sensitive: did you mean " + Quoted(ButtonName(b)) + "?";
  for (Axis a : kAllAxes)
    if (EqualsIgnoringCase(name, AxisName(a))) m += "; names are case-sensitive: did you mean " + Quoted(AxisName(a)) + "?";
  return m;
}

// Reads one non-empty, comment-stripped line into `change`; returns an error message or "".
std::string ParseLine(const std::vector<std::string_view>& f, InputChange& change) {
  // Later code reads f[0] to f[2] without checking, so this test has to come first.
  if (f.size() < 3) return "expected FRAME NAME VALUE, found " + std::to_string(f.size()) + " field(s)";

  {
    const char* end = f[0].data() + f[0].size();
    auto [p, ec] = std::from_chars(f[0].data(), end, change.frame);
    // "1.5" stops at the dot, "-1" parses but is negative, and a number too large for long long
    // sets ec; each gives this error.
    if (ec != std::errc() || p != end || change.frame < 0)
      return "frame " + Quoted(f[0]) + " is not a whole number of 0 or more";
  }

  const std::string_view name = f[1];
  if (name == "pointer") {
    const std::string_view action = f[2];
    if (action == "up") {
      if (f.size() != 3) return "pointer up takes no position";
      change.kind = InputChange::Kind::PointerUp;
      return "";
    }
    if (action != "down" && action != "move") return "pointer action " + Quoted(action) + " must be down, move or up";
    // Checked before f[3] and f[4] are read.
    if (f.size() != 5) return "pointer " + std::string(action) + " needs X Y (pixels of a 1280 x 720 view)";
    float x = 0, y = 0;
    if (!ParseNumber(f[3], x) || !ParseNumber(f[4], y))
      return "pointer position " + std::string(f[3]) + " " + std::string(f[4]) + " is not two numbers";
    // The far edges are allowed: 1280 720 is accepted, 1281 720 is not.
    if (x < 0 || x > InputScript::kReferenceWidth || y < 0 || y > InputScript::kReferenceHeight)
      return "pointer position " + std::string(f[3]) + " " + std::string(f[4]) + " is outside the 1280 x 720 view";
    change.kind = action == "down" ? InputChange::Kind::PointerDown : InputChange::Kind::PointerMove;
    change.position = {x, y};
    return "";
  }

  // This runs before the name is looked up, so "200 Pointer down 640 360" complains about 5 fields
  // and not about the capital P.
  if (f.size() > 3) return "expected FRAME NAME VALUE, found " + std::to_string(f.size()) + " fields";
  const std::string_view value = f[2];
  if (auto b = ButtonFromName(name)) {
    if (value != "down" && value != "up")
      return "button " + std::string(name) + ": value " + Quoted(value) + " must be down or up";
    change.kind = InputChange::Kind::Button;
    change.button = *b;
    change.down = value == "down";
    return "";
  }
  if (auto a = AxisFromName(name)) {
    float v = 0;
    if (!ParseNumber(value, v)) return "axis " + std::string(name) + ": value " + Quoted(value) + " is not a number";
    if (v < -1 || v > 1) return "axis " + std::string(name) + ": value " + std::string(value) + " is outside -1..1";
    change.kind = InputChange::Kind::Axis;
    change.axis = *a;
    change.value = v;
    return "";
  }
  return UnknownName(name);
}

// 0.1f becomes "0.1" and 1 becomes "1", so a script written by ToText parses back to equal values.
std::string Number(float v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back the same
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

}  // namespace

InputScriptParse InputScript::Parse(std::string_view text) {
  InputScriptParse result;
  int lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // When the last line has no newline, end is the text size and start moves one past it, which
    // ends the loop. A final newline adds no extra line.
    start = end + 1;
    ++lineNumber;
    // A hash cuts the line wherever it stands, even straight after a field: "5 Jump down#tap"
    // still reads as three fields.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto fields = Fields(line);  // also drops the \r of a CRLF line
    // Blank and comment lines are skipped after lineNumber has been counted, so reported numbers
    // match the file.
    if (fields.empty()) continue;
    InputChange change;
    change.line = lineNumber;
    // On an error `change` may be partly filled, and it is dropped.
    std::string error = ParseLine(fields, change);
    if (error.empty())
      result.script.Add(change);
    else
      result.errors.push_back({lineNumber, std::move(error)});
  }
  return result;
}

InputScriptParse InputScript::LoadFile(const std::string& path) {
  std::error_code ec;
  // Tested first because opening a folder as a stream can succeed on some platforms. With ec the
  // check does not throw; a path that does not exist falls through to the open error below.
  if (std::filesystem::is_directory(path, ec)) {
    InputScriptParse r;
    r.errors.push_back({0, "is a folder, not an input script"});
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InputScriptParse r;
    r.errors.push_back({0, "cannot open the input script"});
    return r;
  }
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, and so gives an empty script without
  // errors.
  text << in.rdbuf();
  if (in.bad()) {
    InputScriptParse r;
    r.errors.push_back({0, "cannot read the input script"});
    return r;
  }
  // The temporary string lives until Parse returns, and the result holds its own copies, so no
  // view is left dangling.
  return Parse(text.str());
}

void InputScript::Add(const InputChange& change) {
  // After the last change of the same or an earlier frame: order within a frame matters.
  auto at = std::upper_bound(changes_.begin(), changes_.end(), change.frame,
                             [](long long frame, const InputChange& c) { return frame < c.frame; });
  // With frames 3, 5, 5, 9, a new change for frame 5 goes in just before the 9. Script lines may
  // therefore stand out of frame order.
  changes_.insert(at, change);
}

// Writes in stored order, which keeps the order within a frame. Comments and source line numbers
// are not kept.
std::string InputScript::ToText() const {
  std::string out;
  for (const InputChange& c : changes_) {
    out += std::to_string(c.frame);
    switch (c.kind) {
      case InputChange::Kind::Button:
        out += " " + std::string(ButtonName(c.button)) + (c.down ? " down" : " up");
        break;
      case InputChange::Kind::Axis:
        out += " " + std::string(AxisName(c.axis)) + " " + Number(c.value);
        break;
      case InputChange::Kind::PointerDown:
      case InputChange::Kind::PointerMove:
        out += c.kind == InputChange::Kind::PointerDown ? " pointer down " : " pointer move ";
        out += Number(c.position.x) + " " + Number(c.position.y);
        break;
      case InputChange::Kind::PointerUp:
        out += " pointer up";
        break;
    }
    out += "\n";
  }
  return out;
}

std::string InputScriptParse::Message(std::string_view sourceName) const {
  std::string out;
  for (const InputScriptError& e : errors) {
    out += std::string(sourceName);
    if (e.line > 0) out += ":" + std::to_string(e.line);
    out += ": " + e.message + "\n";
  }
  return out;
}

}  // namespace tr
