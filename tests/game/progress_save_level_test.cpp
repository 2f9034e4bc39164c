// SaveLevel's stored forms, byte for byte, and how it reads entries that are missing,
// corrupt or of another kind. The texts are a format players' stores and other tools
// hold: a change here breaks saved progress.
#include "game/progress/SaveLevel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/headless/MemoryPrefStore.h"

namespace {

using tr::Color;
using tr::LogLevel;
using tr::Quaternion;
using tr::Vec2;
using tr::Vec3;
using tr::game::SaveLevel;

// "00 00 80 3F": the block under a stored Base64 text.
std::string Hex(const std::string& stored) {
  std::vector<uint8_t> block;
  std::string error;
  // A decoding failure comes back as text, so the comparison in the calling test fails and prints
  // the reason beside the expected bytes.
  if (!tr::DecodeBase64(stored, block, error)) return "not base64: " + error;
  std::string out;
  for (uint8_t b : block) {
    // Room for the longest piece: a space, two hex digits and the closing zero. The first byte
    // gets no space, since out is still empty then.
    char buf[4];
    std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", b);
    out += buf;
  }
  return out;
}

// The Base64 text of a block given as "02 03 00".
std::string Stored(const std::string& hex) {
  std::vector<uint8_t> block;
  // Each byte takes three characters, two digits and a space, and the last has no space after it.
  // "02 03 00" has 8 characters, so i runs 0, 3, 6 and gives three bytes; an empty text gives an
  // empty block.
  for (size_t i = 0; i + 1 < hex.size(); i += 3) block.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return tr::EncodeBase64(block);
}

// Runs SaveLevel against a store in memory and captures the log. Both live for one test, so cases
// looped over inside a test share them and mostly overwrite the same key "k".
class SaveLevelTest : public ::testing::Test {
 protected:
  // Error lines logged since the last call.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const tr::LogEntry& e : log_.entries()) {
      if (e.level == LogLevel::Error) lines.push_back(e.text);
    }
    // Clears lines of every level, not just the errors collected above, so the next call reports
    // only what came after this one.
    log_.Clear();
    return lines;
  }

  tr::MemoryPrefStore prefs_;
  tr::LogCapture log_;
};

