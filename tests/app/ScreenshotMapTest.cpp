// A map given with --map from outside the asset folder draws its tiles from its own
// resource root: a Tiled project with the map, its .tsx and its image in sibling folders.
// Pixels of the tileset's colour show that the image was read, not only the clear colour;
// a root that leaves the tileset outside draws none of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"
#include "tiled/PngImageIO.h"

namespace {

namespace fs = std::filesystem;
using tr::app::test::CliResult;
using tr::app::test::RunTilerun;

constexpr uint8_t kTile[3] = {200, 40, 160};  // no colour of the game's own art

// 100 x 30 tiles of one 32 x 32 tile, wider and taller than any view of the level.
void WriteProject(const tr::test::TempFolder& dir) {
  dir.Write("game.tiled-project", "{\"folders\": [\".\"]}\n");
  tr::tiled::RgbaImage image(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = kTile[0], p[1] = kTile[1], p[2] = kTile[2], p[3] = 255;
    }
  fs::create_directories(dir / "images");
  tr::tiled::SavePng(image, dir / "images/solid.png");
  dir.Write("tilesets/solid.tsx",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<tileset version=\"1.8\" name=\"solid\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"1\" columns=\"1\">\n"
            " <image source=\"../images/solid.png\" width=\"32\" height=\"32\"/>\n</tileset>\n");
  std::string rows;
  for (int row = 0; row < 30; ++row) {
    for (int col = 0; col < 100; ++col) rows += col + 1 < 100 ? "1," : (row + 1 < 30 ? "1,\n" : "1\n");
  }
  dir.Write("maps/wide.tmx",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"100\" height=\"30\" "
            "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
            " <tileset firstgid=\"1\" source=\"../tilesets/solid.tsx\"/>\n"
            " <layer id=\"1\" name=\"ground\" width=\"100\" height=\"30\">\n  <data encoding=\"csv\">\n" +
                rows + "</data>\n </layer>\n</map>\n");
}

int TilePixels(const fs::path& png) {
  tr::tiled::RgbaImage shot = tr::tiled::LoadPng(png);
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const uint8_t* p = shot.At(x, y);
      n += p[0] == kTile[0] && p[1] == kTile[1] && p[2] == kTile[2];
    }
  return n;
}

TEST(ScreenshotMap, DrawsTheTilesOfAProjectMapFromItsOwnFolders) {
  tr::LogCapture log;
  tr::test::TempFolder dir("screenshot-map");
  WriteProject(dir);
  const std::string assets = tr::test::SourceAssets().string(), map = (dir / "maps/wide.tmx").string();
  const fs::path shot = dir / "shot.png";
  CliResult r = RunTilerun({"--assets", assets, "screenshot", "--map", map, "--frames", "240", "--size", "320x180",
                            "--out", shot.string(), "--json"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_FALSE(log.Contains(tr::LogLevel::Error, "refused"));
  // The layer covers the view but for the HUD drawn over it (after the level's opening
  // message has gone, 3 s in).
  EXPECT_GT(TilePixels(shot), 320 * 180 / 2);

  // With the map's own folder as the root its tileset lies outside: refused, nothing drawn.
  const fs::path outside = dir / "outside.png";
  CliResult refused = RunTilerun({"--assets", assets, "screenshot", "--map", map, "--root", (dir / "maps").string(),
                                  "--frames", "240", "--size", "320x180", "--out", outside.string()});
  ASSERT_EQ(refused.code, 0) << refused.err;
  EXPECT_EQ(TilePixels(outside), 0);
  EXPECT_TRUE(log.Contains(tr::LogLevel::Error, "\"../tilesets/solid.tsx\" points outside the resource folder"));
}

}  // namespace
