/*
 * Checks how user settings are read from JSON, written back and located on disk. Load and Parse
 * return a SettingsLoad that pairs usable settings with a list of problem texts, so bad input
 * shows up as defaults plus messages and not as a failed call. Save is tested by loading what it
 * wrote, and DefaultPath by giving it a made-up environment. The tests that touch files work
 * inside a temporary folder owned by the fixture.
 */
#include "app/frontend/SettingsFile.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace tr::frontend {
namespace {

namespace fs = std::filesystem;

// True if at least one problem contains the text, so the cases need to quote only the telling part
// of a message.
bool Mentions(const SettingsLoad& r, const std::string& part) {
  for (const std::string& p : r.problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

// Joins the problems one to a line, for the output of a failed check.
std::string All(const SettingsLoad& r) {
  std::string s;
  for (const std::string& p : r.problems) s += p + "\n";
  return s;
}

// GoogleTest builds a new fixture for each test, so settings.json does not exist until a test
// calls Write.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The temporary stream is closed at the end of the statement, so the text is on disk before Load
  // runs. Binary mode keeps "\n" as it is, which the byte-for-byte comparison of a kept file
  // relies on.
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string Read() { return tr::test::ReadText(path); }

  tr::test::TempFolder dir{"settings"};
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string path = (dir / "settings.json").string();
};

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndWritesNothing) {
  const SettingsLoad r = SettingsFile::Load(path);
  EXPECT_FALSE(r.found);
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(r.settings.windowWidth, 1280);
  EXPECT_EQ(r.settings.windowHeight, 720);
  EXPECT_FALSE(r.settings.fullscreen);
  EXPECT_EQ(r.settings.touchControls, TouchControlsSetting::Auto);
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Jump), (std::vector<int>{SDL_SCANCODE_SPACE, SDL_SCANCODE_Z}));
  EXPECT_FALSE(fs::exists(path));
}

// A binding may be a list, a single name or an empty list. Run is not mentioned in the file and so
// keeps its default keys.
TEST_F(SettingsFileTest, ReadsEverySetting) {
  Write(R"({
    // comments are allowed
    "windowWidth": 1920, "windowHeight": 1080, "fullscreen": true, "touchControls": false,
    "bindings": {"Jump": ["K", "Left Shift"], "Fire": "J", "MoveLeft": []}
  })");
  const SettingsLoad r = SettingsFile::Load(path);
  EXPECT_TRUE(r.found);
  EXPECT_TRUE(r.problems.empty()) << All(r);
  EXPECT_EQ(r.settings.windowWidth, 1920);
  EXPECT_EQ(r.settings.windowHeight, 1080);
  EXPECT_TRUE(r.settings.fullscreen);
  EXPECT_EQ(r.settings.touchControls, TouchControlsSetting::Off);
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Jump), (std::vector<int>{SDL_SCANCODE_K, SDL_SCANCODE_LSHIFT}));
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Fire), (std::vector<int>{SDL_SCANCODE_J}));
  EXPECT_TRUE(r.settings.bindings.For(KeyAction::MoveLeft).empty()) << "an empty list unbinds on purpose";
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Run), KeyBindings::Defaults().For(KeyAction::Run));
}

TEST_F(SettingsFileTest, MalformedJsonIsReportedWithItsPlaceAndTheFileIsKept) {
  const std::string text = "{\n  \"fullscreen\": true,\n  \"windowWidth\": 1920,,\n}\n";
  Write(text);
  const SettingsLoad r = SettingsFile::Load(path);
  // ASSERT, not EXPECT, because the lines below index problems[0].
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find(path), std::string::npos) << r.problems[0];
  // The doubled comma stands on the third line of the text.
  EXPECT_NE(r.problems[0].find("line 3"), std::string::npos) << r.problems[0];
  // The valid "fullscreen": true comes before the error and is dropped all the same.
  EXPECT_FALSE(r.settings.fullscreen) << "nothing of a broken file is trusted";
  EXPECT_EQ(Read(), text);
}

TEST_F(SettingsFileTest, BadValuesFallBackOneByOne) {
  struct Case {
    const char* json;
    const char* mentioned;
  };
  // Each case holds one mistake. A width of 10 is under the minimum of 320, and 1000.5 is not
  // whole, so the default of 1280 is used.
  const Case cases[] = {
      {R"({"windowWidth": 10, "fullscreen": true})", "\"windowWidth\" must be a whole number from 320"},
      {R"({"windowHeight": "big", "fullscreen": true})", "\"windowHeight\""},
      {R"({"windowWidth": 1000.5, "fullscreen": true})", "using 1280"},
      {R"({"fullscreen": "yes", "windowWidth": 800})", "\"fullscreen\" must be true or false"},
      {R"({"touchControls": 1, "fullscreen": true})", "\"touchControls\" must be true, false or \"auto\""},
      {R"({"bindings": ["Space"], "fullscreen": true})", "\"bindings\" must be an object"},
      {R"({"fulscreen": true, "fullscreen": true})", "unknown setting \"fulscreen\""},
      {"[1, 2]", "expected a JSON object"},
  };
  for (const Case& c : cases) {
    // Parse works on the text alone; the path is there to be named in the messages.
    const SettingsLoad r = SettingsFile::Parse(c.json, "/home/p/settings.json");
    EXPECT_TRUE(Mentions(r, c.mentioned)) << c.json << "\n" << All(r);
    EXPECT_TRUE(Mentions(r, "settings file /home/p/settings.json: ")) << All(r);
    // One mistake gives one message, with no follow-up complaints about the same value.
    EXPECT_EQ(r.problems.size(), 1u) << All(r);
    // The good neighbour of a bad value still counts.
    if (std::string(c.json).find("\"fullscreen\": true") != std::string::npos) {
      // Reached by six of the eight cases; the "yes" case and the array have no valid fullscreen
      // to check.
      EXPECT_TRUE(r.settings.fullscreen) << c.json;
    }
  }
}

