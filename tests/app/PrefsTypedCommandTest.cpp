// The typed verbs of `tilerun prefs`: each kind written and read back as given (and in
// the game's stored form), the JSON forms, and the errors: bad input writes nothing, and
// a getter fails where the game would read a default.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PrefsCliFixture.h"

namespace {

using Args = std::vector<std::string>;
using PrefsTypedCommandTest = PrefsCliTest;

TEST_F(PrefsTypedCommandTest, EveryKindReadsBackAsGivenInTheStoredForm) {
  struct Case {
    Args set;
    Args get;
    std::string printed;
    std::string raw;  // the stored text; empty: not a text entry
  };
  const std::vector<Case> cases = {
      {{"set-bool", "k", "true"}, {"get-bool", "k"}, "true\n", ""},
      {{"set-bool", "k", "0"}, {"get-bool", "k"}, "false\n", ""},
      {{"set-long", "k", "-2"}, {"get-long", "k"}, "-2\n", ""},
      {{"set-long", "k", "9223372036854775807"}, {"get-long", "k"}, "9223372036854775807\n", ""},
      {{"set-vector2", "k", "1.5,-2"}, {"get-vector2", "k"}, "1.5,-2\n", "AAAAwD8AAADA"},
      {{"set-vector3", "k", "1,2,3"}, {"get-vector3", "k"}, "1,2,3\n", "AAAAgD8AAABAAABAQA=="},
      {{"set-quaternion", "k", "0,0,0,1"}, {"get-quaternion", "k"}, "0,0,0,1\n", "AAAAAAAAAAAAAAAAAAAAgD8="},
      {{"set-color", "k", "1,.5,0,1"}, {"get-color", "k"}, "1,0.5,0,1\n", "AAAAgD8AAAA/AAAAAAAAgD8="},
      {{"set-array", "int", "k", "1", "-2"}, {"get-array", "int", "k"}, "1\n-2\n", "AQEAAAD+////"},
      {{"set-array", "float", "k", "0.1"}, {"get-array", "float", "k"}, "0.1\n", "AM3MzD0="},
      {{"set-array", "float", "k"}, {"get-array", "float", "k"}, "", "AA=="},
      {{"set-array", "bool", "k", "true", "false", "1"}, {"get-array", "bool", "k"}, "true\nfalse\ntrue\n", "AgMAAAAF"},
      {{"set-array", "string", "k", "ab", "c"}, {"get-array", "string", "k"}, "ab\nc\n", "AwIB|abc"},
      {{"set-array", "string", "k", "a|b", ""}, {"get-array", "string", "k"}, "a|b\n\n", "AwMA|a|b"},
      {{"set-array", "string", "k", "--", "-x"}, {"get-array", "string", "k"}, "-x\n", "AwI=|-x"},
      {{"set-array", "vector2", "k", "1,2", "-3,4"}, {"get-array", "vector2", "k"}, "1,2\n-3,4\n", "BAAAgD8AAABAAABAwAAAgEA="},
      {{"set-array", "vector3", "k", "1,2,3"}, {"get-array", "vector3", "k"}, "1,2,3\n", "BQAAgD8AAABAAABAQA=="},
      {{"set-array", "quaternion", "k", "0,0,0,1"}, {"get-array", "quaternion", "k"}, "0,0,0,1\n", "BgAAAAAAAAAAAAAAAAAAgD8="},
      {{"set-array", "color", "k", "1,1,1,1"}, {"get-array", "color", "k"}, "1,1,1,1\n", "BwAAgD8AAIA/AACAPwAAgD8="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.set));
    CliResult set = Run(c.set);
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.out, "");
    CliResult get = Run(c.get, /*prefsFirst=*/false);
    EXPECT_EQ(get.code, 0) << get.err;
    EXPECT_EQ(get.out, c.printed);
    if (!c.raw.empty()) { EXPECT_EQ(Run({"get-raw", "k"}).out, c.raw); }
  }
  // The ints behind a bool and a long.
  ASSERT_EQ(Run({"set-bool", "b", "true"}).code, 0);
  EXPECT_EQ(Run({"get", "b"}).out, "1\n");
  ASSERT_EQ(Run({"set-long", "n", "-2"}).code, 0);
  EXPECT_EQ(Run({"get", "n_lowBits"}).out, "-2\n");
  EXPECT_EQ(Run({"get", "n_highBits"}).out, "-1\n");
}

