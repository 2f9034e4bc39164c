#include "game/progress/ArrayCodec.h"

#include <bit>
#include <iterator>
#include <type_traits>
#include <utility>

#include "engine/core/Base64.h"

namespace tr::game {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the stored numbers are 32 bits wide");

namespace {

// Numbers are written as four bytes, least significant first, on any machine: building
// them with shifts keeps the stored bytes the same whatever the host's byte order.
void PutU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t GetU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

void PutFloat(uint8_t*& p, float v) {
  PutU32(p, std::bit_cast<uint32_t>(v));
  p += 4;
}

float GetFloat(const uint8_t*& p) {
  float v = std::bit_cast<float>(GetU32(p));
  p += 4;
  return v;
}

// The vector kinds: their tag and their float members in stored order.
template <class T>
struct Members;

template <>
struct Members<Vec2> {
  static constexpr ArrayType tag = ArrayType::Vector2;
  static constexpr float Vec2::*list[] = {&Vec2::x, &Vec2::y};
};

template <>
struct Members<Vec3> {
  static constexpr ArrayType tag = ArrayType::Vector3;
  static constexpr float Vec3::*list[] = {&Vec3::x, &Vec3::y, &Vec3::z};
};

template <>
struct Members<Quaternion> {
  static constexpr ArrayType tag = ArrayType::Quaternion;
  static constexpr float Quaternion::*list[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};
};

template <>
struct Members<Color> {
  static constexpr ArrayType tag = ArrayType::Color;
  static constexpr float Color::*list[] = {&Color::r, &Color::g, &Color::b, &Color::a};
};

// Each numeric element kind: its tag and its four-byte components in order. The
// primary template serves the vector kinds.
template <class T>
struct Numeric {
  static constexpr ArrayType tag = Members<T>::tag;
  static constexpr size_t components = std::size(Members<T>::list);
  static void Write(uint8_t*& p, const T& v) {
    for (float T::*m : Members<T>::list) PutFloat(p, v.*m);
  }
  static T Read(const uint8_t*& p) {
    T v;
    for (float T::*m : Members<T>::list) v.*m = GetFloat(p);
    return v;
  }
};

template <>
struct Numeric<float> {
  static constexpr ArrayType tag = ArrayType::Float;
  static constexpr size_t components = 1;
  static void Write(uint8_t*& p, float v) { PutFloat(p, v); }
  static float Read(const uint8_t*& p) { return GetFloat(p); }
};

template <>
struct Numeric<int> {
  static constexpr ArrayType tag = ArrayType::Int32;
  static constexpr size_t components = 1;
  static void Write(uint8_t*& p, int v) {
    PutU32(p, static_cast<uint32_t>(v));
    p += 4;
  }
  static int Read(const uint8_t*& p) {
    int v = static_cast<int>(GetU32(p));
    p += 4;
    return v;
  }
};

std::string Corrupt(std::string_view key) { return "Corrupt preference file for " + std::string(key); }

std::string NotA(std::string_view key, std::string_view what) { return std::string(key) + " is not a " + std::string(what) + " array"; }

bool ReadBlock(std::string_view stored, std::vector<uint8_t>& block) {
  std::string ignored;  // every unreadable text is reported alike, as a corrupt entry
  return DecodeBase64(stored, block, ignored);
}

template <class T>
std::string EncodeNumeric(const std::vector<T>& values) {
  using K = Numeric<T>;
  std::vector<uint8_t> block(1 + 4 * K::components * values.size());
  block[0] = static_cast<uint8_t>(K::tag);
  uint8_t* p = block.data() + 1;
  for (const T& v : values) K::Write(p, v);
  return EncodeBase64(block);
}

template <class T>
DecodedArray<T> DecodeNumeric(std::string_view stored, std::string_view key) {
  using K = Numeric<T>;
  constexpr size_t elementSize = 4 * K::components;
  DecodedArray<T> out;
  std::vector<uint8_t> block;
  // The length is checked before the tag: a block of the wrong size is corrupt even when
  // its tag is right, and the mismatch line names the kind that was asked for.
  if (!ReadBlock(stored, block) || block.empty() || (block.size() - 1) % elementSize != 0) {
    out.error = Corrupt(key);
    return out;
  }
  if (block[0] != static_cast<uint8_t>(K::tag)) {
    out.error = NotA(key, ArrayTypeName(static_cast<uint8_t>(K::tag)));
    return out;
  }
  const size_t count = (block.size() - 1) / elementSize;
  out.values.reserve(count);
  const uint8_t* p = block.data() + 1;
  for (size_t i = 0; i < count; ++i) out.values.push_back(K::Read(p));
  return out;
}

// Bytes and UTF-16 units of the UTF-8 sequence that starts at text[i]. Valid text has
// one unit per character below U+10000 and two (a surrogate pair) above. A byte that
// starts no complete sequence counts alone as one unit, so that any bytes the store
// holds are measured and cut the same way when written and read.
std::pair<size_t, size_t> Sequence(std::string_view text, size_t i) {
  const auto b = static_cast<uint8_t>(text[i]);
  const size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (length > 1) {
    if (i + length > text.size()) return {1, 1};
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return {1, 1};
    }
  }
  return {length, length == 4 ? 2 : 1};
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    auto [bytes, n] = Sequence(text, i);
    i += bytes;
    units += n;
  }
  return units;
}