TEST_F(SettingsFileTest, UnknownKeyNamesAndActionsAreReported) {
  // Jump loses only its misspelt name and keeps Z. Fire has no valid name left and gets its
  // defaults, unlike an empty list, which unbinds.
  const SettingsLoad r = SettingsFile::Parse(
      R"({"bindings": {"Jump": ["Spcae", "Z"], "Fire": ["Nope"], "Jmup": ["K"], "Run": 5, "Down": [3]}})", "s.json");
  EXPECT_TRUE(Mentions(r, "bindings.Jump: unknown key name \"Spcae\"")) << All(r);
  EXPECT_TRUE(Mentions(r, "bindings: unknown action \"Jmup\"")) << All(r);
  EXPECT_TRUE(Mentions(r, "bindings.Fire: no usable key left; using the default keys")) << All(r);
  EXPECT_TRUE(Mentions(r, "bindings.Run must be a key name or a list")) << All(r);
  EXPECT_TRUE(Mentions(r, "bindings.Down: unknown key name 3")) << All(r);
  const KeyBindings d = KeyBindings::Defaults();
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Jump), (std::vector<int>{SDL_SCANCODE_Z})) << "the good name stays";
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Fire), d.For(KeyAction::Fire));
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Run), d.For(KeyAction::Run));
  EXPECT_EQ(r.settings.bindings.For(KeyAction::Down), d.For(KeyAction::Down));
}

TEST_F(SettingsFileTest, UnreadableFileIsReportedAndGivesDefaults) {
  const SettingsLoad r = SettingsFile::Load(dir.path().string());  // a folder where the file should be
  // Something exists at the path, so this counts as found, unlike a missing file, which is no
  // problem at all.
  EXPECT_TRUE(r.found);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("cannot be read"), std::string::npos) << r.problems[0];
  EXPECT_EQ(r.settings.windowWidth, 1280);
}

TEST_F(SettingsFileTest, SaveWritesWhatLoadReads) {
  Settings s;
  s.windowWidth = 1600;
  s.windowHeight = 900;
  s.fullscreen = true;
  s.touchControls = TouchControlsSetting::On;
  s.bindings.For(KeyAction::Jump) = {SDL_SCANCODE_K};
  // An action without keys must come back empty and not as its defaults.
  s.bindings.For(KeyAction::Fire) = {};
  // Neither a nor b exists yet, so Save has to create both folders.
  const std::string nested = (dir / "a" / "b" / "settings.json").string();
  std::string error;
  ASSERT_TRUE(SettingsFile::Save(s, nested, &error)) << error;
  const SettingsLoad r = SettingsFile::Load(nested);
  EXPECT_TRUE(r.problems.empty()) << All(r);
  EXPECT_EQ(r.settings.windowWidth, 1600);
  EXPECT_EQ(r.settings.windowHeight, 900);
  EXPECT_TRUE(r.settings.fullscreen);
  EXPECT_EQ(r.settings.touchControls, TouchControlsSetting::On);
  // Compares the whole table, so the actions left at their defaults must survive the round trip
  // too.
  EXPECT_EQ(r.settings.bindings.keys, s.bindings.keys);
  // No temporary file may stay beside the saved one.
  EXPECT_FALSE(fs::exists(nested + ".tmp"));
}

TEST_F(SettingsFileTest, SaveFailureIsReported) {
  // Makes path a regular file, so nothing can be created beneath it whatever the user's
  // permissions.
  Write("x");
  std::string error;
  EXPECT_FALSE(SettingsFile::Save(Settings{}, path + "/inside-a-file.json", &error));
  EXPECT_NE(error.find("cannot write settings file"), std::string::npos) << error;
  EXPECT_FALSE(SettingsFile::Save(Settings{}, "", &error));
}

TEST(SettingsPath, FollowsXdgThenHome) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // An empty or relative XDG_CONFIG_HOME is passed over in favour of HOME. With neither set the
  // path is empty, which Save refuses.
  const Case cases[] = {
      {{{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/p"}}, "/x/cfg/tilerun/settings.json"},
      {{{"HOME", "/home/p"}}, "/home/p/.config/tilerun/settings.json"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.config/tilerun/settings.json"},
      {{{"XDG_CONFIG_HOME", "relative/cfg"}, {"HOME", "/home/p"}}, "/home/p/.config/tilerun/settings.json"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // Stands in for getenv, with nullptr for an unset name, so the process environment is neither
    // read nor changed. The returned pointer stays valid as long as the case does.
    const std::string got = SettingsFile::DefaultPath([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace tr::frontend
