// The map-kinds table: a kind added to it is placed with no code change, and a table that
// cannot be used fails the level start naming the file and the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/core/Json.h"
#include "game/level/MapCheck.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"
#include "support/game/MapText.h"

namespace tr::game::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tr::test::ReadText;
using tr::test::SourceAssets;
using tr::test::TempFolder;

// The shipped asset folder copied as links into a fresh folder, so that a test can
// replace or add single files (the table, a template) and leave the rest as shipped.
class AssetFolder {
 public:
  AssetFolder() : folder_("map_kinds_assets") {
    const fs::path shipped = SourceAssets();
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(shipped)) {
      fs::path to = folder_ / e.path().lexically_relative(shipped).string();
      if (e.is_directory())
        fs::create_directories(to);
      else
        fs::create_symlink(e.path(), to);
    }
  }
  const fs::path& Path() const { return folder_.path(); }
  std::string Read(const std::string& relative) const { return ReadText(folder_ / relative); }
  void Write(const std::string& relative, const std::string& text) const {
    fs::remove(folder_ / relative);  // a link to the shipped file: never write through it
    folder_.Write(relative, text);
  }
  void Remove(const std::string& relative) const { fs::remove(folder_ / relative); }

 private:
  TempFolder folder_;
};

// The shipped table with one more entry at the head of a list ("groups" or "enemies").
std::string WithEntry(std::string table, const std::string& list, const std::string& entry) {
  size_t at = table.find("\"" + list + "\": [");
  EXPECT_NE(at, std::string::npos);
  at = table.find('[', at) + 1;
  table.insert(at, "\n    " + entry + ",");
  return table;
}

class MapKindsTable : public ::testing::Test {
 protected:
  // check-map on a map of its own folder (with the tileset) against the asset folder.
  json Check(const std::string& mapText, int* status = nullptr) {
    fs::copy_file(SourceAssets() / "Resources/Maps/Tileset_1.png", map_ / "Tileset_1.png",
                  fs::copy_options::overwrite_existing);
    map_.Write("mine.tmx", mapText);
    MapCheckRequest r;
    r.mapFile = map_ / "mine.tmx";
    r.assetFolder = assets_.Path();
    r.json = true;
    std::ostringstream out, err;
    int s = CheckMap(r, out, err);
    if (status) *status = s;
    EXPECT_TRUE(err.str().empty()) << err.str();
    return json::parse(out.str());
  }
  std::string Table() const { return assets_.Read(MapKinds()); }
  static std::string MapKinds() { return "config/map-kinds.json"; }

  AssetFolder assets_;
  TempFolder map_{"map_kinds_map"};
};

TEST_F(MapKindsTable, AKindAddedToTheTableIsPlacedWithoutCode) {
  // One template file and one line per list: an enemy kind and a group of the same template.
  assets_.Write("templates/Mole.json", R"({"name": "Mole", "layer": "Enemies", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})");
  std::string table = WithEntry(Table(), "enemies", R"({"value": "mole", "template": "Mole"})");
  assets_.Write(MapKinds(), WithEntry(table, "groups", R"({"group": "mole_hills", "template": "Mole"})"));
  int status = -1;
  json j = Check(MapText(Group("mole_hills", Obj(32, 64)) + Group("enemies", Obj(320, 64, {{"a", "mole"}, {"b", "snail"}}))),
                 &status);
  EXPECT_EQ(status, 0) << j.dump(1);
  std::vector<std::pair<std::string, json>> placed;
  for (const json& o : j["objects"]) placed.emplace_back(o["template"], o["position"]);
  EXPECT_EQ(placed, (std::vector<std::pair<std::string, json>>{
                        {"Mole", json::array({1, -2, 0})}, {"Mole", json::array({10, -2, 0})}, {"snailPre", json::array({10, -2, 0})}}));
  EXPECT_TRUE(j["problems"].empty()) << j["problems"].dump(1);
}

struct BadTable {
  const char* what;
  std::function<void(const AssetFolder&, const std::string& shipped)> make;
  const char* entry;   // how the error names the entry ("" for the whole file)
  const char* reason;  // part of the reason
  const char* lineOf;  // the error's line is the first one of the table holding this (null: none)
};

