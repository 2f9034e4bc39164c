/*
 * Reads and writes typed values in the preference store, which here takes only ints and strings.
 * Booleans become one int and 64-bit numbers two; arrays become one ArrayCodec text, and single
 * vectors, quaternions and colours go the same way as short float arrays. The public methods
 * mostly just fix the element type, and the templates at the top do the work. Setters return
 * whether the store took the value. Getters never report failure to the caller: a missing or
 * unreadable entry gives a default, a fallback or an empty list, and an unreadable text is also
 * logged.
 */
#include "game/progress/SaveLevel.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/ArrayCodec.h"

namespace tr::game {

namespace {

// Not for strings: their Encode can refuse and takes more arguments, so SetStringArray does its
// own writing.
template <class T>
bool SetArray(PreferenceStore& prefs, const std::string& key, const std::vector<T>& values) {
  return prefs.SetString(key, ArrayCodec::Encode(values));
}

// A missing key gives an empty list silently, an unreadable text gives one with an error line. The
// caller cannot tell either from a stored empty array.
template <class T>
std::vector<T> GetArray(const PreferenceStore& prefs, const std::string& key) {
  if (!prefs.HasKey(key)) return {};
  DecodedArray<T> read = ArrayCodec::Decode<T>(prefs.GetString(key), key);
  if (!read.ok()) Log::Error(read.error);
  return std::move(read.values);
}

// The default stands in only for a missing key: value 7 and size 3 give {7, 7, 7}. A stored text
// that cannot be read still gives an empty list, so callers must not count on defaultSize
// elements.
template <class T>
std::vector<T> GetArray(const PreferenceStore& prefs, const std::string& key, const T& defaultValue, int defaultSize) {
  // A negative size counts as 0; cast straight to size_t it would ask for a huge vector.
  if (!prefs.HasKey(key)) return std::vector<T>(defaultSize > 0 ? static_cast<size_t>(defaultSize) : 0, defaultValue);
  return GetArray<T>(prefs, key);
}

// The stored block is tagged Float whatever T is, so a Vec3 written here is a float array of three
// and not a Vector3 array of one.
template <class T>
bool SetSingle(PreferenceStore& prefs, const std::string& key, const T& value) {
  return SetArray(prefs, key, ArrayCodec::ToFloats(value));
}

// One fallback covers three cases: no key, an unreadable text and too few floats. Extra floats are
// ignored, so reading a Vec2 from three stored floats uses the first two.
template <class T>
T GetSingle(const PreferenceStore& prefs, const std::string& key, const T& fallback) {
  return ArrayCodec::FromFloats<T>(GetArray<float>(prefs, key)).value_or(fallback);
}

template <class T>
T GetSingle(const PreferenceStore& prefs, const std::string& key, const T& fallback, const T& defaultValue) {
  return prefs.HasKey(key) ? GetSingle(prefs, key, fallback) : defaultValue;
}

// Named outright so that what GetColor gives for a missing or unreadable entry does not hang on
// the defaults of Color itself.
constexpr Color kNoColor{0, 0, 0, 0};

}  // namespace

bool SaveLevel::SetBool(PreferenceStore& prefs, const std::string& name, bool value) { return prefs.SetInt(name, value ? 1 : 0); }
// Only exactly 1 is true; a stored 2 or -1 reads as false, and so does a missing key.
bool SaveLevel::GetBool(const PreferenceStore& prefs, const std::string& name) { return prefs.GetInt(name, 0) == 1; }
// The default is used only when the key is missing: with a default of true, a stored 5 still reads
// as false.
bool SaveLevel::GetBool(const PreferenceStore& prefs, const std::string& name, bool defaultValue) {
  return prefs.HasKey(name) ? GetBool(prefs, name) : defaultValue;
}

// Splits the number into two int entries: 3000000000 is kept as low -1294967296 and high 0. Both
// halves are written even if the first fails, so a false result can leave one new half beside an
// old one.
bool SaveLevel::SetLong(PreferenceStore& prefs, const std::string& key, int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  const bool low = prefs.SetInt(key + kLowBitsSuffix, static_cast<int32_t>(static_cast<uint32_t>(bits)));
  const bool high = prefs.SetInt(key + kHighBitsSuffix, static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
  return low && high;
}

int64_t SaveLevel::GetLong(const PreferenceStore& prefs, const std::string& key) { return GetLong(prefs, key, 0); }

// Each half falls back on its own half of the default. If only the low key exists and holds 5, a
// default of -1 supplies a high half of -1 and the result is -4294967291, neither the stored
// number nor the default.
int64_t SaveLevel::GetLong(const PreferenceStore& prefs, const std::string& key, int64_t defaultValue) {
  const auto defaultBits = static_cast<uint64_t>(defaultValue);
  const int32_t low = prefs.GetInt(key + kLowBitsSuffix, static_cast<int32_t>(static_cast<uint32_t>(defaultBits)));
  const int32_t high = prefs.GetInt(key + kHighBitsSuffix, static_cast<int32_t>(static_cast<uint32_t>(defaultBits >> 32)));
  // The low half is a signed int in the store but holds the bottom 32 bits unsigned.
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low));
}