TEST_F(PrefsTypedCommandTest, GettersReadAsTheGameDoes) {
  // Written with the plain set, because set-bool takes only true, false, 1 and 0 and so refuses a
  // 5.
  ASSERT_EQ(Run({"set", "five", "5"}).code, 0);
  EXPECT_EQ(Run({"get-bool", "five"}).out, "false\n");  // only the int 1 is true
  ASSERT_EQ(Run({"set", "half_lowBits", "7"}).code, 0);
  EXPECT_EQ(Run({"get-long", "half"}).out, "7\n");  // a missing half is 0
  // A vector is stored as a float array, so its getter also takes an array written as floats, as
  // long as it has enough of them; a longer one is cut, a shorter one is an error.
  ASSERT_EQ(Run({"set-array", "float", "floats", "1", "2", "3", "4"}).code, 0);
  EXPECT_EQ(Run({"get-vector3", "floats"}).out, "1,2,3\n");  // the first three
}

TEST_F(PrefsTypedCommandTest, JsonGivesTheKeyTheKindAndTheValue) {
  ASSERT_EQ(Run({"set-vector3", "cam", "1,2.5,-3"}).code, 0);
  ASSERT_EQ(Run({"set-array", "vector2", "path", "0.1,2", "3,4"}).code, 0);
  // An array with no elements is a stored entry of its own, so it reads back as an empty list and
  // not as a missing key.
  ASSERT_EQ(Run({"set-array", "bool", "done"}).code, 0);
  // The lowest long is split into a low half of 0 and a high half of -2147483648, which the getter
  // has to join again without losing the sign.
  ASSERT_EQ(Run({"set-long", "big", "-9223372036854775808"}).code, 0);
  ASSERT_EQ(Run({"set-bool", "on", "1"}).code, 0);
  struct Case {
    Args args;
    const char* json;
  };
  // A single kind puts its result under "value", an array under "values", and an array's "kind"
  // names its elements. Vectors become nested lists, so two vector2 give two lists of two.
  const std::vector<Case> cases = {
      {{"get-vector3", "cam", "--json"}, R"({"key": "cam", "kind": "vector3", "value": [1, 2.5, -3]})"},
      {{"get-array", "vector2", "path", "--json"}, R"({"key": "path", "kind": "vector2", "values": [[0.1, 2], [3, 4]]})"},
      {{"get-array", "bool", "done", "--json"}, R"({"key": "done", "kind": "bool", "values": []})"},
      {{"get-long", "big", "--json"}, R"({"key": "big", "kind": "long", "value": -9223372036854775808})"},
      {{"get-bool", "on", "--json"}, R"({"key": "on", "kind": "bool", "value": true})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CliResult r = Run(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    // Both sides are parsed, so spacing and key order do not matter, and 1 equals 1.0.
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(c.json));
  }
  // The global --json serves as well, as for dump.
  CliResult global = Run({"get-bool", "on"}, /*prefsFirst=*/true, {"--json"});
  ASSERT_EQ(global.code, 0) << global.err;
  EXPECT_EQ(nlohmann::json::parse(global.out)["value"], true);
}

