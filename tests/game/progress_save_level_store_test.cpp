// Every typed value through the real SQLite store: written, flushed, the store closed,
// and read back by a new store on the same file, as after a restart of the game.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/progress/SaveLevel.h"
#include "support/common/TempFolder.h"

namespace fs = std::filesystem;
using tr::Color;
using tr::PreferenceStore;
using tr::Quaternion;
using tr::SqlitePrefStore;
using tr::Vec2;
using tr::Vec3;
using tr::game::SaveLevel;

namespace {

// Each test owns a fresh temporary folder and reaches one file in it through Open, so a second
// store sees just what an earlier one left on disk. Error lines gather in log_ for the whole test.
class SaveLevelStoreTest : public ::testing::Test {
 protected:
  // Calling this twice in a test gives two stores over the same prefs.db, so the first must be
  // destroyed before the second can stand for a restart.
  std::unique_ptr<SqlitePrefStore> Open(bool readOnly = false) {
    SqlitePrefStore::Options o;
    o.autoFlushInterval = std::chrono::milliseconds(0);
    o.readOnly = readOnly;
    return std::make_unique<SqlitePrefStore>((dir_ / "prefs.db").string(), o);
  }

  // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
  // its value from temp_.path().
  tr::test::TempFolder temp_{"save-level"};
  fs::path dir_ = temp_.path();
  tr::LogCapture log_;
};

// One value of each kind: how to write it and whether a store reads it back unchanged.
struct Kind {
  const char* name;
  // Hands on the setter's own result, which lets the same table serve both the test of accepted
  // writes and the test of refused ones.
  std::function<bool(PreferenceStore&)> write;
  std::function<bool(const PreferenceStore&)> readsBack;
};

// Builds one entry per stored kind, all under the key "k", so a caller must start each kind from
// an empty store. The lambdas that use the sample vectors capture them by copy, because the locals
// are gone once the table is returned.
std::vector<Kind> EveryKind() {
  // NaN gets an entry of its own: it never equals itself, so a float array holding it would fail
  // the == comparison even when read back correctly.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<int> ints = {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  const std::vector<float> floats = {0.1f, -0.0f, 1e30f, std::numeric_limits<float>::denorm_min()};
  // Nine flags need a second byte when packed eight to a byte. Elements 0 and 8 are set, so both
  // bytes carry a bit and losing either one shows.
  std::vector<bool> bools(9, false);
  bools[0] = bools[8] = true;
  // Covers a bar inside a string, an empty string, two-byte and four-byte UTF-8, and 255
  // characters, the longest string the setter accepts.
  const std::vector<std::string> strings = {"a|b", "", "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80", std::string(255, 'x')};
  const std::vector<Vec2> vec2s = {{1, 2}, {-3, 4.5f}};
  const std::vector<Vec3> vec3s = {{1, 2, 3}};
  const std::vector<Quaternion> quats = {{0, 0, 0.70710677f, 0.70710677f}, {}};
  const std::vector<Color> colors = {{1, 0.5f, 0.25f, 0}};
  // The long needs both of its halves: -0x123456789 splits into high -2 and low 0xDCBA9877. The
  // empty int array is read with a default of two fives, so a lost key would give {5, 5} instead
  // of passing as empty.
  return {
      {"bool", [](PreferenceStore& p) { return SaveLevel::SetBool(p, "k", true); },
       [](const PreferenceStore& p) { return SaveLevel::GetBool(p, "k") && p.GetInt("k") == 1; }},
      {"long", [](PreferenceStore& p) { return SaveLevel::SetLong(p, "k", -0x123456789LL); },
       [](const PreferenceStore& p) { return SaveLevel::GetLong(p, "k") == -0x123456789LL; }},
      {"int array", [=](PreferenceStore& p) { return SaveLevel::SetIntArray(p, "k", ints); },
       [=](const PreferenceStore& p) { return SaveLevel::GetIntArray(p, "k") == ints; }},
      {"float array", [=](PreferenceStore& p) { return SaveLevel::SetFloatArray(p, "k", floats); },
       [=](const PreferenceStore& p) {
         std::vector<float> back = SaveLevel::GetFloatArray(p, "k");
         // -0.0f == 0.0f holds, so the comparison alone would miss a lost sign; signbit looks at
         // element 1, where the negative zero was written.
         return back == floats && std::signbit(back[1]);
       }},
      {"float array holding NaN", [=](PreferenceStore& p) { return SaveLevel::SetFloatArray(p, "k", {nan}); },
       [](const PreferenceStore& p) {
         std::vector<float> back = SaveLevel::GetFloatArray(p, "k");
         return back.size() == 1 && std::isnan(back[0]);
       }},
      {"empty int array", [](PreferenceStore& p) { return SaveLevel::SetIntArray(p, "k", {}); },
       [](const PreferenceStore& p) { return p.HasKey("k") && SaveLevel::GetIntArray(p, "k", 5, 2).empty(); }},
      {"bool array", [=](PreferenceStore& p) { return SaveLevel::SetBoolArray(p, "k", bools); },
       [=](const PreferenceStore& p) { return SaveLevel::GetBoolArray(p, "k") == bools; }},
      {"string array", [=](PreferenceStore& p) { return SaveLevel::SetStringArray(p, "k", strings); },
       [=](const PreferenceStore& p) { return SaveLevel::GetStringArray(p, "k") == strings; }},
      {"vector2 array", [=](PreferenceStore& p) { return SaveLevel::SetVector2Array(p, "k", vec2s); },
       [=](const PreferenceStore& p) { return SaveLevel::GetVector2Array(p, "k") == vec2s; }},
      {"vector3 array", [=](PreferenceStore& p) { return SaveLevel::SetVector3Array(p, "k", vec3s); },
       [=](const PreferenceStore& p) { return SaveLevel::GetVector3Array(p, "k") == vec3s; }},
      {"quaternion array", [=](PreferenceStore& p) { return SaveLevel::SetQuaternionArray(p, "k", quats); },
       [=](const PreferenceStore& p) { return SaveLevel::GetQuaternionArray(p, "k") == quats; }},
      {"color array", [=](PreferenceStore& p) { return SaveLevel::SetColorArray(p, "k", colors); },
       [=](const PreferenceStore& p) { return SaveLevel::GetColorArray(p, "k") == colors; }},
      {"vector2", [](PreferenceStore& p) { return SaveLevel::SetVector2(p, "k", {-1, 0.25f}); },
       [](const PreferenceStore& p) { return SaveLevel::GetVector2(p, "k") == Vec2(-1, 0.25f); }},
      {"vector3", [](PreferenceStore& p) { return SaveLevel::SetVector3(p, "k", {12.5f, -3, 0}); },
       [](const PreferenceStore& p) { return SaveLevel::GetVector3(p, "k", {9, 9, 9}) == Vec3(12.5f, -3, 0); }},
      {"quaternion", [](PreferenceStore& p) { return SaveLevel::SetQuaternion(p, "k", {0.5f, -0.5f, 0.5f, -0.5f}); },
       [](const PreferenceStore& p) { return SaveLevel::GetQuaternion(p, "k") == Quaternion{0.5f, -0.5f, 0.5f, -0.5f}; }},
      {"color", [](PreferenceStore& p) { return SaveLevel::SetColor(p, "k", {0, 0, 0, 1}); },
       [](const PreferenceStore& p) { return SaveLevel::GetColor(p, "k") == Color{0, 0, 0, 1}; }},
  };
}

TEST_F(SaveLevelStoreTest, EveryKindReadsBackAfterTheStoreIsClosedAndReopened) {
  for (const Kind& kind : EveryKind()) {
    SCOPED_TRACE(kind.name);
    // Drops what the previous kind left under "k". On the first pass there is no file yet, and
    // remove then just returns false.
    fs::remove(dir_ / "prefs.db");
    {
      auto store = Open();
      ASSERT_TRUE(kind.write(*store));
      EXPECT_TRUE(kind.readsBack(*store));
      // Flushed inside the block, while the store still exists; the closing brace then destroys
      // it, so the read below can come only from the file.
      ASSERT_TRUE(store->Flush()) << store->LastError();
    }
    auto reopened = Open(/*readOnly=*/true);
    // Checked before reading, so that a file that failed to open is reported as such and not as a
    // value that was lost.
    ASSERT_EQ(reopened->OpenStatus().state, SqlitePrefStore::OpenState::Opened);
    EXPECT_TRUE(kind.readsBack(*reopened));
  }
  EXPECT_EQ(log_.Count(tr::LogLevel::Error), 0);
}

TEST_F(SaveLevelStoreTest, SettersReturnFalseWhenTheStoreRefusesTheWrite) {
  { Open()->Flush(); }  // an empty store file, opened read-only below
  auto store = Open(/*readOnly=*/true);
  for (const Kind& kind : EveryKind()) {
    SCOPED_TRACE(kind.name);
    EXPECT_FALSE(kind.write(*store));
    // A refused write must not linger in memory either, or the game would see a value that is gone
    // after the next start.
    EXPECT_TRUE(store->Entries().empty());
  }
}

}  // namespace
