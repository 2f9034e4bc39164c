/*
 * Runs the prefs commands through the fixture's Run, which gives back exit code, output and error
 * text, and then checks two things: what the command said, and what Stored finds in the store
 * afterwards. The cases of a table share one store without a reset, so a later case sees what an
 * earlier one left. Writes are checked by reading entries back, refusals by the store staying as
 * it was, and reads by their printed text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PrefsCliFixture.h"

namespace fs = std::filesystem;
using tr::PrefEntry;
using tr::PrefType;

namespace {

using PrefsCommandTest = PrefsCliTest;

// The cases write the same key K, so a set must also replace an entry of another type: the float
// 1.5 lands on the int left by the case before it.
TEST_F(PrefsCommandTest, SetStoresTheTypeTheValueAsksFor) {
  struct Case {
    std::vector<std::string> args;  // after "set KEY"
    PrefType type;
    long long i;
    float f;
    std::string s;
  };
  // Without --type the text decides: 25 is an int, 1e3 a float, and text that is not wholly a
  // number, such as 12abc or " 5" with its leading space, stays a string. The "--" ends the
  // options, so that "-x" is taken as the value. With --type the same digits can go elsewhere: 7
  // becomes 7.0.
  const std::vector<Case> cases = {
      {{"25"}, PrefType::Int, 25, 0, ""},
      {{"-7"}, PrefType::Int, -7, 0, ""},
      {{"2147483647"}, PrefType::Int, 2147483647, 0, ""},
      {{"-2147483648"}, PrefType::Int, -2147483648LL, 0, ""},
      {{"1.5"}, PrefType::Float, 0, 1.5f, ""},
      {{"-0.25"}, PrefType::Float, 0, -0.25f, ""},
      {{".5"}, PrefType::Float, 0, 0.5f, ""},
      {{"1e3"}, PrefType::Float, 0, 1000.0f, ""},
      {{"abc"}, PrefType::String, 0, 0, "abc"},
      {{"12abc"}, PrefType::String, 0, 0, "12abc"},
      {{"1.2.3"}, PrefType::String, 0, 0, "1.2.3"},
      {{" 5"}, PrefType::String, 0, 0, " 5"},
      {{"nan"}, PrefType::String, 0, 0, "nan"},
      {{""}, PrefType::String, 0, 0, ""},
      {{"--", "-x"}, PrefType::String, 0, 0, "-x"},
      {{"7", "--type", "float"}, PrefType::Float, 0, 7.0f, ""},
      {{"42", "--type", "string"}, PrefType::String, 0, 0, "42"},
      {{"99999999999", "--type", "string"}, PrefType::String, 0, 0, "99999999999"},
      {{"-3", "--type", "int"}, PrefType::Int, -3, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"set", "K"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(args));
    CliResult r = Run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<PrefEntry> stored = Stored();
    // A size of 2 would mean that the set added an entry beside the old K instead of replacing it.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].type, c.type);
    switch (c.type) {
      case PrefType::Int: EXPECT_EQ(stored[0].intValue, c.i); break;
      // Compared at float precision, the precision of the expected value.
      case PrefType::Float: EXPECT_EQ(static_cast<float>(stored[0].floatValue), c.f); break;
      case PrefType::String: EXPECT_EQ(stored[0].stringValue, c.s); break;
    }
  }
}

TEST_F(PrefsCommandTest, BadValuesAreRefusedAndNothingIsWritten) {
  // The entry that must survive: an overwrite would show as a value other than 5, an added key as
  // a second entry.
  ASSERT_EQ(Run({"set", "Coin", "5"}).code, 0);
  struct Case {
    std::vector<std::string> args;
    std::string message;  // part of the error, empty: CLI11's own usage error
  };
  // A number too large for its type is an error, not a reason to choose another type: 2147483648
  // is one past the largest int and does not become a float or a string.
  const std::vector<Case> cases = {
      {{"set", "Coin", "abc", "--type", "int"}, "whole number"},
      {{"set", "Coin", "1.5", "--type", "int"}, "whole number"},
      {{"set", "Coin", "2147483648"}, "outside the int range"},
      {{"set", "Coin", "-2147483649", "--type", "int"}, "outside the int range"},
      {{"set", "Coin", "abc", "--type", "float"}, "decimal number"},
      {{"set", "Coin", "1e60"}, "outside the float range"},
      {{"set", "Coin", "nan", "--type", "float"}, "decimal number"},
      {{"set", "", "1"}, "key must not be empty"},
      {{"set", "Coin", "1", "--type", "bool"}, ""},
      {{"set", "Coin"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CliResult r = Run(c.args);
    EXPECT_NE(r.code, 0);
    EXPECT_FALSE(r.err.empty());
    if (!c.message.empty()) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    std::vector<PrefEntry> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].key, "Coin");
    EXPECT_EQ(stored[0].intValue, 5);
  }
}

TEST_F(PrefsCommandTest, GetPrintsTheValueAndFailsClearlyForAMissingKey) {
  ASSERT_EQ(Run({"set", "ratio", "0.1"}).code, 0);
  ASSERT_EQ(Run({"set", "Level", "3"}).code, 0);
  ASSERT_EQ(Run({"set", "name", "a b"}).code, 0);
  // The float prints as its short form 0.1, not as the digits of its widened value, 0.100000001.
  EXPECT_EQ(Run({"get", "ratio"}).out, "0.1\n");
  EXPECT_EQ(Run({"get", "Level"}).out, "3\n");
  EXPECT_EQ(Run({"get", "name"}, /*prefsFirst=*/false).out, "a b\n");

  // Keys are matched with their case, so LEVEL does not find Level.
  CliResult missing = Run({"get", "LEVEL"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no key \"LEVEL\""), std::string::npos) << missing.err;
}

