#include <gtest/gtest.h>

#include "app/frontend/SdlSystemServices.h"

namespace tr::frontend {
namespace {

TEST(SystemServices, OnlyWebAddressesAreHandedToTheDesktop) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"https://", false},                    // nothing after the scheme
      {"file:///etc/passwd", false},          // would open a local file
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"HTTPS://example.com", false},         // only the plain lower-case schemes
      {"https://example.com/a b", false},     // spaces and control characters could split a command
      {"https://example.com/\n--x", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlSystemServices::IsWebAddress(c.url), c.opened) << c.url;
}

TEST(SystemServices, QuitIsAskedOfTheLoop) {
  SdlSystemServices s;
  EXPECT_FALSE(s.QuitRequested());
  s.OpenURL("file:///etc/passwd");  // refused and logged, nothing else happens
  s.Quit();
  EXPECT_TRUE(s.QuitRequested());
}

}  // namespace
}  // namespace tr::frontend