TEST_F(SaveLevelTest, WorkedExamplesAreStoredByteForByte) {
  // A single vector3 is stored as a float array: tag 00, then 1, 2 and 3 as four bytes each,
  // lowest byte first. That makes 13 bytes, or 20 Base64 characters with the padding.
  ASSERT_TRUE(SaveLevel::SetVector3(prefs_, "v", {1, 2, 3}));
  EXPECT_EQ(prefs_.GetString("v"), "AAAAgD8AAABAAABAQA==");
  EXPECT_EQ(Hex(prefs_.GetString("v")), "00 00 00 80 3F 00 00 00 40 00 00 40 40");

  // Elements 0 and 2 are true, so the packed byte is 1 + 4 = 05. The 03 before it is the element
  // count, held in four bytes.
  ASSERT_TRUE(SaveLevel::SetBoolArray(prefs_, "b", {true, false, true}));
  EXPECT_EQ(prefs_.GetString("b"), "AgMAAAAF");  // 02 03 00 00 00 05

  // The header holds one length byte per string after the tag: 2 for "ab" and 1 for "c". The
  // strings follow the bar with nothing between them.
  ASSERT_TRUE(SaveLevel::SetStringArray(prefs_, "s", {"ab", "c"}));
  EXPECT_EQ(prefs_.GetString("s"), "AwIB|abc");  // Base64 of 03 02 01, "|", the text

  ASSERT_TRUE(SaveLevel::SetFloatArray(prefs_, "f", {}));
  EXPECT_EQ(prefs_.GetString("f"), "AA==");  // the tag byte alone

  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "v"), Vec3(1, 2, 3));
  EXPECT_EQ(SaveLevel::GetBoolArray(prefs_, "b"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(SaveLevel::GetStringArray(prefs_, "s"), (std::vector<std::string>{"ab", "c"}));
  EXPECT_TRUE(SaveLevel::GetFloatArray(prefs_, "f").empty());
  EXPECT_TRUE(Errors().empty());
}

// Compares the decoded bytes and not the Base64 text, so a failure shows which component is wrong.
// Each case writes, checks the bytes and reads back through the matching getter.
TEST_F(SaveLevelTest, NumericArraysAreTheTagThenLittleEndianComponents) {
  struct Case {
    const char* what;
    std::function<void()> write;  // writes key "k"
    std::function<bool()> readsBack;
    // The first byte is the tag, which differs for each array kind; the components follow in
    // declaration order, four bytes each. An empty array is the tag alone.
    std::string hex;
  };
  // Negative values show the two's complement form: -2 becomes FE FF FF FF, and the smallest int
  // becomes 00 00 00 80.
  const std::vector<int> ints = {-2, 1, std::numeric_limits<int>::min()};
  const std::vector<float> floats = {0.5f, -1};
  const std::vector<Vec2> vec2s = {{1, -1}};
  // Two vectors make 1 + 2 * 12 = 25 bytes. There is no count in the block, so a reader has to
  // work it out from the length.
  const std::vector<Vec3> vec3s = {{0, 0, 1}, {2, 0, 0}};
  const std::vector<Quaternion> quats = {{0, 0, 0, 1}};
  const std::vector<Color> colors = {{1, 0.5f, 0, 1}};
  // The single values carry tag 00 like a float array, not the tag of their own array kind. That
  // is why a single vector2 starts with 00 where a vector2 array starts with 04.
  const std::vector<Case> cases = {
      {"ints", [&] { SaveLevel::SetIntArray(prefs_, "k", ints); }, [&] { return SaveLevel::GetIntArray(prefs_, "k") == ints; },
       "01 FE FF FF FF 01 00 00 00 00 00 00 80"},
      {"no ints", [&] { SaveLevel::SetIntArray(prefs_, "k", {}); }, [&] { return SaveLevel::GetIntArray(prefs_, "k").empty(); }, "01"},
      {"floats", [&] { SaveLevel::SetFloatArray(prefs_, "k", floats); }, [&] { return SaveLevel::GetFloatArray(prefs_, "k") == floats; },
       "00 00 00 00 3F 00 00 80 BF"},
      {"vector2s", [&] { SaveLevel::SetVector2Array(prefs_, "k", vec2s); },
       [&] { return SaveLevel::GetVector2Array(prefs_, "k") == vec2s; }, "04 00 00 80 3F 00 00 80 BF"},
      {"vector3s", [&] { SaveLevel::SetVector3Array(prefs_, "k", vec3s); },
       [&] { return SaveLevel::GetVector3Array(prefs_, "k") == vec3s; },
       "05 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 40 00 00 00 00 00 00 00 00"},
      {"no vector3s", [&] { SaveLevel::SetVector3Array(prefs_, "k", {}); },
       [&] { return SaveLevel::GetVector3Array(prefs_, "k").empty(); }, "05"},
      {"quaternions", [&] { SaveLevel::SetQuaternionArray(prefs_, "k", quats); },
       [&] { return SaveLevel::GetQuaternionArray(prefs_, "k") == quats; },
       "06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F"},
      {"colours", [&] { SaveLevel::SetColorArray(prefs_, "k", colors); },
       [&] { return SaveLevel::GetColorArray(prefs_, "k") == colors; },
       "07 00 00 80 3F 00 00 00 3F 00 00 00 00 00 00 80 3F"},
      {"single vector2", [&] { SaveLevel::SetVector2(prefs_, "k", {1, -1}); },
       [&] { return SaveLevel::GetVector2(prefs_, "k") == Vec2(1, -1); }, "00 00 00 80 3F 00 00 80 BF"},
      {"single quaternion", [&] { SaveLevel::SetQuaternion(prefs_, "k", {0, 0, 0, 1}); },
       [&] { return SaveLevel::GetQuaternion(prefs_, "k") == Quaternion{0, 0, 0, 1}; },
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F"},
      {"single colour", [&] { SaveLevel::SetColor(prefs_, "k", {1, 0.5f, 0, 1}); },
       [&] { return SaveLevel::GetColor(prefs_, "k") == Color{1, 0.5f, 0, 1}; },
       "00 00 00 80 3F 00 00 00 3F 00 00 00 00 00 00 80 3F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setter's result is dropped here, as a failed write would leave the previous case's bytes
    // under "k" and the comparison below would show it.
    c.write();
    EXPECT_EQ(Hex(prefs_.GetString("k")), c.hex);
    EXPECT_TRUE(c.readsBack());
  }
  EXPECT_TRUE(Errors().empty());
}

// Unlike the other numeric kinds, booleans need a stored count: the last byte may be partly used,
// so the block length alone cannot tell 1 element from 8.
TEST_F(SaveLevelTest, BooleansAreCountedThenPackedEightToAByteLowestBitFirst) {
  struct Case {
    std::vector<bool> values;
    std::string hex;
  };
  const bool T = true, F = false;
  // In the eight-element case bits 0 and 7 are set, 1 + 128 = 0x81. An empty array still writes
  // its four count bytes, so the shortest valid block has five bytes.
  const std::vector<Case> cases = {
      {{}, "02 00 00 00 00"},
      {{T, F, F, F, F, F, F, T}, "02 08 00 00 00 81"},     // eight: one byte
      {{T, F, F, F, F, F, F, T, T}, "02 09 00 00 00 81 01"},  // nine: element 8 is bit 0 of the second
      {{F, F, F, F, F, F, F, F, F}, "02 09 00 00 00 00 00"},
      {{T, T, T}, "02 03 00 00 00 07"},  // the unused high bits stay 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    ASSERT_TRUE(SaveLevel::SetBoolArray(prefs_, "k", c.values));
    EXPECT_EQ(Hex(prefs_.GetString("k")), c.hex);
    EXPECT_EQ(SaveLevel::GetBoolArray(prefs_, "k"), c.values);
  }

  // A count below the stored bits takes the first ones.
  prefs_.SetString("k", Stored("02 03 00 00 00 FF FF"));
  // The block holds 16 set bits but a count of 3, so three values come back and the surplus is
  // ignored without an error.
  EXPECT_EQ(SaveLevel::GetBoolArray(prefs_, "k"), (std::vector<bool>{T, T, T}));
  EXPECT_TRUE(Errors().empty());
}

// A bad entry gives an empty array and one error line, and is left as it was, so reading never
// destroys what the player has stored.
TEST_F(SaveLevelTest, CorruptOrMistypedEntriesLogTheirLineReadEmptyAndStayStored) {
  struct Case {
    const char* what;
    std::function<void()> write;             // puts something under "k"
    std::function<size_t()> read;            // the reader under test: its element count
    std::string error;
  };
  // Every kind of damage gives this one message with the key in it; only a readable block with
  // another kind's tag gets the "is not a" line.
  const std::string corrupt = "Corrupt preference file for k";
  // Copies the text into the returned lambda, because the argument is gone by the time the case
  // runs.
  auto raw = [&](std::string text) { return [this, text] { prefs_.SetString("k", text); }; };
  // The readers return only a count, which lets arrays of different element types share one
  // function signature in the table. No default is passed, so a non-zero count could come only
  // from the stored text.
  auto ints = [&] { return SaveLevel::GetIntArray(prefs_, "k").size(); };
  auto floats = [&] { return SaveLevel::GetFloatArray(prefs_, "k").size(); };
  auto bools = [&] { return SaveLevel::GetBoolArray(prefs_, "k").size(); };
  auto strings = [&] { return SaveLevel::GetStringArray(prefs_, "k").size(); };
  auto vec3s = [&] { return SaveLevel::GetVector3Array(prefs_, "k").size(); };
  // The mismatch cases have lengths the reader could accept: an empty bool block has 4 bytes after
  // its tag, which fits one int. In the cut-short vector3 array, 8 bytes follow the tag, a
  // multiple of 4 but not of 12. Nine bools need two bytes and have one. The surrogate case claims
  // one unit where the character takes two.
  const std::vector<Case> cases = {
      // The mismatch line names the kind the reader expects, not the stored one.
      {"vector3 array read as floats", [&] { SaveLevel::SetVector3Array(prefs_, "k", {{1, 2, 3}}); }, floats, "k is not a Float array"},
      {"single vector3 read as vector3 array", [&] { SaveLevel::SetVector3(prefs_, "k", {1, 2, 3}); }, vec3s, "k is not a Vector3 array"},
      {"floats read as ints", [&] { SaveLevel::SetFloatArray(prefs_, "k", {1}); }, ints, "k is not a Int32 array"},
      {"bools read as ints", raw(Stored("02 00 00 00 00")), ints, "k is not a Int32 array"},
      {"ints read as bools", [&] { SaveLevel::SetIntArray(prefs_, "k", {7}); }, bools, "k is not a boolean array"},
      {"ints read as strings", raw("AQI=|ab"), strings, "k is not a string array"},
      // Lengths that cannot be right are corrupt, also with the right tag.
      {"a length off by one", raw(Stored("01 00 00 00")), ints, corrupt},
      {"a vector3 array cut short", raw(Stored("05 00 00 80 3F 00 00 00 40")), vec3s, corrupt},
      {"empty text", raw(""), floats, corrupt},
      {"no Base64", raw("@@@@"), ints, corrupt},
      {"a string array read as numbers", raw("AwIB|abc"), ints, corrupt},
      {"an int entry read as an array", [&] { prefs_.SetInt("k", 5); }, ints, corrupt},
      {"a bool block shorter than its header", raw(Stored("02 01 00")), bools, corrupt},
      {"a bool count past the stored bits", raw(Stored("02 09 00 00 00 FF")), bools, corrupt},
      {"a negative bool count", raw(Stored("02 FF FF FF FF 01")), bools, corrupt},
      {"a string array without |", raw("AwIB"), strings, corrupt},
      {"| before the shortest header", raw("AwI|ab"), strings, corrupt},
      {"a header that is no Base64", raw("A*IB|ab"), strings, corrupt},
      {"a string running past the text", raw("AwIB|ab"), strings, corrupt},
      {"a length that splits a surrogate pair", raw("AwE=|\xF0\x9F\x98\x80"), strings, corrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    // A snapshot taken between the write and the read, so a reader that repaired, replaced or
    // deleted the entry would be noticed.
    const std::vector<tr::PrefEntry> before = prefs_.Entries();
    EXPECT_EQ(c.read(), 0u);
    // Compares the whole list, so a second line for the same entry fails as well as a missing or
    // different one.
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    // Each case writes only "k", so the front entry is the one just read. Text and int are both
    // compared because one case stores an int and the others store text.
    EXPECT_EQ(prefs_.Entries().front().stringValue, before.front().stringValue);
    EXPECT_EQ(prefs_.Entries().front().intValue, before.front().intValue);
  }
}

// The limit of 255 and the stored length byte count UTF-16 units, not bytes and not whole
// characters. The store holds UTF-8, so the two counts differ as soon as a string leaves ASCII.
TEST_F(SaveLevelTest, StringLengthsAreCountedInUtf16Units) {
  struct Case {
    const char* what;
    std::string value;
    int units;  // -1: refused
  };
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  const std::string e = "\xC3\xA9";                  // é, two bytes, one unit
  const std::string euro = "\xE2\x82\xAC";           // €, three bytes, one unit
  const std::string face = "\xF0\x9F\x98\x80";       // U+1F600, four bytes, a surrogate pair
  // Cases sit on both sides of the limit: 127 pairs and one letter make 127 * 2 + 1 = 255 units in
  // 509 bytes and are accepted, while 128 pairs make 256 and are refused. A byte that is no valid
  // UTF-8 counts as one unit and still reads back unchanged.
  const std::vector<Case> cases = {
      {"255 ASCII", times("a", 255), 255},
      {"256 ASCII", times("a", 256), -1},
      {"255 two-byte", times(e, 255), 255},
      {"256 two-byte", times(e, 256), -1},
      {"one three-byte", euro, 1},
      {"127 pairs and one", times(face, 127) + "a", 255},
      {"128 pairs", times(face, 128), -1},
      {"a byte that is no UTF-8", "\xFF", 1},
      {"empty", "", 0},
  };
  // A known entry is in place before each case, so a refused write can be shown to leave the old
  // value alone.
  SaveLevel::SetStringArray(prefs_, "k", {"kept"});
  const std::string kept = prefs_.GetString("k");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The short "x" comes first, so a refusal caused by the second string must hold for the whole
    // array and not store the part that fitted.
    const bool stored = SaveLevel::SetStringArray(prefs_, "k", {"x", c.value});
    if (c.units < 0) {
      EXPECT_FALSE(stored);
      EXPECT_EQ(Errors(), std::vector<std::string>{"Strings cannot be longer than 255 characters when setting k"});
      EXPECT_EQ(prefs_.GetString("k"), kept);
      continue;
    }
    ASSERT_TRUE(stored);
    const std::string text = prefs_.GetString("k");
    // The first bar ends the header, since Base64 has no such character; later bars would belong
    // to the strings.
    const size_t bar = text.find('|');
    char header[16];
    // Expected header: tag 03, length 01 for "x", then the length under test in hex, so 255 units
    // give "03 01 FF" and an empty string gives "03 01 00".
    std::snprintf(header, sizeof header, "03 01 %02X", c.units);
    EXPECT_EQ(Hex(text.substr(0, bar)), header);
    EXPECT_EQ(SaveLevel::GetStringArray(prefs_, "k"), (std::vector<std::string>{"x", c.value}));
    EXPECT_TRUE(Errors().empty());
    // Restores the known entry for the next case; after a refusal this is not needed, because the
    // entry was never replaced.
    SaveLevel::SetStringArray(prefs_, "k", {"kept"});
  }
}

// Strings are cut by their lengths, not by searching for a separator, so a bar inside a string
// needs no escaping and an empty string is just a length of 0.
TEST_F(SaveLevelTest, StringsHoldingBarsAndEmptyStringsRoundTrip) {
  const std::vector<std::string> values = {"a|b", "|", "", "||x", "end"};
  ASSERT_TRUE(SaveLevel::SetStringArray(prefs_, "k", values));
  // Joined without separators the values are a|b, |, nothing, ||x and end; the bar in front of
  // them is the one that closes the header.
  EXPECT_EQ(prefs_.GetString("k").substr(prefs_.GetString("k").find('|')), "|a|b|||xend");
  EXPECT_EQ(SaveLevel::GetStringArray(prefs_, "k"), values);
  ASSERT_TRUE(SaveLevel::SetStringArray(prefs_, "k", {}));
  // An empty array is the tag byte 03 in Base64 and the bar. The bar is required even with no
  // strings, as a text without it is corrupt.
  EXPECT_EQ(prefs_.GetString("k"), "Aw==|");
  EXPECT_TRUE(SaveLevel::GetStringArray(prefs_, "k").empty());
  // Text after the last string belongs to none.
  prefs_.SetString("k", "AwIB|abcdef");
  // The header asks for 2 and then 1 characters, which uses up "abc"; the remaining "def" is
  // ignored and logs nothing.
  EXPECT_EQ(SaveLevel::GetStringArray(prefs_, "k"), (std::vector<std::string>{"ab", "c"}));
  EXPECT_TRUE(Errors().empty());
}

// A store entry holds a 32-bit int, so a long is split over two keys. The low half must be joined
// without its sign: for 0x80000000 it is stored as the smallest int, and extending that sign would
// turn the high half from 0 into -1.
TEST_F(SaveLevelTest, LongsAreTwoSignedHalvesUnderTheirOwnKeys) {
  struct Case {
    int64_t value;
    int low, high;
  };
  // With a negative value the high half carries the sign: -1 is -1 and -1. For -0x17FFFFFFF the
  // high half is -2 and the low bits are 0x80000001, which read as an int give -0x7FFFFFFF.
  const std::vector<Case> cases = {
      {0, 0, 0},
      {1, 1, 0},
      {-1, -1, -1},
      {-2, -2, -1},
      {0x80000000LL, std::numeric_limits<int>::min(), 0},  // the low half's top bit set
      {-0x80000000LL, std::numeric_limits<int>::min(), -1},
      {-0x7FFFFFFFLL - 0x100000000LL, -0x7FFFFFFF, -2},
      {0x1FFFFFFFFLL, -1, 1},
      {std::numeric_limits<int64_t>::max(), -1, std::numeric_limits<int>::max()},
      {std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(SaveLevel::SetLong(prefs_, "k", c.value));
    // 12345 is no case's expected half, so a key that was not written cannot pass by way of the
    // default.
    EXPECT_EQ(prefs_.GetInt("k_lowBits", 12345), c.low);
    EXPECT_EQ(prefs_.GetInt("k_highBits", 12345), c.high);
    // Nothing is stored under the plain key, so HasKey("k") cannot tell whether a long has been
    // saved.
    EXPECT_FALSE(prefs_.HasKey("k"));
    EXPECT_EQ(SaveLevel::GetLong(prefs_, "k"), c.value);
    EXPECT_EQ(SaveLevel::GetLong(prefs_, "k", 99), c.value);
  }
}

// Each half falls back on its own, so a lone stored half is mixed with the other half of the
// default and not dropped.
TEST_F(SaveLevelTest, AMissingLongHalfIsTheMatchingHalfOfTheDefault) {
  EXPECT_EQ(SaveLevel::GetLong(prefs_, "k"), 0);
  EXPECT_EQ(SaveLevel::GetLong(prefs_, "k", -5), -5);
  prefs_.SetInt("k_lowBits", 5);
  EXPECT_EQ(SaveLevel::GetLong(prefs_, "k"), 5);
  // The default has high half 7 and low half 9. The stored low half 5 replaces the 9, and the
  // missing high half stays 7.
  EXPECT_EQ(SaveLevel::GetLong(prefs_, "k", 0x700000009LL), 0x700000005LL);
  // Now the reverse: with only the high half 2 stored, the low half 9 comes from the default.
  prefs_.DeleteKey("k_lowBits");
  prefs_.SetInt("k_highBits", 2);
  EXPECT_EQ(SaveLevel::GetLong(prefs_, "k", 0x700000009LL), 0x200000009LL);
}

TEST_F(SaveLevelTest, BooleansAreTheIntsOneAndZeroAndOnlyOneIsTrue) {
  ASSERT_TRUE(SaveLevel::SetBool(prefs_, "t", true));
  ASSERT_TRUE(SaveLevel::SetBool(prefs_, "f", false));
  // The default of -1 matches neither stored form, so a missing key cannot be taken for true or
  // false.
  EXPECT_EQ(prefs_.GetInt("t", -1), 1);
  EXPECT_EQ(prefs_.GetInt("f", -1), 0);
  EXPECT_TRUE(SaveLevel::GetBool(prefs_, "t"));
  EXPECT_FALSE(SaveLevel::GetBool(prefs_, "f", true));  // present: the default is not used
  // Ints other than 1 read as false, even non-zero ones. Both reads pass true as the default,
  // which shows that an entry that is present never falls back to it.
  prefs_.SetInt("two", 2);
  prefs_.SetInt("minus", -1);
  EXPECT_FALSE(SaveLevel::GetBool(prefs_, "two", true));
  EXPECT_FALSE(SaveLevel::GetBool(prefs_, "minus", true));
  EXPECT_FALSE(SaveLevel::GetBool(prefs_, "missing"));
  EXPECT_TRUE(SaveLevel::GetBool(prefs_, "missing", true));
}

TEST_F(SaveLevelTest, SingleValuesFallBackWhenMissingOrTooShort) {
  // Each default differs from the built-in fallback of its type, so the assertions can tell which
  // of the two was returned.
  const Vec2 d2{7, 8};
  const Vec3 d3{7, 8, 9};
  const Quaternion dq{0.5f, 0.5f, 0.5f, 0.5f};
  const Color dc{0.1f, 0.2f, 0.3f, 0.4f};
  // Missing: the fallback, or the caller's default.
  EXPECT_EQ(SaveLevel::GetVector2(prefs_, "m"), Vec2());
  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "m"), Vec3());
  // The fallback rotation is the identity, with w = 1, and not four zeros.
  EXPECT_EQ(SaveLevel::GetQuaternion(prefs_, "m"), (Quaternion{0, 0, 0, 1}));
  EXPECT_EQ(SaveLevel::GetColor(prefs_, "m"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(SaveLevel::GetVector2(prefs_, "m", d2), d2);
  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "m", d3), d3);
  EXPECT_EQ(SaveLevel::GetQuaternion(prefs_, "m", dq), dq);
  EXPECT_EQ(SaveLevel::GetColor(prefs_, "m", dc), dc);

  // Two floats stored: enough for a vector2 only; the default is for a missing key alone.
  SaveLevel::SetFloatArray(prefs_, "two", {1, 2});
  EXPECT_EQ(SaveLevel::GetVector2(prefs_, "two", d2), Vec2(1, 2));
  // Two floats are too few for three components, so the built-in zero vector is returned rather
  // than d3, and no partly filled vector.
  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "two", d3), Vec3());
  EXPECT_EQ(SaveLevel::GetQuaternion(prefs_, "two", dq), (Quaternion{0, 0, 0, 1}));
  EXPECT_EQ(SaveLevel::GetColor(prefs_, "two", dc), (Color{0, 0, 0, 0}));
  // More floats than components: the first ones.
  SaveLevel::SetFloatArray(prefs_, "five", {1, 2, 3, 4, 5});
  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "five"), Vec3(1, 2, 3));
  EXPECT_EQ(SaveLevel::GetColor(prefs_, "five"), (Color{1, 2, 3, 4}));
  EXPECT_TRUE(Errors().empty());

  // A vector3 array is no float array: logged, and the fallback.
  SaveLevel::SetVector3Array(prefs_, "arr", {{1, 2, 3}});
  // The key exists, so d3 is not used although nothing usable was read. This is also the only case
  // in the test that logs an error.
  EXPECT_EQ(SaveLevel::GetVector3(prefs_, "arr", d3), Vec3());
  EXPECT_EQ(Errors(), std::vector<std::string>{"arr is not a Float array"});
}

