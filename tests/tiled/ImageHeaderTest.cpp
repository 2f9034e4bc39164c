#include <gtest/gtest.h>

#include "TiledTestSupport.h"
#include "support/common/TempFolder.h"
#include "tiled/ImageHeader.h"

namespace tr::tiled {
namespace {

// The size of each format from the first bytes of a file, as older maps need it.
TEST(ImageHeader, ReadsTheSizeOfEachFormat) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  using namespace std::string_literals;
  const std::vector<Case> cases = {
      {"a.gif", "GIF89a\x2c\x01\x0a\x00\x00\x00\x00"s, std::make_pair(300, 10)},
      {"b.bmp", "BM"s + std::string(16, '\0') + "\x05\x00\x00\x00\xfd\xff\xff\xff"s + std::string(4, '\0'),
       std::make_pair(5, 3)},  // a negative height: rows stored top down
      {"c.jpg",
       "\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x00\x30\x01\x40\x03"s + std::string(8, '\0'),
       std::make_pair(320, 48)},
      {"d.txt", "not an image at all, just words"s, std::nullopt},
      {"e.png", "\x89PNG\r\n\x1a\n"s, std::nullopt},  // cut short
  };
  tr::test::TempFolder dir("image-header");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(c.name, c.bytes);
    std::optional<ImageSize> got = ReadImageSize(dir / c.name);
    ASSERT_EQ(got.has_value(), c.size.has_value());
    if (got) { EXPECT_EQ(std::make_pair(got->width, got->height), *c.size); }
  }
  std::optional<ImageSize> png = ReadImageSize(test::MapsDir() / "tiles.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 72);
  EXPECT_EQ(png->height, 72);
  EXPECT_FALSE(ReadImageSize(dir / "missing.png"));
}

}  // namespace
}  // namespace tr::tiled