int LineOf(const std::string& text, const char* marker) {
  if (!marker) return 0;
  size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << marker;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

class BrokenTable : public MapKindsTable, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BrokenTable, FailsTheLevelStartNamingFileAndEntry) {
  const BadTable& c = GetParam();
  c.make(assets_, Table());
  int status = -1;
  json j = Check(MapText(Group("coins", Obj(64, 96)) + Group("enemies", Obj(64, 0, {{"a", "snail"}}))), &status);
  EXPECT_EQ(status, 1) << c.what;
  EXPECT_FALSE(j["ok"].get<bool>()) << c.what;
  EXPECT_TRUE(j["objects"].empty()) << c.what << ": nothing is placed";
  EXPECT_EQ(j["tile_layers"].size(), 1u) << c.what << ": the tiles are still built";
  ASSERT_EQ(j["problems"].size(), 1u) << c.what << ": " << j["problems"].dump(1);
  const json& p = j["problems"][0];
  std::string file = (assets_.Path() / MapKinds()).generic_string();
  EXPECT_EQ(p["file"], file) << c.what << ": the table's file, not the map";
  const std::string written = fs::exists(assets_.Path() / MapKinds()) ? Table() : std::string();
  EXPECT_EQ(p["line"], LineOf(written, c.lineOf)) << c.what << ": the entry's line";
  EXPECT_EQ(p["element"], c.entry) << c.what;
  EXPECT_NE(p["reason"].get<std::string>().find(c.reason), std::string::npos) << c.what << ": " << p["reason"];
  EXPECT_TRUE(p["stops"].get<bool>());
  bool logged = false;
  for (const json& l : j["log"]) logged = logged || (l["level"] == "error" && l["text"].get<std::string>().find(file) == 0);
  EXPECT_TRUE(logged) << c.what << ": " << j["log"].dump(1);
}

// A template the table accepts whose copy cannot be made (a component no one registered), or
// is made but logs an error while it is (a component finding its template incomplete): the
// level lacks working objects, so the start has failed, and check-map says so at the object.
TEST_F(MapKindsTable, ATemplateWhoseCopyFailsFailsTheLevelStart) {
  struct Case {
    const char* what;
    const char* templ;
    size_t placed;       // the coin, and the mole when it could be made
    const char* reason;  // the first problem's reason starts with it
    const char* cause;   // and holds this
  };
  const Case cases[] = {
      {"cannot be copied", R"({"name": "Mole", "components": [{"type": "NoSuchComponent"}]})", 1, "no Mole placed: ",
       "NoSuchComponent"},
      {"logs an error when made", R"({"name": "Mole", "components": [{"type": "StandBlock", "frame": []}]})", 2,
       "the Mole copy is broken: ", "`frame` needs the intact look and two cracks"},
      // A picture no atlas has: the copy plays but draws nothing there.
      {"draws a frame its atlas lacks",
       R"({"name": "Mole", "children": [{"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "items:nope"}]}]})",
       2, "the Mole copy draws sprite \"items:nope\", which no atlas has", "SpriteRenderer.sprite of \"Mole/Art\""},
      {"animates with a frame of a missing atlas",
       R"({"name": "Mole", "components": [{"type": "SpriteRenderer", "sprite": "items:coin_0"},
           {"type": "Animator", "clipWhen": [""], "clipFrames": ["items:coin_0, nope:coin_1"]}]})",
       2, "the Mole copy draws sprite \"nope:coin_1\", which no atlas has", "Animator.clipFrames of \"Mole\""},
      {"names a missing sprite in a field of its own",
       R"({"name": "Mole", "components": [{"type": "SpriteRenderer", "sprite": "items:coin_0"},
           {"type": "StandBlock", "frame": ["items:coin_0", "items:crack_9", "items:coin_1"]}]})",
       2, "the Mole copy draws sprite \"items:crack_9\", which no atlas has", "StandBlock.frame of \"Mole\""},
  };
  assets_.Write(MapKinds(), WithEntry(Table(), "enemies", R"({"value": "mole", "template": "Mole"})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    assets_.Write("templates/Mole.json", c.templ);
    int status = -1;
    json j = Check(MapText(Group("coins", Obj(32, 64)) + Group("enemies", Obj(320, 64, {{"a", "mole"}}))), &status);
    EXPECT_EQ(status, 1) << j.dump(1);
    EXPECT_FALSE(j["ok"].get<bool>());
    EXPECT_EQ(j["objects"].size(), c.placed);
    ASSERT_FALSE(j["problems"].empty());
    for (const json& p : j["problems"]) {
      EXPECT_EQ(p["file"], "mine.tmx");
      EXPECT_EQ(p["element"], "<property name=\"a\"> in group \"enemies\"");
      EXPECT_GT(p["line"].get<int>(), 0);
      EXPECT_EQ(p["reason"].get<std::string>().rfind(c.reason, 0), 0u) << p["reason"];
      EXPECT_FALSE(p["stops"].get<bool>()) << "the pass goes on";
      EXPECT_TRUE(p["fails"].get<bool>());
    }
    bool cause = false;
    for (const json& p : j["problems"]) cause = cause || p["reason"].get<std::string>().find(c.cause) != std::string::npos;
    EXPECT_TRUE(cause) << j["problems"].dump(1);
  }
}