TEST_F(SaveLevelTest, ArrayDefaultsFillOnlyAMissingKey) {
  // The last two arguments are the default element and how many of it to return, so 4 and 3 give
  // {4, 4, 4}.
  EXPECT_EQ(SaveLevel::GetIntArray(prefs_, "m", 4, 3), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(SaveLevel::GetFloatArray(prefs_, "m", 0.5f, 2), (std::vector<float>{0.5f, 0.5f}));
  EXPECT_EQ(SaveLevel::GetBoolArray(prefs_, "m", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(SaveLevel::GetStringArray(prefs_, "m", "x", 2), (std::vector<std::string>{"x", "x"}));
  EXPECT_EQ(SaveLevel::GetVector2Array(prefs_, "m", {1, 2}, 1), (std::vector<Vec2>{{1, 2}}));
  EXPECT_EQ(SaveLevel::GetVector3Array(prefs_, "m", {1, 2, 3}, 1), (std::vector<Vec3>{{1, 2, 3}}));
  EXPECT_EQ(SaveLevel::GetQuaternionArray(prefs_, "m", {}, 1), (std::vector<Quaternion>{{0, 0, 0, 1}}));
  EXPECT_EQ(SaveLevel::GetColorArray(prefs_, "m", {1, 1, 1, 1}, 1), (std::vector<Color>{{1, 1, 1, 1}}));
  EXPECT_TRUE(SaveLevel::GetIntArray(prefs_, "m", 4, 0).empty());
  // A negative count gives an empty array, just as 0 does, instead of being taken for a huge size.
  EXPECT_TRUE(SaveLevel::GetIntArray(prefs_, "m", 4, -3).empty());

  SaveLevel::SetIntArray(prefs_, "empty", {});
  // An array saved as empty is a real value: it comes back empty and is not filled with three
  // fours.
  EXPECT_TRUE(SaveLevel::GetIntArray(prefs_, "empty", 4, 3).empty());
  prefs_.SetString("bad", "@");
  EXPECT_TRUE(SaveLevel::GetIntArray(prefs_, "bad", 4, 3).empty());
  // The list holds a single line, so the missing key and the stored empty array were read without
  // logging.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Corrupt preference file for bad"});
}

TEST_F(SaveLevelTest, ShowArrayTypeLogsTheStoredTagByName) {
  struct Case {
    std::string stored;
    std::string line;  // empty: nothing logged
  };
  // Only the tag decides the line, so blocks without components, such as "05" and "07", are still
  // named. An unknown tag is printed as its number. Text that is empty or no Base64 logs nothing,
  // not even an error.
  const std::vector<Case> cases = {
      {Stored("05"), "k is a Vector3 array"},
      {Stored("02 00 00 00 00"), "k is a Bool array"},
      {Stored("00 00 00 80 3F"), "k is a Float array"},
      {Stored("07"), "k is a Color array"},
      {Stored("09"), "k is a 9 array"},
      {"", ""},
      {"AwIB|abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    prefs_.SetString("k", c.stored);
    log_.Clear();
    SaveLevel::ShowArrayType(prefs_, "k");
    if (c.line.empty()) {
      EXPECT_TRUE(log_.entries().empty());
    } else {
      // An assert and not an expect, because the lines below index the first entry, which must
      // exist.
      ASSERT_EQ(log_.entries().size(), 1u);
      EXPECT_EQ(log_.entries()[0].level, LogLevel::Info);
      EXPECT_EQ(log_.entries()[0].text, c.line);
    }
  }
  log_.Clear();
  SaveLevel::ShowArrayType(prefs_, "missing");
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
