#pragma once
// The text forms of typed arrays kept as string values in the preference store. Players'
// stores and outside tools hold these texts, so every byte of them is fixed: a block of
// bytes starting with a type tag, written as Base64 (docs/stored-values.md has the whole
// format with examples). This is only the conversion; SaveLevel reads and writes the store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace tr::game {

// The first byte of every block: what its elements are.
enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

// "Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"; any other
// byte as its decimal number.
std::string ArrayTypeName(uint8_t tag);

// What reading a stored text gave: its elements, or the log line that says why it could
// not be read (the elements are then empty).
template <class T>
struct DecodedArray {
  std::vector<T> values;
  std::string error;
  bool ok() const { return error.empty(); }
};

class ArrayCodec {
 public:
  static std::string Encode(const std::vector<float>& values);
  static std::string Encode(const std::vector<int>& values);
  static std::string Encode(const std::vector<Vec2>& values);
  static std::string Encode(const std::vector<Vec3>& values);
  static std::string Encode(const std::vector<Quaternion>& values);
  static std::string Encode(const std::vector<Color>& values);
  static std::string Encode(const std::vector<bool>& values);
  // Each string's length is kept in one byte, counted in UTF-16 units: a string of 256
  // units or more is refused (nullopt) with the log line in `error`. `key` names the entry.
  static std::optional<std::string> Encode(const std::vector<std::string>& values, std::string_view key, std::string& error);

  // T is float, int, bool, std::string, Vec2, Vec3, Quaternion or Color. `key` names the
  // entry in the error line.
  template <class T>
  static DecodedArray<T> Decode(std::string_view stored, std::string_view key);

  // A single vector, quaternion or colour is kept as a float array of its components.
  // FromFloats takes the first components and gives nullopt when there are too few.
  template <class T>
  static std::vector<float> ToFloats(const T& value);
  template <class T>
  static std::optional<T> FromFloats(const std::vector<float>& floats);

  // The tag byte of a stored block; nullopt when the text holds no block (empty, or no Base64).
  static std::optional<uint8_t> StoredTag(std::string_view stored);
};

}  // namespace tr::game
