#pragma once
// A map the loader cannot read. Always names the file, the element and its line,
// so a level designer can jump straight to the fault in a text editor.
#include <stdexcept>
#include <string>

namespace tr::tiled {

class TmxError : public std::runtime_error {
 public:
  TmxError(std::string file, std::string element, int line, std::string reason);

  const std::string& File() const { return file_; }
  const std::string& Element() const { return element_; }
  int Line() const { return line_; }  // 1-based; 0 when the fault is not tied to a line
  const std::string& Reason() const { return reason_; }

 private:
  std::string file_, element_, reason_;
  int line_ = 0;
};

}  // namespace tr::tiled
