#include <gtest/gtest.h>

#include <cstdlib>

#include "TiledTestSupport.h"
#include "support/common/TempFolder.h"
#include "tiled/MapCompositor.h"
#include "tiled/PngImageIO.h"

namespace tr::tiled {
namespace {

using test::LoadFixture;
using test::MapsDir;

RgbaImage Render(const std::string& map) { return MapCompositor::Render(LoadFixture(map), LoadPng); }

// Counts pixels of `got` that differ from the reference window at (ox, oy). Alpha must be
// equal, and every pixel drawn without blending. Where translucent pixels were blended, Qt's
// SIMD arithmetic rounds some colour channels the other way: 1 off is accepted there.
int Differences(const RgbaImage& got, const RgbaImage& ref, int ox, int oy, std::string& first) {
  int bad = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const uint8_t* a = got.At(x, y);
      const uint8_t* b = ref.At(x + ox, y + oy);
      bool same = true;
      // Fully transparent pixels match whatever their colour channels hold.
      if (a[3] != 0 || b[3] != 0)
        for (int c = 0; c < 4; ++c) same &= std::abs(int(a[c]) - int(b[c])) <= (c < 3 ? 1 : 0);
      if (!same && bad++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") got " + std::to_string(a[0]) + "," +
                std::to_string(a[1]) + "," + std::to_string(a[2]) + "," + std::to_string(a[3]) + " want " +
                std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
                std::to_string(b[3]);
    }
  return bad;
}

struct RenderCase {
  const char* map;
  const char* reference;
};

class MatchesTiled : public ::testing::TestWithParam<RenderCase> {};

TEST_P(MatchesTiled, PixelForPixel) {
  RgbaImage got = Render(GetParam().map);
  RgbaImage ref = LoadPng(MapsDir() / "reference" / GetParam().reference);
  ASSERT_EQ(got.width, ref.width);
  ASSERT_EQ(got.height, ref.height);
  std::string first;
  EXPECT_EQ(Differences(got, ref, 0, 0, first), 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Tiled, MatchesTiled,
                         ::testing::Values(RenderCase{"csv.tmx", "csv.png"}, RenderCase{"base64.tmx", "csv.png"},
                                           RenderCase{"zlib.tmx", "csv.png"}, RenderCase{"gzip.tmx", "csv.png"},
                                           RenderCase{"zstd.tmx", "zstd.png"}, RenderCase{"groups.tmx", "groups.png"},
                                           RenderCase{"flips.tmx", "flips.png"},
                                           RenderCase{"external.tmx", "external.png"}),
                         [](const auto& info) {
                           std::string n = info.param.map;
                           return n.substr(0, n.find('.'));
                         });

// Tiled pads infinite maps out to its 16-cell storage chunks; the loader crops to the
// chunks actually present. The picture must match Tiled's inside that window and
// Tiled's padding must be empty.
TEST(MapCompositor, InfiniteMapIsTiledsPictureCroppedToItsChunks) {
  RgbaImage got = Render("infinite.tmx");
  EXPECT_EQ(got.width, 12 * 16);
  EXPECT_EQ(got.height, 8 * 16);
  RgbaImage ref = LoadPng(MapsDir() / "reference/infinite.png");
  int ox = (16 - 4) * 16, oy = (16 - 4) * 16;  // Tiled's picture starts at cell -16
  std::string first;
  EXPECT_EQ(Differences(got, ref, ox, oy, first), 0) << first;
  int outside = 0;
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x)
      if ((x < ox || y < oy || x >= ox + got.width || y >= oy + got.height) && ref.At(x, y)[3] != 0) ++outside;
  EXPECT_EQ(outside, 0);
}

// Tilesets from a sibling folder (one without columns or image sizes), an image collection
// whose tiles have their own sizes and flips, and object templates; object layers are not
// drawn, so the reference hides them.
TEST(MapCompositor, AProjectMapWithAnImageCollectionIsTiledsPicture) {
  RgbaImage got = MapCompositor::Render(LoadFixture("project/maps/level.tmx", "project"), LoadPng);
  RgbaImage ref = LoadPng(MapsDir() / "reference/project_level.png");
  ASSERT_EQ(got.width, ref.width);
  ASSERT_EQ(got.height, ref.height);
  std::string first;
  EXPECT_EQ(Differences(got, ref, 0, 0, first), 0) << first;
}

// The other grids, each picture worked out by hand from the grid's rules: where each tile's
// top-left corner lies and the order the tiles are drawn in (a later one covers an earlier).
enum class Look { Upright, Swapped, HalfTurn };
struct Placed {
  int tile;  // index in tiles.png
  int x, y;
  Look look = Look::Upright;
};
struct GridPicture {
  const char* map;
  int width, height;
  std::vector<Placed> tiles;
};

RgbaImage Expected(const GridPicture& c) {
  RgbaImage sheet = LoadPng(MapsDir() / "tiles.png"), picture(c.width, c.height);
  for (const Placed& p : c.tiles)
    for (int v = 0; v < 16; ++v)
      for (int u = 0; u < 16; ++u) {
        int x = p.x + u, y = p.y + v;
        if (x < 0 || y < 0 || x >= c.width || y >= c.height) continue;
        int su = p.look == Look::Swapped ? v : p.look == Look::HalfTurn ? 15 - u : u;
        int sv = p.look == Look::Swapped ? u : p.look == Look::HalfTurn ? 15 - v : v;
        const uint8_t* s = sheet.At(1 + (p.tile % 4) * 18 + su, 1 + (p.tile / 4) * 18 + sv);
        std::copy(s, s + 4, picture.At(x, y));
      }
  return picture;
}

class OtherGrids : public ::testing::TestWithParam<GridPicture> {};

TEST_P(OtherGrids, PlaceAndOrderTilesByTheirGrid) {
  RgbaImage got = Render(GetParam().map), want = Expected(GetParam());
  ASSERT_EQ(std::make_pair(got.width, got.height), std::make_pair(want.width, want.height));
  std::string first;
  EXPECT_EQ(Differences(got, want, 0, 0, first), 0) << first;
}

INSTANTIATE_TEST_SUITE_P(
    Tiled, OtherGrids,
    ::testing::Values(
        // 3 x 2 diamonds of 16 x 8: 40 x 20 pixels. Cell (x, y) stands on the diamond's left
        // corner, ((x - y) * 8 + 8, (x + y) * 4 + 8); the diagonals go down the screen in turn,
        // whatever the render order says; the 120-degree bit turns nothing here.
        GridPicture{"grid_isometric.tmx", 40, 20, {{0, 8, -8}, {4, 0, -4}, {2, 24, 0}, {6, 16, 4}}},
        // 3 x 3 cells of 16 x 8, the even rows half a cell right: 56 x 16. Rows go down in
        // turn; a swapped tile is mirrored about its diagonal, as on square cells.
        GridPicture{"grid_staggered.tmx",
                    56,
                    16,
                    {{0, 8, -8}, {1, 40, -8}, {2, 0, -4}, {3, 32, -4}, {4, 24, 0, Look::Swapped}}},
        // 3 x 2 hexagons of 16 x 16 with an 8-pixel flat side, columns 12 apart, the odd ones
        // half a row lower: 40 x 40. Each row's raised columns first, then its lowered ones;
        // 60 + 120 degrees is a half turn, and flipped both ways too it is upright again.
        GridPicture{"grid_hexagonal.tmx",
                    40,
                    40,
                    {{0, 0, 0}, {2, 24, 0}, {1, 12, 8, Look::HalfTurn}, {3, 0, 16}, {5, 24, 16}}}),
    [](const auto& info) {
      std::string n = info.param.map;
      return n.substr(5, n.find('.') - 5);
    });

// A hexagonal map turns a tile about its middle, clockwise, after flipping it: each canvas
// pixel shows the tile's pixel under the point its centre comes from (worked out by hand
// away from the edges, where no rounding is close).
TEST(MapCompositor, TurnsHexagonsClockwiseAfterTheirFlips) {
  RgbaImage got = Render("grid_turns.tmx"), sheet = LoadPng(MapsDir() / "tiles.png");
  ASSERT_EQ(std::make_pair(got.width, got.height), std::make_pair(40, 24));
  struct Sample {
    int x, y;    // in the picture
    int sx, sy;  // in tile 1
  };
  const Sample samples[] = {
      {11, 8, 10, 5},   {8, 4, 5, 5},    {5, 11, 9, 11},   // 60 degrees, at (0, 0)
      {23, 16, 6, 4},   {20, 12, 4, 9},  {17, 19, 12, 8},  // 120, at (12, 8): an odd column is lower
      {35, 8, 5, 5},    {32, 4, 10, 5},  {29, 11, 6, 11},  // flipped across, then 60, at (24, 0)
  };
  for (const Sample& p : samples) {
    const uint8_t *a = got.At(p.x, p.y), *b = sheet.At(1 + p.sx, 1 + p.sy);
    EXPECT_TRUE(std::equal(a, a + 4, b)) << "(" << p.x << ", " << p.y << ")";
  }
}

TEST(MapCompositor, ReportsATilesetImageThatCannotBeRead) {
  TmxDocument map = LoadFixture("csv.tmx");
  EXPECT_THROW(MapCompositor::Render(map, [](const std::filesystem::path&) -> RgbaImage {
                 throw std::runtime_error("cannot read image");
               }),
               std::runtime_error);
  EXPECT_THROW(MapCompositor::Render(map, [](const std::filesystem::path&) { return RgbaImage(8, 8); }),
               std::runtime_error);
}

TEST(PngImageIO, WritesWhatItReads) {
  RgbaImage img(3, 2);
  for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<uint8_t>(i * 10);
  tr::test::TempFolder dir("png");
  SavePng(img, dir / "image.png");
  RgbaImage back = LoadPng(dir / "image.png");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.pixels, img.pixels);
  EXPECT_THROW(LoadPng(MapsDir() / "csv.tmx"), std::runtime_error);
  EXPECT_THROW(SavePng(img, "/nonexistent-dir/x.png"), std::runtime_error);
}

}  // namespace
}  // namespace tr::tiled
