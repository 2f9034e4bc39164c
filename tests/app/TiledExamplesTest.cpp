// The example maps of Debian's `tiled` package, as a level designer first tries the game
// with them: every one builds in check-map and draws in render-map as Tiled's own
// tmxrasterizer draws its tile layers, whatever its grid. Used only where the package is installed (its documentation folder), read
// from a temporary copy: nothing of them is kept in the repository.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"
#include "tiled/PngImageIO.h"

namespace {

namespace fs = std::filesystem;
using tr::app::test::CliResult;
using tr::app::test::RunTilerun;

const fs::path kExamples = "/usr/share/doc/tiled/examples";

// Debian compresses the larger files of a documentation folder; Tiled reads them plain.
void CopyDecompressed(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& e : fs::recursive_directory_iterator(to)) {
    if (e.is_regular_file() && e.path().extension() == ".gz") {
      ASSERT_EQ(std::system(("gzip -dq '" + e.path().string() + "'").c_str()), 0) << e.path();
    }
  }
}

std::string Orientation(const fs::path& map) {
  std::string text = tr::test::ReadText(map);
  size_t at = text.find("orientation=\"");
  return at == std::string::npos ? "" : text.substr(at + 13, text.find('"', at + 13) - at - 13);
}

// The names of a map's object and image layers, which render-map does not draw.
std::vector<std::string> UndrawnLayers(const fs::path& map) {
  std::string text = tr::test::ReadText(map);
  std::vector<std::string> names;
  for (const char* tag : {"<objectgroup", "<imagelayer"})
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
      size_t end = text.find('>', at), name = text.find(" name=\"", at);
      if (name < end) names.push_back(text.substr(name + 7, text.find('"', name + 7) - name - 7));
    }
  return names;
}

// Pixels that differ: alpha exactly, colour by at most one step (Qt's rounding of blends).
int Differences(const tr::tiled::RgbaImage& a, const tr::tiled::RgbaImage& b) {
  int bad = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t *p = a.At(x, y), *q = b.At(x, y);
      if (p[3] == 0 && q[3] == 0) continue;
      bool same = p[3] == q[3];
      for (int c = 0; c < 3; ++c) same &= std::abs(int(p[c]) - int(q[c])) <= 1;
      bad += !same;
    }
  return bad;
}

// Pixels allowed to differ from tmxrasterizer's picture: none, but where a hexagonal map turns
// a tile by 60 or 120 degrees, a few of its border pixels depend on how Qt covers and samples
// a slanted edge (4 of the 1,125,450 of Tiled's example).
int Allowance(const std::string& orientation, const tr::tiled::RgbaImage& picture) {
  return orientation == "hexagonal" ? picture.width * picture.height / 50000 : 0;
}

TEST(TiledExamples, LoadInCheckMapAndDrawAsTmxrasterizerDraws) {
  if (!fs::is_directory(kExamples)) GTEST_SKIP() << "Debian's tiled package is not installed";
  const bool rasterizer = std::system("command -v tmxrasterizer >/dev/null 2>&1") == 0;
  tr::test::TempFolder dir("tiled-examples");
  CopyDecompressed(kExamples, dir / "examples");
  std::set<std::string> orientations;
  for (const auto& e : fs::recursive_directory_iterator(dir / "examples")) {
    if (e.path().extension() != ".tmx") continue;
    const fs::path map = e.path();
    SCOPED_TRACE(map.lexically_relative(dir.path()).string());
    const std::string orientation = Orientation(map);
    orientations.insert(orientation);
    CliResult check = RunTilerun({"--assets", tr::test::SourceAssets().string(), "check-map", map.string()});
    const fs::path ours = dir / (map.stem().string() + ".ours.png");
    CliResult render = RunTilerun({"render-map", map.string(), "--out", ours.string()});
    EXPECT_EQ(check.code, 0) << check.out << check.err;
    // The game plays its levels on square cells: any other grid is read, and said so.
    EXPECT_EQ(check.out.find("lays its levels out orthogonally") != std::string::npos, orientation != "orthogonal")
        << check.out;
    ASSERT_EQ(render.code, 0) << render.err;
    if (!rasterizer) continue;
    const fs::path theirs = dir / (map.stem().string() + ".tiled.png");
    std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing";
    for (const std::string& layer : UndrawnLayers(map)) command += " --hide-layer '" + layer + "'";
    command += " '" + map.string() + "' '" + theirs.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    tr::tiled::RgbaImage a = tr::tiled::LoadPng(ours), b = tr::tiled::LoadPng(theirs);
    ASSERT_EQ(std::make_pair(a.width, a.height), std::make_pair(b.width, b.height));
    EXPECT_LE(Differences(a, b), Allowance(orientation, a));
  }
  EXPECT_EQ(orientations, (std::set<std::string>{"orthogonal", "isometric", "staggered", "hexagonal"}));
}

}  // namespace
