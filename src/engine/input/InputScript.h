#pragma once
// A scripted input: the changes a headless run applies frame by frame. One change a line:
//
//   FRAME NAME VALUE        # a comment
//   120 Horizontal 1        axes take a number in -1..1
//   130 Jump down           buttons take down or up
//   200 pointer down 640 360   the pointer, in pixels of a 1280 x 720 view
//   205 pointer move 700 360
//   210 pointer up
//
// Frames count from 0 (the first frame of the run). A state holds until a later line
// changes it. Changes of one frame apply in the order written, so "5 Jump down" then
// "5 Jump up" is a tap that frame 5 reads as pressed and released.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputNames.h"
#include "engine/math/Vec.h"

namespace tr {

struct InputChange {
  enum class Kind { Button, Axis, PointerDown, PointerMove, PointerUp };
  long long frame = 0;
  Kind kind = Kind::Button;
  Button button = Button::Jump;  // Kind::Button
  bool down = false;             // Kind::Button
  Axis axis = Axis::Horizontal;  // Kind::Axis
  float value = 0;               // Kind::Axis
  Vec2 position;                 // PointerDown/PointerMove: 1280 x 720 reference pixels
  int line = 0;                  // source line (0 for changes not read from text)
};

struct InputScriptError {
  int line = 0;  // 0: the file as a whole (it could not be read)
  std::string message;
};

struct InputScriptParse;

class InputScript {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  // Reads script text. Every bad line is reported (with its line number) and skipped.
  static InputScriptParse Parse(std::string_view text);
  static InputScriptParse LoadFile(const std::string& path);

  // Keeps changes sorted by frame; changes of the same frame keep their order.
  void Add(const InputChange& change);
  const std::vector<InputChange>& Changes() const { return changes_; }
  bool Empty() const { return changes_.empty(); }
  // The script as text, one change a line, in the format Parse reads.
  std::string ToText() const;

 private:
  std::vector<InputChange> changes_;
};

struct InputScriptParse {
  InputScript script;
  std::vector<InputScriptError> errors;
  bool Ok() const { return errors.empty(); }
  // Every error as "SOURCE:LINE: message", one a line.
  std::string Message(std::string_view sourceName) const;
};

}  // namespace tr