bool SaveLevel::SetIntArray(PreferenceStore& prefs, const std::string& key, const std::vector<int>& values) {
  return SetArray(prefs, key, values);
}
std::vector<int> SaveLevel::GetIntArray(const PreferenceStore& prefs, const std::string& key) { return GetArray<int>(prefs, key); }
// The element type follows from defaultValue, which selects the template that fills in for a
// missing key.
std::vector<int> SaveLevel::GetIntArray(const PreferenceStore& prefs, const std::string& key, int defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetFloatArray(PreferenceStore& prefs, const std::string& key, const std::vector<float>& values) {
  return SetArray(prefs, key, values);
}
std::vector<float> SaveLevel::GetFloatArray(const PreferenceStore& prefs, const std::string& key) { return GetArray<float>(prefs, key); }
// Once an empty array has been stored the key exists, so this gives an empty list and not
// defaultSize elements.
std::vector<float> SaveLevel::GetFloatArray(const PreferenceStore& prefs, const std::string& key, float defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetBoolArray(PreferenceStore& prefs, const std::string& key, const std::vector<bool>& values) {
  return SetArray(prefs, key, values);
}
std::vector<bool> SaveLevel::GetBoolArray(const PreferenceStore& prefs, const std::string& key) { return GetArray<bool>(prefs, key); }
std::vector<bool> SaveLevel::GetBoolArray(const PreferenceStore& prefs, const std::string& key, bool defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetStringArray(PreferenceStore& prefs, const std::string& key, const std::vector<std::string>& values) {
  std::string error;
  std::optional<std::string> text = ArrayCodec::Encode(values, key, error);
  // One string that is too long refuses the whole array. Nothing is written then, so the key keeps
  // whatever it held before.
  if (!text) {
    Log::Error(error);
    return false;
  }
  return prefs.SetString(key, *text);
}
std::vector<std::string> SaveLevel::GetStringArray(const PreferenceStore& prefs, const std::string& key) {
  return GetArray<std::string>(prefs, key);
}
std::vector<std::string> SaveLevel::GetStringArray(const PreferenceStore& prefs, const std::string& key, const std::string& defaultValue,
                                                   int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetVector2Array(PreferenceStore& prefs, const std::string& key, const std::vector<Vec2>& values) {
  return SetArray(prefs, key, values);
}
std::vector<Vec2> SaveLevel::GetVector2Array(const PreferenceStore& prefs, const std::string& key) { return GetArray<Vec2>(prefs, key); }
std::vector<Vec2> SaveLevel::GetVector2Array(const PreferenceStore& prefs, const std::string& key, Vec2 defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetVector3Array(PreferenceStore& prefs, const std::string& key, const std::vector<Vec3>& values) {
  return SetArray(prefs, key, values);
}
std::vector<Vec3> SaveLevel::GetVector3Array(const PreferenceStore& prefs, const std::string& key) { return GetArray<Vec3>(prefs, key); }
std::vector<Vec3> SaveLevel::GetVector3Array(const PreferenceStore& prefs, const std::string& key, Vec3 defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetQuaternionArray(PreferenceStore& prefs, const std::string& key, const std::vector<Quaternion>& values) {
  return SetArray(prefs, key, values);
}
std::vector<Quaternion> SaveLevel::GetQuaternionArray(const PreferenceStore& prefs, const std::string& key) {
  return GetArray<Quaternion>(prefs, key);
}
std::vector<Quaternion> SaveLevel::GetQuaternionArray(const PreferenceStore& prefs, const std::string& key, Quaternion defaultValue,
                                                      int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetColorArray(PreferenceStore& prefs, const std::string& key, const std::vector<Color>& values) {
  return SetArray(prefs, key, values);
}
std::vector<Color> SaveLevel::GetColorArray(const PreferenceStore& prefs, const std::string& key) { return GetArray<Color>(prefs, key); }
std::vector<Color> SaveLevel::GetColorArray(const PreferenceStore& prefs, const std::string& key, Color defaultValue, int defaultSize) {
  return GetArray(prefs, key, defaultValue, defaultSize);
}

bool SaveLevel::SetVector2(PreferenceStore& prefs, const std::string& key, Vec2 value) { return SetSingle(prefs, key, value); }
// A stored zero vector and a missing entry look the same here; the form with a default tells a
// missing key apart.
Vec2 SaveLevel::GetVector2(const PreferenceStore& prefs, const std::string& key) { return GetSingle(prefs, key, Vec2{}); }
Vec2 SaveLevel::GetVector2(const PreferenceStore& prefs, const std::string& key, Vec2 defaultValue) {
  return GetSingle(prefs, key, Vec2{}, defaultValue);
}

bool SaveLevel::SetVector3(PreferenceStore& prefs, const std::string& key, Vec3 value) { return SetSingle(prefs, key, value); }
// The level map passes this to CameraControls as defaultPosition, where Vec3{} means that no place
// is set. An unreadable "currentCamPos" therefore opens the map where the scene put the camera.
Vec3 SaveLevel::GetVector3(const PreferenceStore& prefs, const std::string& key) { return GetSingle(prefs, key, Vec3{}); }
Vec3 SaveLevel::GetVector3(const PreferenceStore& prefs, const std::string& key, Vec3 defaultValue) {
  return GetSingle(prefs, key, Vec3{}, defaultValue);
}

bool SaveLevel::SetQuaternion(PreferenceStore& prefs, const std::string& key, Quaternion value) { return SetSingle(prefs, key, value); }
Quaternion SaveLevel::GetQuaternion(const PreferenceStore& prefs, const std::string& key) { return GetSingle(prefs, key, Quaternion{}); }
// An entry that exists but cannot be read gives Quaternion{}, not defaultValue.
Quaternion SaveLevel::GetQuaternion(const PreferenceStore& prefs, const std::string& key, Quaternion defaultValue) {
  return GetSingle(prefs, key, Quaternion{}, defaultValue);
}

bool SaveLevel::SetColor(PreferenceStore& prefs, const std::string& key, Color value) { return SetSingle(prefs, key, value); }
Color SaveLevel::GetColor(const PreferenceStore& prefs, const std::string& key) { return GetSingle(prefs, key, kNoColor); }
Color SaveLevel::GetColor(const PreferenceStore& prefs, const std::string& key, Color defaultValue) {
  return GetSingle(prefs, key, kNoColor, defaultValue);
}

// Logs the kind of array a key holds, for diagnosis, and changes nothing. Only the tag is looked
// at, so the elements may still fail to decode. A value written by SetVector3 shows as "Float",
// and a tag with no name shows as its number; a text without a block logs nothing.
void SaveLevel::ShowArrayType(const PreferenceStore& prefs, const std::string& key) {
  std::optional<uint8_t> tag = ArrayCodec::StoredTag(prefs.GetString(key));
  if (tag) Log::Info(key + " is a " + ArrayTypeName(*tag) + " array");
}

}  // namespace tr::game
