#pragma once
// Things the game asks of the operating system. Tests use a recording fake.
#include <string>

namespace tr {

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  // Opens a web address in the user's browser. Only http and https addresses are opened.
  virtual void OpenURL(const std::string& url) = 0;
  // Asks the application to end after the current frame.
  virtual void Quit() = 0;
};

}  // namespace tr
