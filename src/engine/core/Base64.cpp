/*
 * Converts bytes to Base64 text and back. Encoding packs three bytes into 24 bits and writes them
 * as four symbols of 6 bits. Decoding looks up each character in a table built at compile time and
 * collects bits until a byte is full, then checks the symbol and padding counts at the end.
 */
#include "engine/core/Base64.h"

namespace tr {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// What each byte is in Base64 text: a symbol's value (0-63), or one of these.
constexpr uint8_t kSpace = 64, kPad = 65, kBad = 255;

struct DecodeTable {
  uint8_t value[256];
  constexpr DecodeTable() : value() {
    for (uint8_t& v : value) v = kBad;
    for (int i = 0; i < 64; ++i) value[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    for (char c : {' ', '\n', '\r', '\t'}) value[static_cast<uint8_t>(c)] = kSpace;
    value[static_cast<uint8_t>('=')] = kPad;
  }
};
constexpr DecodeTable kDecode;

}  // namespace

std::string EncodeBase64(const uint8_t* data, size_t size) {
  std::string out;
  // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.resize((size + 2) / 3 * 4);
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  // One byte left: 77 gives the values 19 and 16, so the text is "TQ==".
  if (size - i == 1) {
    uint32_t v = uint32_t(data[i]) << 16;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = '=';
    *o++ = '=';
  } else if (size - i == 2) {
    uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = '=';
  }
  return out;
}

bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out, std::string& error) {
  out.resize(text.size() / 4 * 3 + 3);  // at most three bytes for every four symbols
  uint8_t* o = out.data();
  uint32_t acc = 0;
  int bits = 0, padding = 0;
  size_t symbols = 0;
  for (char c : text) {
    const uint8_t v = kDecode.value[static_cast<uint8_t>(c)];
    if (v < 64) {
      if (padding) {
        error = "bad base64: data after the '=' padding";
        return false;
      }
      acc = (acc << 6) | v;
      bits += 6;
      ++symbols;
      if (bits >= 8) {
        bits -= 8;
        *o++ = static_cast<uint8_t>(acc >> bits);
        // Keeps only the bits not yet written. For "TQ" 12 bits come in, 8 leave as the byte 77
        // and 4 stay; such a rest at the end is ignored.
        acc &= (1u << bits) - 1;
      }
    } else if (v == kPad) {
      ++padding;
      ++symbols;
    } else if (v != kSpace) {
      error = std::string("bad base64: unexpected character '") + c + "'";
      return false;
    }
  }
  // "TQ" passes without padding, but "TQ=" fails because padded text must fill its group of four.
  // A lone last symbol fails too: its 6 bits cannot make a byte.
  if (padding > 2 || (padding && symbols % 4 != 0) || (symbols - padding) % 4 == 1) {
    error = "bad base64: truncated data";
    return false;
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return true;
}

}  // namespace tr
