// The typed verbs of `tilerun prefs`: booleans, 64-bit integers, vectors, quaternions,
// colours and arrays of every kind, in the forms the game stores them (SaveLevel), and
// get-raw for the stored text itself.
//
// A getter prints what the game reads, and fails (exit 1, with the reason) wherever the
// game would fall back to a default instead: a missing key, an entry of another type or
// kind, a corrupt array. A setter parses every value before it opens the store, so bad
// input writes nothing.
#include <charconv>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "app/PrefsSupport.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/progress/ArrayCodec.h"
#include "game/progress/SaveLevel.h"

namespace tr::app {

namespace {

using game::ArrayCodec;
using game::DecodedArray;
using game::SaveLevel;
using Json = nlohmann::ordered_json;

// Shared by every verb: the options of all of them bind to these fields, and each function reads
// just the ones its verb declares. The set-array verb fills `values`, the other setters fill
// `value`, and `kind` matters to the two array verbs alone.
struct TypedArgs {
  std::string kind;
  std::string key;
  std::string value;
  std::vector<std::string> values;
  bool json = false;
};

// Keys and string elements can hold bytes that are not valid UTF-8, on which dump throws by
// default; the replace handler prints a substitute character instead, so a report still comes out.
void PrintJson(const Json& doc) { std::cout << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n"; }

// "an int", "a float", "a string".
std::string Holding(PrefType type) { return std::string(type == PrefType::Int ? "an " : "a ") + PrefTypeName(type); }

Json FloatJson(float v) { return std::stod(FloatText(v)); }  // 0.1, not 0.10000000149011612; NaN as null

// The element kinds of arrays: how one element is read from the command line, printed,
// shown in JSON and written. The primary template serves the vector kinds.
struct VectorShape {
  const char* kind;
  // Shown in the help and in Parse's error message; the parser itself goes by `components`.
  const char* names;  // the command-line form
  size_t components;
  const char* example;
};
// For a type without a specialisation the names are null pointers and the count is 0. A new vector
// kind therefore needs its own kShape before Element, GetSingle or SetSingle is used with it.
template <class T>
constexpr VectorShape kShape{};
template <>
constexpr VectorShape kShape<Vec2>{"vector2", "x,y", 2, "1.5,-2"};
template <>
constexpr VectorShape kShape<Vec3>{"vector3", "x,y,z", 3, "1,2,3"};
template <>
constexpr VectorShape kShape<Quaternion>{"quaternion", "x,y,z,w", 4, "0,0,0,1"};
template <>
constexpr VectorShape kShape<Color>{"color", "r,g,b,a", 4, "1,0.5,0,1"};

// Each Element offers the same four members (kind, Parse, Text, ToJson), which is what lets
// GetArray and SetArray work for any T. Kinds that are not made of floats, and float itself, have
// specialisations below and do not touch kShape.
template <class T>
struct Element {
  static constexpr const char* kind = kShape<T>.kind;
  // Splits the text at commas and reads each part as a float. For "1.5,-2" the first comma is at
  // index 3, giving "1.5"; start moves to 4, no further comma is found, and "-2" ends the loop
  // with two floats. `value` is assigned only after all parts and their count have passed, so it
  // is untouched on failure.
  static bool Parse(const std::string& text, T& value, std::string& error) {
    const std::string expected =
        std::string("a ") + kind + " is " + std::to_string(kShape<T>.components) + " numbers " + kShape<T>.names + ", got " + Quoted(text);
    std::vector<float> floats;
    size_t start = 0;
    for (;;) {
      const size_t comma = text.find(',', start);
      // After a trailing comma start equals the text's length; substr then gives an empty part
      // instead of throwing, and that part goes to ParseFloat like the others.
      const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      float f = 0;
      std::string why;
      if (!ParseFloat(part, f, why)) {
        // A part that is no number is reported with ParseFloat's reason, before the count is
        // looked at; "1,2,3" for a vector2 gets the plain message below instead.
        error = expected + " (" + why + ")";
        return false;
      }
      floats.push_back(f);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (floats.size() != kShape<T>.components) {
      error = expected;
      return false;
    }
    // FromFloats returns an optional, dereferenced here without a test; the count check just above
    // is what this relies on.
    value = *ArrayCodec::FromFloats<T>(floats);
    return true;
  }
  static std::string Text(const T& value) {
    std::string out;
    for (float f : ArrayCodec::ToFloats(value)) out += (out.empty() ? "" : ",") + FloatText(f);
    return out;
  }
  // A vector becomes a JSON array of its components in the same order as the command-line form, so
  // an array of vectors is an array of arrays.
  static Json ToJson(const T& value) {
    Json out = Json::array();
    for (float f : ArrayCodec::ToFloats(value)) out.push_back(FloatJson(f));
    return out;
  }
};

template <>
struct Element<int> {
  static constexpr const char* kind = "int";
  static bool Parse(const std::string& text, int& value, std::string& error) { return ParseInt(text, value, error); }
  static std::string Text(int value) { return std::to_string(value); }
  static Json ToJson(int value) { return value; }
};

template <>
struct Element<float> {
  static constexpr const char* kind = "float";
  static bool Parse(const std::string& text, float& value, std::string& error) { return ParseFloat(text, value, error); }
  static std::string Text(float value) { return FloatText(value); }
  static Json ToJson(float value) { return FloatJson(value); }
};

template <>
struct Element<bool> {
  static constexpr const char* kind = "bool";
  static bool Parse(const std::string& text, bool& value, std::string& error) {
    if (text == "true" || text == "1") return value = true, true;
    // The comma operator assigns first and then yields the second operand: the value becomes
    // false, while the returned true means the text was understood.
    if (text == "false" || text == "0") return value = false, true;
    error = "a bool is true, false, 1 or 0, got " + Quoted(text);
    return false;
  }
  static std::string Text(bool value) { return value ? "true" : "false"; }
  static Json ToJson(bool value) { return value; }
};

template <>
struct Element<std::string> {
  static constexpr const char* kind = "string";
  // Any text is accepted, the empty string included, so the error parameter is unused. Whether a
  // string can be stored in an array is settled later, by the Encode call in SetArray.
  static bool Parse(const std::string& text, std::string& value, std::string&) { return value = text, true; }
  static std::string Text(const std::string& value) { return value; }
  static Json ToJson(const std::string& value) { return value; }
};

// These overloads let SetArray pick the SaveLevel setter by the vector's element type. A new array
// kind needs one here as well as an Element, a name in kArrayKinds and a branch in ForKind.
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<int>& v) { return SaveLevel::SetIntArray(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<float>& v) { return SaveLevel::SetFloatArray(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<bool>& v) { return SaveLevel::SetBoolArray(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<std::string>& v) { return SaveLevel::SetStringArray(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<Vec2>& v) { return SaveLevel::SetVector2Array(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<Vec3>& v) { return SaveLevel::SetVector3Array(p, k, v); }
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<Quaternion>& v) {
  return SaveLevel::SetQuaternionArray(p, k, v);
}
bool WriteArray(PreferenceStore& p, const std::string& k, const std::vector<Color>& v) { return SaveLevel::SetColorArray(p, k, v); }

// The same device for SetSingle, limited to the four kinds that have a kShape.
bool WriteSingle(PreferenceStore& p, const std::string& k, Vec2 v) { return SaveLevel::SetVector2(p, k, v); }
bool WriteSingle(PreferenceStore& p, const std::string& k, Vec3 v) { return SaveLevel::SetVector3(p, k, v); }
bool WriteSingle(PreferenceStore& p, const std::string& k, Quaternion v) { return SaveLevel::SetQuaternion(p, k, v); }
bool WriteSingle(PreferenceStore& p, const std::string& k, Color v) { return SaveLevel::SetColor(p, k, v); }

// The names the KIND argument accepts. They have to match the branches of ForKind; one listed here
// without a branch there would pass the parser and then fail with "no kind".
const char* const kArrayKinds[] = {"int", "float", "bool", "string", "vector2", "vector3", "quaternion", "color"};

// Calls f(std::type_identity<T>{}) for the element type of a kind (checked by the parser).
template <class F>
int ForKind(const std::string& kind, F&& f) {
  // type_identity is an empty object that carries the type, so f learns T without a T being built.
  // The caller gets it back with decltype(type)::type, turning a word typed at run time into a
  // template argument.
  if (kind == "int") return f(std::type_identity<int>{});
  if (kind == "float") return f(std::type_identity<float>{});
  if (kind == "bool") return f(std::type_identity<bool>{});
  if (kind == "string") return f(std::type_identity<std::string>{});
  if (kind == "vector2") return f(std::type_identity<Vec2>{});
  if (kind == "vector3") return f(std::type_identity<Vec3>{});
  if (kind == "quaternion") return f(std::type_identity<Quaternion>{});
  if (kind == "color") return f(std::type_identity<Color>{});
  return PrefsFail("no kind " + Quoted(kind));
}

// Opens the store for reading and finds KEY. Returns 0 with the entry, or the status of
// the failure it has reported.
int ReadEntry(const std::string& path, const std::string& key, std::optional<PrefEntry>& entry) {
  // An empty `problem` is the sign of success, so it is tested before the store is dereferenced.
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  entry = FindEntry(*store, key);
  if (!entry) return PrefsFail("no key " + Quoted(key) + " in " + path);
  return 0;
}

// As ReadEntry, for the kinds stored as text.
int ReadText(const std::string& path, const std::string& key, std::string& text) {
  std::optional<PrefEntry> entry;
  // A nonzero status means the reason has already been printed; callers pass it on and add no
  // message of their own.
  if (int status = ReadEntry(path, key, entry)) return status;
  if (entry->type != PrefType::String) {
    return PrefsFail(Quoted(key) + " holds " + Holding(entry->type) + "; arrays, vectors, quaternions and colours are stored as strings");
  }
  text = std::move(entry->stringValue);
  return 0;
}

// The last step of every setter. It opens the store, runs the one write and then flushes, and a
// failure at any of these becomes the exit status. Callers finish all parsing first. The callback
// is run before this function returns, so the lambdas may capture the callers' locals by
// reference.
int Write(const std::string& path, const std::string& key, const std::function<bool(PreferenceStore&)>& write) {
  std::string problem;
  auto store = OpenForWriting(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  // A refused write returns before the flush, so success is reported only when both the write and
  // Flush returned true.
  if (!write(*store)) return PrefsFail("the store refused " + Quoted(key));
  if (!store->Flush()) return PrefsFail(store->LastError());
  return 0;
}

// Json is the ordered variant, so the members print as key, kind and then the value. The last name
// varies: "values" for arrays, "value" for everything else.
Json Report(const std::string& key, const char* kind, const char* field, Json value) {
  return Json{{"key", key}, {"kind", kind}, {field, std::move(value)}};
}

template <class T>
int GetArray(const TypedArgs& a, const std::string& path, bool json) {
  std::string text;
  if (int status = ReadText(path, a.key, text)) return status;
  // T selects the kind that Decode expects. The key is passed along with the text, and a failed
  // decode is reported in the words it supplies.
  DecodedArray<T> read = ArrayCodec::Decode<T>(text, a.key);
  if (!read.ok()) return PrefsFail(read.error);
  if (json) {
    Json values = Json::array();
    for (const T& v : read.values) values.push_back(Element<T>::ToJson(v));
    PrintJson(Report(a.key, Element<T>::kind, "values", std::move(values)));
    return 0;
  }
  // An empty array prints nothing and still succeeds. A string element that contains a line break
  // takes up several lines here; the JSON form keeps the elements apart.
  for (const T& v : read.values) std::cout << Element<T>::Text(v) << "\n";
  return 0;
}

template <class T>
int SetArray(const TypedArgs& a, const std::string& path) {
  if (a.key.empty()) return PrefsFail("the key must not be empty");
  std::vector<T> values;
  std::string error;
  // With no VALUE given the loop does not run and an empty array is written. Otherwise the first
  // element that does not parse ends the command before the store is opened.
  for (const std::string& text : a.values) {
    T v{};
    if (!Element<T>::Parse(text, v, error)) return PrefsFail(error + "; nothing was written");
    values.push_back(std::move(v));
  }
  // Parse accepts any string, so one that cannot be encoded shows up here first. This trial
  // encoding supplies the reason ahead of opening the store; its result is dropped, and WriteArray
  // is given the values themselves.
  if constexpr (std::is_same_v<T, std::string>) {
    if (!ArrayCodec::Encode(values, a.key, error)) return PrefsFail(error + "; nothing was written");
  }
  return Write(path, a.key, [&](PreferenceStore& store) { return WriteArray(store, a.key, values); });
}

// Reads the entry as a plain float array and then builds T from it. The stored form is just
// floats, so a quaternion and a color, both of four, are not told apart: get-color also prints
// what set-quaternion wrote.
template <class T>
int GetSingle(const TypedArgs& a, const std::string& path, bool json) {
  std::string text;
  if (int status = ReadText(path, a.key, text)) return status;
  DecodedArray<float> read = ArrayCodec::Decode<float>(text, a.key);
  if (!read.ok()) return PrefsFail(read.error);
  std::optional<T> value = ArrayCodec::FromFloats<T>(read.values);
  // For example, get-vector2 on an array of three floats ends here with "holds a float array of 3;
  // a vector2 needs 2 floats".
  if (!value) {
    return PrefsFail(Quoted(a.key) + " holds a float array of " + std::to_string(read.values.size()) + "; a " + Element<T>::kind +
                     " needs " + std::to_string(kShape<T>.components) + " floats");
  }
  if (json) {
    PrintJson(Report(a.key, Element<T>::kind, "value", Element<T>::ToJson(*value)));
  } else {
    std::cout << Element<T>::Text(*value) << "\n";
  }
  return 0;
}

// The whole value arrives as one argument, such as "1,2,3", and Element<T>::Parse checks the
// numbers and their count before Write opens the store.
template <class T>
int SetSingle(const TypedArgs& a, const std::string& path) {
  if (a.key.empty()) return PrefsFail("the key must not be empty");
  T value{};
  std::string error;
  if (!Element<T>::Parse(a.value, value, error)) return PrefsFail(error + "; nothing was written");
  return Write(path, a.key, [&](PreferenceStore& store) { return WriteSingle(store, a.key, value); });
}

int GetBool(const TypedArgs& a, const std::string& path, bool json) {
  std::optional<PrefEntry> entry;
  if (int status = ReadEntry(path, a.key, entry)) return status;
  if (entry->type != PrefType::Int) return PrefsFail(Quoted(a.key) + " holds " + Holding(entry->type) + "; a bool is stored as the int 1 or 0");
  // So an entry holding 2 or -1 prints false, although it is not zero.
  const bool value = entry->intValue == 1;  // as the game reads it: any other int is false
  if (json) {
    PrintJson(Report(a.key, "bool", "value", value));
  } else {
    std::cout << Element<bool>::Text(value) << "\n";
  }
  return 0;
}

// Goes through Element<bool>::Parse, so set-bool and the bool elements of set-array accept the
// same four words.
int SetBool(const TypedArgs& a, const std::string& path) {
  if (a.key.empty()) return PrefsFail("the key must not be empty");
  bool value = false;
  std::string error;
  if (!Element<bool>::Parse(a.value, value, error)) return PrefsFail(error + "; nothing was written");
  return Write(path, a.key, [&](PreferenceStore& store) { return SaveLevel::SetBool(store, a.key, value); });
}

// Opens the store itself instead of calling ReadEntry, because the value is spread over two
// entries and the lack of one of them is no failure.
int GetLong(const TypedArgs& a, const std::string& path, bool json) {
  std::string problem;
  auto store = OpenForReading(path, problem);
  if (!problem.empty()) return PrefsFail(problem);
  const std::string low = a.key + SaveLevel::kLowBitsSuffix, high = a.key + SaveLevel::kHighBitsSuffix;
  std::optional<PrefEntry> lowEntry = FindEntry(*store, low), highEntry = FindEntry(*store, high);
  if (!lowEntry && !highEntry) return PrefsFail("no key " + Quoted(low) + " or " + Quoted(high) + " in " + path);
  // Checked before SaveLevel::GetLong is asked, since its plain integer result leaves no room to
  // report a half of the wrong type. A missing half is skipped.
  for (const std::optional<PrefEntry>& half : {lowEntry, highEntry}) {
    if (half && half->type != PrefType::Int) {
      return PrefsFail(Quoted(half->key) + " holds " + Holding(half->type) + "; a long is stored as two ints");
    }
  }
  const int64_t value = SaveLevel::GetLong(*store, a.key);  // a missing half reads as 0, as in the game
  if (json) {
    PrintJson(Report(a.key, "long", "value", value));
  } else {
    std::cout << value << "\n";
  }
  return 0;
}

int SetLong(const TypedArgs& a, const std::string& path) {
  if (a.key.empty()) return PrefsFail("the key must not be empty");
  int64_t value = 0;
  const char* end = a.value.data() + a.value.size();
  // Testing the form first keeps the two messages apart: "abc" is no whole number, while
  // 9223372036854775808 is one and fails in from_chars, being one above the largest long.
  if (!IsWholeNumber(a.value)) return PrefsFail("a long must be a whole number, got " + Quoted(a.value) + "; nothing was written");
  auto [stop, ec] = std::from_chars(a.value.data(), end, value);
  // from_chars stops at the first character it cannot use, so success also requires that it
  // reached the end of the text.
  if (ec != std::errc() || stop != end) {
    return PrefsFail(a.value + " is outside the long range (-9223372036854775808 to 9223372036854775807); nothing was written");
  }
  return Write(path, a.key, [&](PreferenceStore& store) { return SaveLevel::SetLong(store, a.key, value); });
}

// Prints the entry without decoding it, so it also works on strings that are no valid array. The
// verb declares no --json, and a global one has no effect on it.
int GetRaw(const TypedArgs& a, const std::string& path) {
  std::optional<PrefEntry> entry;
  if (int status = ReadEntry(path, a.key, entry)) return status;
  if (entry->type != PrefType::String) {
    return PrefsFail(Quoted(a.key) + " holds " + Holding(entry->type) + "; get-raw prints string entries, get prints any");
  }
  std::cout << entry->stringValue;  // byte for byte, with no line break added
  return 0;
}

}  // namespace

// Registers the verbs under `prefs` and returns the function that runs whichever was parsed.
// Parsing happens after this returns and writes into `args`, so the struct is shared and the
// runner keeps it alive; the caller has to hold the runner until parsing is over.
TypedPrefsRunner AddTypedPrefsVerbs(CliCommand prefs) {
  auto args = std::make_shared<TypedArgs>();
  using Run = std::function<int(const TypedArgs&, const std::string& path, bool json)>;
  struct Verb {
    CliCommand command;
    Run run;
  };
  auto verbs = std::make_shared<std::vector<Verb>>();
  // The copy stored in `verbs` is asked Parsed() later, while the returned one is used to add the
  // verb's arguments. Verbs added by other means would not be found by the runner.
  auto verb = [&](const std::string& name, const std::string& help, Run run) {
    CliCommand s = prefs.Subcommand(name, help);
    s.Fallthrough();  // `--prefs PATH` may follow
    verbs->push_back({s, std::move(run)});
    return s;
  };
  auto key = [&](CliCommand s) { s.Option("KEY", args->key, "Key").Required(); };
  auto json = [&](CliCommand s) { s.Flag("--json", args->json, "Print the key, the kind and the value as JSON"); };
  auto value = [&](CliCommand s, const std::string& help) { s.Option("VALUE", args->value, help).Required(); };
  auto getter = [&](const std::string& kind, const std::string& help, Run run) {
    CliCommand s = verb("get-" + kind, help, std::move(run));
    key(s);
    json(s);
  };
  // Setters get no --json flag, and their lambdas ignore the third argument: on success they print
  // nothing.
  auto setter = [&](const std::string& kind, const std::string& help, const std::string& valueHelp, Run run) {
    CliCommand s = verb("set-" + kind, help, std::move(run));
    key(s);
    value(s, valueHelp);
  };

  getter("bool", "Print the boolean under KEY: true or false", GetBool);
  setter("bool", "Write a boolean (the int 1 or 0) and flush", "true, false, 1 or 0",
         [](const TypedArgs& a, const std::string& path, bool) { return SetBool(a, path); });
  getter("long", "Print the 64-bit integer kept in KEY_lowBits and KEY_highBits", GetLong);
  setter("long", "Write a 64-bit integer as KEY_lowBits and KEY_highBits and flush", "A whole number",
         [](const TypedArgs& a, const std::string& path, bool) { return SetLong(a, path); });
  // Registers the get and set pair of one vector kind. The type arrives inside a type_identity,
  // because a generic lambda can deduce T from an argument but cannot conveniently be given it by
  // name.
  auto single = [&](auto type) {
    using T = typename decltype(type)::type;
    // Copied into std::string so that the + below joins text; the kShape members are bare
    // pointers.
    const std::string kind = kShape<T>.kind, names = kShape<T>.names;
    getter(kind, "Print the " + kind + " under KEY as " + names, GetSingle<T>);
    setter(kind, "Write a " + kind + " (a float array of " + std::to_string(kShape<T>.components) + ") and flush",
           names + ", e.g. " + kShape<T>.example, [](const TypedArgs& a, const std::string& path, bool) { return SetSingle<T>(a, path); });
  };
  single(std::type_identity<Vec2>{});
  single(std::type_identity<Vec3>{});
  single(std::type_identity<Quaternion>{});
  single(std::type_identity<Color>{});

  const std::vector<std::string> kinds(std::begin(kArrayKinds), std::end(kArrayKinds));
  CliCommand getArray = verb("get-array", "Print the array of KIND under KEY, one element a line", [](const TypedArgs& a, const std::string& path, bool j) {
    // The kind is known only after parsing, so ForKind makes the choice when the verb runs, not
    // when it is registered.
    return ForKind(a.kind, [&](auto type) { return GetArray<typename decltype(type)::type>(a, path, j); });
  });
  // OneOf turns an unknown kind into a usage error at parsing, before any store is opened.
  getArray.Option("KIND", args->kind, "int, float, bool, string, vector2, vector3, quaternion or color").Required().OneOf(kinds);
  key(getArray);
  json(getArray);
  CliCommand setArray = verb("set-array", "Write an array of KIND (no VALUE: an empty one) and flush", [](const TypedArgs& a, const std::string& path, bool) {
    return ForKind(a.kind, [&](auto type) { return SetArray<typename decltype(type)::type>(a, path); });
  });
  setArray.Option("KIND", args->kind, "int, float, bool, string, vector2, vector3, quaternion or color").Required().OneOf(kinds);
  key(setArray);
  // Not marked Required, because leaving it out is how an empty array is written.
  setArray.Option("VALUE", args->values, "The elements; a vector is x,y (put -- before the first value when one starts with '-' and is no number)");

  CliCommand raw = verb("get-raw", "Print the text stored under KEY exactly, with no line break added",
                       [](const TypedArgs& a, const std::string& path, bool) { return GetRaw(a, path); });
  key(raw);

  // Gives the exit status of the parsed verb, or nullopt when none of these was given, which
  // leaves the caller free to try its other verbs. JSON output is on if either the global flag or
  // the verb's own was set.
  return [verbs, args](const std::string& path, bool globalJson) -> std::optional<int> {
    for (const Verb& v : *verbs) {
      if (v.command.Parsed()) return v.run(*args, path, globalJson || args->json);
    }
    return std::nullopt;
  };
}

}  // namespace tr::app
