/*
 * Checks the Base64 encoder and decoder against fixed pairs of bytes and text. One table is run in
 * both directions, then a second test covers text only the decoder meets: white space, missing
 * padding and malformed input with its exact error message.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesTheStandardAlphabetWithPadding) {
  struct Case {
    std::string bytes, text;
  };
  // The last row is 11111011 11111111 10111111 in bits; cut into sixes that is 62, 63, 62, 63,
  // hence "+/+/".
  const std::vector<Case> cases = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\xBF", 3), "+/+/"},  // the last two symbols of the alphabet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(tr::EncodeBase64(Bytes(c.bytes)), c.text);
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(tr::DecodeBase64(c.text, out, error)) << error;
    EXPECT_EQ(out, Bytes(c.bytes));
  }
}

TEST(Base64, DecodingSkipsLineBreaksAndRefusesWhatIsNoBase64) {
  // Both successful decodes share this buffer, so the second check also shows that old bytes are
  // replaced, not appended to.
  std::vector<uint8_t> out;
  std::string error;
  ASSERT_TRUE(tr::DecodeBase64(" Zm9v\nYmE=\r\n", out, error));
  EXPECT_EQ(out, Bytes("fooba"));
  ASSERT_TRUE(tr::DecodeBase64("Zm8", out, error));  // padding left off
  EXPECT_EQ(out, Bytes("fo"));

  struct Bad {
    std::string text, error;
  };
  const std::vector<Bad> bad = {
      {"Zm9v|", "bad base64: unexpected character '|'"},
      {"Zg==Zg==", "bad base64: data after the '=' padding"},
      {"Z", "bad base64: truncated data"},
      {"Zg=", "bad base64: truncated data"},
      {"Zg===", "bad base64: truncated data"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    EXPECT_FALSE(tr::DecodeBase64(b.text, out, error));
    EXPECT_EQ(error, b.error);
  }
}

}  // namespace