TEST_F(PrefsTypedCommandTest, BadInputIsRefusedAndNothingIsWritten) {
  ASSERT_EQ(Run({"set", "Coin", "5"}).code, 0);
  ASSERT_EQ(Run({"set-array", "string", "names", "a", "b"}).code, 0);
  // The snapshot holds one int and one string entry, so the int and string fields compared below
  // cover both.
  const std::vector<tr::PrefEntry> before = Stored();
  struct Case {
    Args args;
    int code;
    std::string message;  // part of the error; empty: CLI11's own usage error
  };
  // Code 1 is the command's own refusal of a value, code 2 a usage error such as a missing
  // argument or an element kind that set-array does not know. The limits are tried one step
  // outside: 9223372036854775808 for a long, 256 characters for a string. One bad element refuses
  // the whole array, even after good ones.
  const std::vector<Case> cases = {
      {{"set-bool", "k", "yes"}, 1, "a bool is true, false, 1 or 0, got \"yes\""},
      {{"set-long", "k", "1.5"}, 1, "a long must be a whole number"},
      {{"set-long", "k", "9223372036854775808"}, 1, "outside the long range"},
      {{"set-vector3", "k", "1,2"}, 1, "a vector3 is 3 numbers x,y,z, got \"1,2\""},
      {{"set-vector3", "k", "1,2,3,4"}, 1, "a vector3 is 3 numbers x,y,z"},
      {{"set-vector2", "k", "1,a"}, 1, "a float must be a decimal number, got \"a\""},
      {{"set-vector2", "k", "1,,2"}, 1, "a vector2 is 2 numbers x,y"},
      {{"set-color", "k", "1,1,1,1e60"}, 1, "outside the float range"},
      {{"set-quaternion", "k", "nan,0,0,1"}, 1, "a quaternion is 4 numbers x,y,z,w"},
      {{"set-array", "int", "k", "1", "x"}, 1, "an int must be a whole number, got \"x\""},
      {{"set-array", "int", "k", "2147483648"}, 1, "outside the int range"},
      {{"set-array", "bool", "k", "true", "maybe"}, 1, "a bool is true, false, 1 or 0"},
      {{"set-array", "vector2", "k", "1,2", "3"}, 1, "a vector2 is 2 numbers x,y, got \"3\""},
      {{"set-array", "string", "names", std::string(256, 'a')}, 1, "Strings cannot be longer than 255 characters when setting names"},
      {{"set-bool", "", "true"}, 1, "the key must not be empty"},
      {{"set-array", "int", "", "1"}, 1, "the key must not be empty"},
      {{"set-array", "long", "k", "1"}, 2, ""},
      {{"set-vector3", "k"}, 2, ""},
      {{"get-array", "int"}, 2, ""},
      {{"get-raw"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CliResult r = Run(c.args);
    EXPECT_EQ(r.code, c.code);
    // An empty message is found in any text, so for the usage errors the exit code is what counts.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    const std::vector<tr::PrefEntry> after = Stored();
    // Checked before the loop, which indexes both lists with the same i.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].key, before[i].key);
      EXPECT_EQ(after[i].stringValue, before[i].stringValue);
      EXPECT_EQ(after[i].intValue, before[i].intValue);
    }
  }
}

TEST_F(PrefsTypedCommandTest, GettersFailWithTheReasonWhereTheGameWouldReadADefault) {
  ASSERT_EQ(Run({"set", "Coin", "5"}).code, 0);
  ASSERT_EQ(Run({"set", "name", "x"}).code, 0);
  // The character @ does not occur in base64, so this entry has the right type, a string, but
  // cannot be decoded.
  ASSERT_EQ(Run({"set", "bad", "@@"}).code, 0);
  // A missing half alone would read as 0; a half that is present with the wrong type is the error.
  ASSERT_EQ(Run({"set", "n_highBits", "x"}).code, 0);
  // The next two entries hold the same numbers as different kinds: cam is a float array, path an
  // array of vector3. Neither getter accepts the other's entry.
  ASSERT_EQ(Run({"set-vector3", "cam", "1,2,3"}).code, 0);
  ASSERT_EQ(Run({"set-array", "vector3", "path", "1,2,3"}).code, 0);
  // One float is a valid array but too short for a vector2, so the failure comes from the length
  // and not from the kind.
  ASSERT_EQ(Run({"set-array", "float", "one", "1"}).code, 0);
  struct Case {
    Args args;
    std::string message;
  };
  // Built inside the test body because the first message contains path_, a fixture member.
  const std::vector<Case> cases = {
      {{"get-bool", "missing"}, "no key \"missing\" in " + path_},
      {{"get-array", "int", "missing"}, "no key \"missing\""},
      {{"get-raw", "missing"}, "no key \"missing\""},
      {{"get-long", "missing"}, "no key \"missing_lowBits\" or \"missing_highBits\""},
      {{"get-bool", "name"}, "\"name\" holds a string; a bool is stored as the int 1 or 0"},
      {{"get-long", "n"}, "\"n_highBits\" holds a string; a long is stored as two ints"},
      {{"get-vector3", "Coin"}, "\"Coin\" holds an int; arrays, vectors, quaternions and colours are stored as strings"},
      {{"get-array", "int", "Coin"}, "\"Coin\" holds an int"},
      {{"get-raw", "Coin"}, "\"Coin\" holds an int; get-raw prints string entries"},
      // The game's own log lines: the mismatch names the kind that was asked for.
      {{"get-vector3", "path"}, "path is not a Float array"},
      {{"get-array", "vector3", "cam"}, "cam is not a Vector3 array"},
      {{"get-array", "bool", "cam"}, "cam is not a boolean array"},
      {{"get-array", "string", "cam"}, "Corrupt preference file for cam"},
      {{"get-array", "int", "bad"}, "Corrupt preference file for bad"},
      {{"get-vector2", "one"}, "\"one\" holds a float array of 1; a vector2 needs 2 floats"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CliResult r = Run(c.args);
    EXPECT_EQ(r.code, 1);
    // Output stays empty on failure, so a caller cannot take a default or half a value for the
    // real one.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(PrefsTypedCommandTest, GetRawPrintsTheStoredTextByteForByte) {
  // The byte FF never occurs in valid UTF-8, and the text has a line break inside it; both must
  // come through, and no line end is added, unlike with get.
  ASSERT_EQ(Run({"set", "text", "a\nb \xFF"}).code, 0);
  EXPECT_EQ(Run({"get-raw", "text"}).out, "a\nb \xFF");
  ASSERT_EQ(Run({"set-array", "string", "names", "line\n", ""}).code, 0);
  // The line break belongs to the first string. The empty second string adds nothing after the
  // bar.
  EXPECT_EQ(Run({"get-raw", "names"}).out, "AwUA|line\n");
}

}  // namespace