// The byte position `units` UTF-16 units after `from`, or nullopt when the text ends
// first or the cut would fall between the two halves of a surrogate pair.
std::optional<size_t> AdvanceUtf16(std::string_view text, size_t from, size_t units) {
  size_t i = from;
  while (units > 0) {
    if (i >= text.size()) return std::nullopt;
    auto [bytes, n] = Sequence(text, i);
    if (n > units) return std::nullopt;
    i += bytes;
    units -= n;
  }
  return i;
}

constexpr uint8_t kBoolTag = static_cast<uint8_t>(ArrayType::Bool);
constexpr uint8_t kStringTag = static_cast<uint8_t>(ArrayType::String);
constexpr size_t kBoolHeader = 5;    // tag, then the element count as four bytes
constexpr size_t kMinStringBar = 4;  // the Base64 of the shortest header (the tag alone)

DecodedArray<bool> DecodeBools(std::string_view stored, std::string_view key) {
  DecodedArray<bool> out;
  std::vector<uint8_t> block;
  if (!ReadBlock(stored, block) || block.size() < kBoolHeader) {
    out.error = Corrupt(key);
    return out;
  }
  if (block[0] != kBoolTag) {
    out.error = NotA(key, "boolean");
    return out;
  }
  // A count the block's bits cannot hold (or a negative one) means the entry is damaged;
  // taking it at its word would let four bytes ask for billions of elements.
  const auto count = static_cast<int32_t>(GetU32(&block[1]));
  if (count < 0 || static_cast<size_t>(count) > (block.size() - kBoolHeader) * 8) {
    out.error = Corrupt(key);
    return out;
  }
  out.values.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < out.values.size(); ++i) out.values[i] = (block[kBoolHeader + i / 8] >> (i % 8)) & 1;
  return out;
}

DecodedArray<std::string> DecodeStrings(std::string_view stored, std::string_view key) {
  DecodedArray<std::string> out;
  const size_t bar = stored.find('|');
  std::vector<uint8_t> header;
  if (bar == std::string_view::npos || bar < kMinStringBar || !ReadBlock(stored.substr(0, bar), header) || header.empty()) {
    out.error = Corrupt(key);
    return out;
  }
  if (header[0] != kStringTag) {
    out.error = NotA(key, "string");
    return out;
  }
  const std::string_view text = stored.substr(bar + 1);
  size_t at = 0;
  out.values.reserve(header.size() - 1);
  for (size_t i = 1; i < header.size(); ++i) {
    std::optional<size_t> end = AdvanceUtf16(text, at, header[i]);
    if (!end) {
      out.values.clear();
      out.error = Corrupt(key);
      return out;
    }
    out.values.emplace_back(text.substr(at, *end - at));
    at = *end;
  }
  return out;  // text after the last piece is not part of any string
}

}  // namespace

std::string ArrayTypeName(uint8_t tag) {
  static constexpr const char* kNames[] = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
  return tag < std::size(kNames) ? kNames[tag] : std::to_string(tag);
}

