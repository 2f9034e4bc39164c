#pragma once
// Typed values in the preference store, which itself keeps only ints, floats and
// strings: booleans and 64-bit integers as ints, vectors, quaternions, colours and arrays
// of them (and arrays of strings) as strings in the forms of ArrayCodec
// (docs/stored-values.md).
//
// Setters return false when the store refuses the write; nothing is flushed. Getters
// never fail: a missing key gives the default, and an entry that is corrupt or of
// another kind is reported as an error line in the log and reads as an empty array (or
// as the single value's fallback), leaving the stored text as it is.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {
class PreferenceStore;
}

namespace tr::game {

class SaveLevel {
 public:
  // The int 1 or 0 under the key; only a stored 1 reads as true.
  static bool SetBool(PreferenceStore& prefs, const std::string& name, bool value);
  static bool GetBool(const PreferenceStore& prefs, const std::string& name);
  static bool GetBool(const PreferenceStore& prefs, const std::string& name, bool defaultValue);

  // Two ints, key + "_lowBits" (bits 0-31) and key + "_highBits" (bits 32-63). A missing
  // half reads as the matching half of the default.
  static bool SetLong(PreferenceStore& prefs, const std::string& key, int64_t value);
  static int64_t GetLong(const PreferenceStore& prefs, const std::string& key);
  static int64_t GetLong(const PreferenceStore& prefs, const std::string& key, int64_t defaultValue);

  // Arrays. The forms with a default give `defaultSize` copies of `defaultValue` when the
  // key is missing (none for a size below 1) and read as the plain form otherwise.
  static bool SetIntArray(PreferenceStore& prefs, const std::string& key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<int> GetIntArray(const PreferenceStore& prefs, const std::string& key, int defaultValue, int defaultSize);

  static bool SetFloatArray(PreferenceStore& prefs, const std::string& key, const std::vector<float>& values);
  static std::vector<float> GetFloatArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<float> GetFloatArray(const PreferenceStore& prefs, const std::string& key, float defaultValue, int defaultSize);

  static bool SetBoolArray(PreferenceStore& prefs, const std::string& key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<bool> GetBoolArray(const PreferenceStore& prefs, const std::string& key, bool defaultValue, int defaultSize);

  // Refused, with an error line and the stored value unchanged, when a string is 256
  // UTF-16 units or longer.
  static bool SetStringArray(PreferenceStore& prefs, const std::string& key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<std::string> GetStringArray(const PreferenceStore& prefs, const std::string& key,
                                                 const std::string& defaultValue, int defaultSize);

  static bool SetVector2Array(PreferenceStore& prefs, const std::string& key, const std::vector<Vec2>& values);
  static std::vector<Vec2> GetVector2Array(const PreferenceStore& prefs, const std::string& key);
  static std::vector<Vec2> GetVector2Array(const PreferenceStore& prefs, const std::string& key, Vec2 defaultValue, int defaultSize);

  static bool SetVector3Array(PreferenceStore& prefs, const std::string& key, const std::vector<Vec3>& values);
  static std::vector<Vec3> GetVector3Array(const PreferenceStore& prefs, const std::string& key);
  static std::vector<Vec3> GetVector3Array(const PreferenceStore& prefs, const std::string& key, Vec3 defaultValue, int defaultSize);

  static bool SetQuaternionArray(PreferenceStore& prefs, const std::string& key, const std::vector<Quaternion>& values);
  static std::vector<Quaternion> GetQuaternionArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<Quaternion> GetQuaternionArray(const PreferenceStore& prefs, const std::string& key, Quaternion defaultValue,
                                                    int defaultSize);

  static bool SetColorArray(PreferenceStore& prefs, const std::string& key, const std::vector<Color>& values);
  static std::vector<Color> GetColorArray(const PreferenceStore& prefs, const std::string& key);
  static std::vector<Color> GetColorArray(const PreferenceStore& prefs, const std::string& key, Color defaultValue, int defaultSize);

  // Single values, kept as float arrays of their components. Missing, or fewer floats
  // than components: the zero vector, the identity quaternion, the colour (0, 0, 0, 0).
  // The forms with a default return it only when the key is missing.
  static bool SetVector2(PreferenceStore& prefs, const std::string& key, Vec2 value);
  static Vec2 GetVector2(const PreferenceStore& prefs, const std::string& key);
  static Vec2 GetVector2(const PreferenceStore& prefs, const std::string& key, Vec2 defaultValue);

  static bool SetVector3(PreferenceStore& prefs, const std::string& key, Vec3 value);
  static Vec3 GetVector3(const PreferenceStore& prefs, const std::string& key);
  static Vec3 GetVector3(const PreferenceStore& prefs, const std::string& key, Vec3 defaultValue);

  static bool SetQuaternion(PreferenceStore& prefs, const std::string& key, Quaternion value);
  static Quaternion GetQuaternion(const PreferenceStore& prefs, const std::string& key);
  static Quaternion GetQuaternion(const PreferenceStore& prefs, const std::string& key, Quaternion defaultValue);

  static bool SetColor(PreferenceStore& prefs, const std::string& key, Color value);
  static Color GetColor(const PreferenceStore& prefs, const std::string& key);
  static Color GetColor(const PreferenceStore& prefs, const std::string& key, Color defaultValue);

  // Logs "KEY is a Vector3 array" (info) for a stored block; nothing when there is none.
  static void ShowArrayType(const PreferenceStore& prefs, const std::string& key);

  static constexpr char kLowBitsSuffix[] = "_lowBits";
  static constexpr char kHighBitsSuffix[] = "_highBits";
};

}  // namespace tr::game