// Texts of other fields are taken for pictures only when they point into an atlas that
// exists: a clock's "12:30" or a sound's "sfx:jump" leave the level clean.
TEST_F(MapKindsTable, TextsThatOnlyLookLikeSpriteNamesAreLeftAlone) {
  assets_.Write(MapKinds(), WithEntry(Table(), "enemies", R"({"value": "mole", "template": "Mole"})"));
  assets_.Write("templates/Mole.json", R"({"name": "Mole", "components": [{"type": "SpriteRenderer", "sprite": "items:coin_0"},
      {"type": "AudioSource", "clip": "sfx:jump"}], "children": [{"name": "Clock", "components": [{"type": "Text", "text": "12:30"}]}]})");
  int status = -1;
  json j = Check(MapText(Group("coins", Obj(32, 64)) + Group("enemies", Obj(320, 64, {{"a", "mole"}}))), &status);
  EXPECT_EQ(status, 0) << j["problems"].dump(1);
  EXPECT_TRUE(j["problems"].empty()) << j["problems"].dump(1);
  EXPECT_EQ(j["objects"].size(), 2u);
}

void Put(const AssetFolder& a, const std::string& table) { a.Write("config/map-kinds.json", table); }

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTable,
    ::testing::Values(
        BadTable{"missing", [](const AssetFolder& a, const std::string&) { a.Remove("config/map-kinds.json"); }, "",
                 "cannot be read", nullptr},
        BadTable{"not JSON", [](const AssetFolder& a, const std::string&) { Put(a, "{\"groups\": ["); }, "", "not valid JSON", "{"},
        BadTable{"unknown template",
                 [](const AssetFolder& a, const std::string& t) { Put(a, WithEntry(t, "enemies", R"({"value": "mole", "template": "Mole"})")); },
                 "enemies[0] \"mole\"", "unknown template \"Mole\"", "\"mole\""},
        BadTable{"unknown slot",
                 [](const AssetFolder& a, const std::string& t) { Put(a, WithEntry(t, "groups", R"({"group": "moles", "slot": "molePre"})")); },
                 "groups[0] \"moles\"", "unknown slot \"molePre\"", "\"moles\""},
        BadTable{"a slot that holds no template",
                 [](const AssetFolder& a, const std::string& t) { Put(a, WithEntry(t, "groups", R"({"group": "moles", "slot": "mapName"})")); },
                 "groups[0] \"moles\"", "unknown slot \"mapName\"", "\"moles\""},
        BadTable{"misspelt key",
                 [](const AssetFolder& a, const std::string& t) { Put(a, WithEntry(t, "enemies", R"({"value": "mole", "tempalte": "Snail"})")); },
                 "enemies[0] \"mole\"", "unknown key \"tempalte\"", "\"mole\""},
        BadTable{"listed twice",
                 [](const AssetFolder& a, const std::string& t) { Put(a, WithEntry(t, "enemies", R"({"value": "snail", "slot": "crabPre"})")); },
                 "enemies[2] \"snail\"", "listed twice", "\"snailPre\""},
        BadTable{"unknown handler",
                 [](const AssetFolder& a, const std::string& t) {
                   Put(a, WithEntry(t, "groups", R"({"group": "moles", "as": "bouncers", "slot": "coinPre"})"));
                 },
                 "groups[0] \"moles\"", "unknown \"as\": \"bouncers\"", "\"moles\""},
        BadTable{"no choice for the other levels",
                 [](const AssetFolder& a, const std::string& t) {
                   Put(a, WithEntry(t, "enemies", R"({"value": "mole", "byLevel": [{"from": 1, "to": 9, "slot": "snailPre"}]})"));
                 },
                 "enemies[0] \"mole\": byLevel[0]", "the last choice", "\"mole\""}),
    [](const ::testing::TestParamInfo<BadTable>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace tr::game::testing