std::string ArrayCodec::Encode(const std::vector<float>& values) { return EncodeNumeric(values); }
std::string ArrayCodec::Encode(const std::vector<int>& values) { return EncodeNumeric(values); }
std::string ArrayCodec::Encode(const std::vector<Vec2>& values) { return EncodeNumeric(values); }
std::string ArrayCodec::Encode(const std::vector<Vec3>& values) { return EncodeNumeric(values); }
std::string ArrayCodec::Encode(const std::vector<Quaternion>& values) { return EncodeNumeric(values); }
std::string ArrayCodec::Encode(const std::vector<Color>& values) { return EncodeNumeric(values); }

std::string ArrayCodec::Encode(const std::vector<bool>& values) {
  std::vector<uint8_t> block(kBoolHeader + (values.size() + 7) / 8);
  block[0] = kBoolTag;
  PutU32(&block[1], static_cast<uint32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i]) block[kBoolHeader + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  }
  return EncodeBase64(block);
}

std::optional<std::string> ArrayCodec::Encode(const std::vector<std::string>& values, std::string_view key, std::string& error) {
  std::vector<uint8_t> header(1 + values.size());
  header[0] = kStringTag;
  size_t textSize = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t units = Utf16Length(values[i]);
    if (units > 255) {
      error = "Strings cannot be longer than 255 characters when setting " + std::string(key);
      return std::nullopt;
    }
    header[i + 1] = static_cast<uint8_t>(units);
    textSize += values[i].size();
  }
  std::string out = EncodeBase64(header);
  out.reserve(out.size() + 1 + textSize);
  out += '|';
  for (const std::string& s : values) out += s;
  return out;
}

template <class T>
DecodedArray<T> ArrayCodec::Decode(std::string_view stored, std::string_view key) {
  if constexpr (std::is_same_v<T, bool>) {
    return DecodeBools(stored, key);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return DecodeStrings(stored, key);
  } else {
    return DecodeNumeric<T>(stored, key);
  }
}

template DecodedArray<float> ArrayCodec::Decode<float>(std::string_view, std::string_view);
template DecodedArray<int> ArrayCodec::Decode<int>(std::string_view, std::string_view);
template DecodedArray<bool> ArrayCodec::Decode<bool>(std::string_view, std::string_view);
template DecodedArray<std::string> ArrayCodec::Decode<std::string>(std::string_view, std::string_view);
template DecodedArray<Vec2> ArrayCodec::Decode<Vec2>(std::string_view, std::string_view);
template DecodedArray<Vec3> ArrayCodec::Decode<Vec3>(std::string_view, std::string_view);
template DecodedArray<Quaternion> ArrayCodec::Decode<Quaternion>(std::string_view, std::string_view);
template DecodedArray<Color> ArrayCodec::Decode<Color>(std::string_view, std::string_view);

template <class T>
std::vector<float> ArrayCodec::ToFloats(const T& value) {
  std::vector<float> floats;
  for (float T::*m : Members<T>::list) floats.push_back(value.*m);
  return floats;
}

template <class T>
std::optional<T> ArrayCodec::FromFloats(const std::vector<float>& floats) {
  if (floats.size() < std::size(Members<T>::list)) return std::nullopt;
  T value;
  size_t i = 0;
  for (float T::*m : Members<T>::list) value.*m = floats[i++];
  return value;
}

template std::vector<float> ArrayCodec::ToFloats<Vec2>(const Vec2&);
template std::vector<float> ArrayCodec::ToFloats<Vec3>(const Vec3&);
template std::vector<float> ArrayCodec::ToFloats<Quaternion>(const Quaternion&);
template std::vector<float> ArrayCodec::ToFloats<Color>(const Color&);
template std::optional<Vec2> ArrayCodec::FromFloats<Vec2>(const std::vector<float>&);
template std::optional<Vec3> ArrayCodec::FromFloats<Vec3>(const std::vector<float>&);
template std::optional<Quaternion> ArrayCodec::FromFloats<Quaternion>(const std::vector<float>&);
template std::optional<Color> ArrayCodec::FromFloats<Color>(const std::vector<float>&);

std::optional<uint8_t> ArrayCodec::StoredTag(std::string_view stored) {
  std::vector<uint8_t> block;
  if (!ReadBlock(stored, block) || block.empty()) return std::nullopt;
  return block[0];
}

}  // namespace tr::game
