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
// 8-bit SIMD arithmetic rounds some colour channels the other way: 1 off is accepted there.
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