TEST_F(PrefsCommandTest, ReadingCommandsLeaveAMissingOrDamagedStoreAlone) {
  // With no store, get fails for want of the key while dump succeeds with an empty list.
  EXPECT_EQ(Run({"get", "Level"}).code, 1);
  CliResult empty = Run({"dump", "--json"});
  EXPECT_EQ(empty.code, 0);
  EXPECT_TRUE(nlohmann::json::parse(empty.out)["entries"].empty());
  EXPECT_FALSE(fs::exists(path_));

  // The temporary stream closes at the end of this statement, so the 500 bytes are on disk before
  // the first command runs.
  std::ofstream(path_, std::ios::binary) << std::string(500, 'q');
  for (const auto& args : {std::vector<std::string>{"get", "Level"}, std::vector<std::string>{"dump"}}) {
    CliResult r = Run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(path_), std::string::npos) << r.err;
  }
  EXPECT_EQ(fs::file_size(path_), 500u);
  // A count of 1 means that the commands left no second file beside the damaged store.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(PrefsCommandTest, DumpListsEveryEntrySortedAsTextOrJson) {
  // Set out of order on purpose; the listing puts capitals before small letters, so currentCamPos
  // follows Star2.
  ASSERT_EQ(Run({"set", "Star2", "3"}).code, 0);
  ASSERT_EQ(Run({"set", "Coin", "12"}).code, 0);
  ASSERT_EQ(Run({"set", "ratio", "0.1"}).code, 0);
  ASSERT_EQ(Run({"set", "currentCamPos", "AAAAgD8="}).code, 0);

  CliResult text = Run({"dump"});
  EXPECT_EQ(text.code, 0);
  EXPECT_EQ(text.out,
            "Coin           int     12\n"
            "Star2          int     3\n"
            "currentCamPos  string  \"AAAAgD8=\"\n"
            "ratio          float   0.1\n");

  CliResult json = Run({"dump", "--json"});
  ASSERT_EQ(json.code, 0);
  nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["store"], path_);
  // Parsed numbers are doubles, so 0.1 matches only if the float was written in its short form.
  EXPECT_EQ(doc["entries"], nlohmann::json::parse(R"([
    {"key": "Coin", "type": "int", "value": 12},
    {"key": "Star2", "type": "int", "value": 3},
    {"key": "currentCamPos", "type": "string", "value": "AAAAgD8="},
    {"key": "ratio", "type": "float", "value": 0.1}
  ])"));
}

TEST_F(PrefsCommandTest, DeleteRemovesTheKeyAndFailsForAMissingOne) {
  ASSERT_EQ(Run({"set", "Story", "2"}).code, 0);
  EXPECT_EQ(Run({"delete", "Story"}).code, 0);
  EXPECT_TRUE(Stored().empty());
  CliResult again = Run({"delete", "Story"});
  EXPECT_EQ(again.code, 1);
  EXPECT_NE(again.err.find("no key \"Story\""), std::string::npos) << again.err;
}

}  // namespace
