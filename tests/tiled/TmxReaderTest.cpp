#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TiledTestSupport.h"
#include "support/common/TempFolder.h"
#include "tiled/TmxError.h"

namespace tr::tiled {
namespace {

using test::LoadFixture;
using test::MapsDir;

// Six columns by four rows, stored row by row: index 7 is 1 * 6 + 1, so gid 1 lies at cell (1, 1).
// Zeros are empty cells.
const std::vector<uint32_t> kGround = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 0, 9, 10, 11, 12, 13, 14};

// The parameter is both the encoding and the base name of its fixture, so a new encoding needs a
// map with the same two layers as the others.
class EveryEncoding : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryEncoding, DecodesTheSameCells) {
  TmxDocument map = LoadFixture(std::string(GetParam()) + ".tmx");
  ASSERT_EQ(map.layers.size(), 2u);
  const TmxLayer& ground = map.layers[0];
  EXPECT_EQ(ground.kind, LayerKind::Tile);
  EXPECT_EQ(ground.width, 6);
  EXPECT_EQ(ground.height, 4);
  // The whole vector is compared, so a wrong byte order or a shifted row fails here even when the
  // cell count is right.
  EXPECT_EQ(ground.gids, kGround);
  EXPECT_FLOAT_EQ(map.layers[1].opacity, 0.5f);
  EXPECT_EQ(map.layers[1].GidAt(2, 0), 16u);
}
INSTANTIATE_TEST_SUITE_P(Tiled, EveryEncoding, ::testing::Values("csv", "base64", "zlib", "gzip", "zstd"));

TEST(TmxReader, ReadsMapAndEmbeddedTileset) {
  TmxDocument map = LoadFixture("csv.tmx");
  EXPECT_EQ(map.orientation, "orthogonal");
  EXPECT_EQ(map.tileWidth, 16);
  ASSERT_EQ(map.tilesets.size(), 1u);
  const TmxTileset& ts = map.tilesets[0];
  EXPECT_EQ(ts.firstGid, 1u);
  EXPECT_EQ(ts.margin, 1);
  EXPECT_EQ(ts.spacing, 2);
  EXPECT_EQ(ts.columns, 4);
  EXPECT_EQ(ts.tileCount, 16);
  EXPECT_EQ(ts.image.source, "tiles.png");
  // The reader stores the canonical path, so the expected path is made canonical too; otherwise a
  // link in the checkout path would make them differ.
  EXPECT_EQ(ts.image.path, std::filesystem::canonical(MapsDir() / "tiles.png"));
  // Local id 5 in a sheet of 4 columns is column 1, row 1. A step is 16 px of tile plus 2 px of
  // spacing, and the margin adds 1, giving 19 on both axes.
  EXPECT_EQ(ts.SourceX(5), 1 + 1 * 18);
  EXPECT_EQ(ts.SourceY(5), 1 + 1 * 18);
  // Flip bits must be masked off before the range check, or a flipped tile would lie beyond every
  // tileset. Gid 16 is the last of this tileset (1 to 16), 17 is one past it, and 0 means an empty
  // cell.
  EXPECT_EQ(map.TilesetForGid(16 | kFlipHorizontal), &ts);
  EXPECT_EQ(map.TilesetForGid(17), nullptr);
  EXPECT_EQ(map.TilesetForGid(0), nullptr);
}

TEST(TmxReader, ReadsExternalTilesetRelativeToItsOwnFolder) {
  TmxDocument map = LoadFixture("external.tmx");
  ASSERT_EQ(map.tilesets.size(), 2u);
  const TmxTileset& ext = map.tilesets[0];
  EXPECT_EQ(ext.source, "sub/tiles.tsx");
  // The tileset lies in sub/, yet its image is the tiles.png beside the map, so its reference
  // cannot have been resolved as if the tileset were the resource root.
  EXPECT_EQ(ext.image.path, std::filesystem::canonical(MapsDir() / "tiles.png"));
  ASSERT_NE(ext.FindTile(3), nullptr);
  EXPECT_EQ(ext.FindTile(3)->type, "Solid");
  EXPECT_EQ(ext.FindTile(3)->properties.at(0).type, "bool");
  const TmxTileset& keyed = map.tilesets[1];
  EXPECT_EQ(keyed.firstGid, 17u);
  EXPECT_EQ(keyed.tileOffsetX, 4);
  EXPECT_EQ(keyed.tileOffsetY, -3);
  ASSERT_TRUE(keyed.image.trans.has_value());
  // The transparent colour is stored with full alpha, so a comparison with an image pixel has to
  // take the fourth channel into account.
  EXPECT_EQ(*keyed.image.trans, (Rgba8{255, 0, 255, 255}));
  // The second tileset starts at 17, so gid 18 is its local id 1.
  EXPECT_EQ(map.TilesetForGid(18), &keyed);
}

TEST(TmxReader, KeepsFlipBitsOfEveryCombination) {
  TmxDocument map = LoadFixture("flips.tmx");
  const TmxLayer& l = map.layers.at(0);
  // Cell f of the first row holds tile 1 with the flips given by the bits of f: 4 is horizontal, 2
  // vertical, 1 diagonal. For f = 5 the horizontal and diagonal bits are set and the vertical one
  // is clear.
  for (int f = 0; f < 8; ++f) {
    uint32_t g = l.GidAt(f, 0);
    EXPECT_EQ(g & kGidMask, 1u);
    EXPECT_EQ(bool(g & kFlipHorizontal), bool(f & 4)) << f;
    EXPECT_EQ(bool(g & kFlipVertical), bool(f & 2)) << f;
    EXPECT_EQ(bool(g & kFlipDiagonal), bool(f & 1)) << f;
  }
}

TEST(TmxReader, InfiniteMapCoversTheBoundingBoxOfItsChunks) {
  TmxDocument map = LoadFixture("infinite.tmx");
  EXPECT_TRUE(map.infinite);
  const TmxLayer& csv = map.layers.at(0);
  // The box runs from cell -4 to -4 + 12 - 1 = 7 across and from -4 to 3 down. GidAt takes map
  // cells, not offsets into the layer, so negative coordinates are valid here.
  EXPECT_EQ(csv.originX, -4);
  EXPECT_EQ(csv.originY, -4);
  EXPECT_EQ(csv.width, 12);
  EXPECT_EQ(csv.height, 8);
  EXPECT_EQ(csv.GidAt(-4, -4), 0u);  // i = 0 is empty in the first chunk
  EXPECT_EQ(csv.GidAt(-3, -4), 2u);
  EXPECT_EQ(csv.GidAt(0, 0), 0u);    // between the chunks
  EXPECT_EQ(csv.GidAt(5, 0), 6u);    // second chunk, i = 1: (1 * 5) % 16 + 1
  // Each layer gets a box from its own chunks: this one starts at x = 0 although the first layer
  // starts at -4.
  const TmxLayer& z = map.layers.at(1);
  EXPECT_EQ(z.originX, 0);
  EXPECT_EQ(z.originY, -4);
  EXPECT_EQ(z.GidAt(1, -4), 6u);
}

TEST(TmxReader, GroupsObjectsAndProperties) {
  TmxDocument map = LoadFixture("groups.tmx");
  ASSERT_EQ(map.layers.size(), 3u);
  const TmxLayer& front = map.layers[1];
  EXPECT_EQ(front.kind, LayerKind::Group);
  EXPECT_EQ(front.layers.size(), 2u);
  // Groups themselves do not appear in the flat list: three top layers, one of them a group of
  // two, give 1 + 2 + 1 = 4 entries.
  std::vector<FlatLayer> flat = FlattenLayers(map);
  ASSERT_EQ(flat.size(), 4u);
  EXPECT_EQ(flat[1].layer->name, "Inner");
  EXPECT_FLOAT_EQ(flat[1].offsetX, 8);
  EXPECT_FLOAT_EQ(flat[1].offsetY, 2);
  // Opacity multiplies down the tree, 0.75 * 0.8 = 0.6, so a layer is never more opaque than the
  // group around it.
  EXPECT_FLOAT_EQ(flat[1].opacity, 0.75f * 0.8f);
  EXPECT_TRUE(flat[1].visible);
  EXPECT_EQ(flat[2].layer->name, "NotDrawn");
  // Hidden layers stay in the list with visible cleared, so whoever draws from it has to test the
  // flag.
  EXPECT_FALSE(flat[2].visible);
  EXPECT_FALSE(flat[3].visible);
  // The flat entries point at the layers inside the map and are not copies, so the map must
  // outlive the list. The lookup by name also reaches into groups.
  EXPECT_EQ(map.FindLayer("NotDrawn"), flat[2].layer);

  TmxDocument objects = LoadFixture("colliders.tmx");
  const TmxLayer* physics = objects.FindLayer("physics");
  ASSERT_NE(physics, nullptr);
  // Objects keep their file order, and the indices below depend on it: inserting an object into
  // the fixture moves all those after it.
  ASSERT_EQ(physics->objects.size(), 11u);
  const TmxObject& ramp = physics->objects[2];
  EXPECT_EQ(ramp.shape, ObjectShape::Polygon);
  EXPECT_EQ(ramp.type, "Slope");
  EXPECT_EQ(ramp.points.size(), 4u);
  EXPECT_EQ(ramp.line, 16);
  EXPECT_EQ(physics->objects[3].shape, ObjectShape::Polyline);
  EXPECT_EQ(physics->objects[4].shape, ObjectShape::Point);
  EXPECT_EQ(physics->objects[5].shape, ObjectShape::Tile);
  EXPECT_EQ(physics->objects[5].gid, 2u);
  EXPECT_FLOAT_EQ(physics->objects[6].rotation, 90);
  const TmxObject& sign = physics->objects[8];
  EXPECT_EQ(sign.type, "Decor");  // Tiled 1.9 writes `class`
  ASSERT_NE(FindProperty(sign.properties, "count"), nullptr);
  EXPECT_EQ(FindProperty(sign.properties, "count")->type, "int");
  // Values stay text whatever their declared type; turning them into numbers or flags is left to
  // the caller.
  EXPECT_EQ(FindProperty(sign.properties, "text")->value, "Hello");
  EXPECT_EQ(physics->objects[10].shape, ObjectShape::Text);
  // FindTile takes an id local to the tileset, not a gid. The shapes drawn on a tile are kept with
  // the tile, apart from the objects of the map's layers.
  EXPECT_EQ(objects.tilesets[0].FindTile(4)->collision.size(), 1u);
}

// A map as Tiled saves it inside a project: tilesets from a sibling folder (one written by
// an older Tiled, with no columns or tile count and no image size: the image file's header
// says it), an image collection, object templates, editor settings and map properties.
TEST(TmxReader, ReadsAProjectMapAsTiledSavesIt) {
  // The wider root is needed because the map refers to ../tilesets: with the map's own folder as
  // the root, that reference would climb out and be refused.
  TmxDocument map = LoadFixture("project/maps/level.tmx", "project");
  EXPECT_EQ(FindProperty(map.properties, "author")->value, "someone");
  ASSERT_EQ(map.tilesets.size(), 2u);
  const TmxTileset& ground = map.tilesets[0];
  EXPECT_EQ(ground.source, "../tilesets/ground.tsx");
  EXPECT_EQ(ground.image.width, 72);
  EXPECT_EQ(ground.image.height, 72);
  EXPECT_EQ(ground.columns, 4);
  EXPECT_EQ(ground.tileCount, 16);
  EXPECT_EQ(ground.image.path, std::filesystem::canonical(MapsDir() / "project/images/tiles.png"));

  const TmxTileset& pics = map.tilesets[1];
  EXPECT_TRUE(pics.IsCollection());
  // The count for a collection is the highest id plus one, 2 + 1 = 3, and not its two images.
  // Counting images would put id 2 outside the tileset.
  EXPECT_EQ(pics.tileCount, 3) << "the ids run to 2, with a gap at 1";
  TileImage tall = pics.ImageOf(0), gap = pics.ImageOf(1), wide = pics.ImageOf(2);
  ASSERT_NE(tall.image, nullptr);
  EXPECT_EQ(tall.image->source, "../images/tall.png");
  EXPECT_EQ(std::make_pair(tall.width, tall.height), std::make_pair(16, 40));
  // An id in a gap gives a null image and no exception, so callers must test the pointer before
  // using it.
  EXPECT_EQ(gap.image, nullptr);
  EXPECT_EQ(std::make_pair(wide.width, wide.height), std::make_pair(40, 16));
  EXPECT_EQ(map.TilesetForGid(19), &pics);

  // Both objects start from the template; the second renames itself and overrides a property.
  const std::vector<TmxObject>& stuff = map.FindLayer("Stuff")->objects;
  ASSERT_EQ(stuff.size(), 2u);
  for (const TmxObject& o : stuff) {
    EXPECT_EQ(o.shape, ObjectShape::Tile);
    EXPECT_EQ(o.gid, 6u);  // the template's gid 6 of its own ground numbering, firstgid 1 here too
    EXPECT_EQ(o.type, "Crate");
    EXPECT_FLOAT_EQ(o.width, 32);
    EXPECT_EQ(FindProperty(o.properties, "colour")->value, "red");
  }
  EXPECT_EQ(stuff[0].name, "thing");
  EXPECT_EQ(stuff[1].name, "light");
  EXPECT_FLOAT_EQ(stuff[1].x, 64);
  EXPECT_EQ(stuff[0].line, 30);
  EXPECT_EQ(FindProperty(stuff[0].properties, "heavy")->value, "true");
  EXPECT_EQ(FindProperty(stuff[1].properties, "heavy")->value, "false");
  // Properties merge by name: "heavy" is replaced and "colour" is inherited, which leaves two
  // entries. Appending the override would leave three.
  EXPECT_EQ(stuff[1].properties.size(), 2u);
}

// A fault inside an external tileset or a template names that file (by the path from the
// map) and its own line; a template's tile must come from a tileset the map uses.
TEST(TmxReader, FaultsInReferencedFilesNameThoseFiles) {
  tr::test::TempFolder dir("tsx-fault");
  // The tilesets below give no image size, so the reader needs a real image file whose header
  // supplies it.
  std::filesystem::copy_file(MapsDir() / "tiles.png", dir / "tiles.png");
  dir.Write("sets/broken.tsx",
            "<?xml version=\"1.0\"?>\n<tileset name=\"b\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"2\" "
            "columns=\"1\">\n <image source=\"../tiles.png\"/>\n <tile id=\"7\"/>\n</tileset>\n");
  dir.Write("sets/ok.tsx",
            "<tileset name=\"k\" tilewidth=\"16\" tileheight=\"16\"><image source=\"../tiles.png\"/></tileset>\n");
  dir.Write("t/crate.tx", "<template>\n<tileset firstgid=\"1\" source=\"../sets/ok.tsx\"/>\n<object gid=\"2\"/>\n</template>\n");
  dir.Write("t/bad.tx", "<template>\n\n<object x=\"a\"/>\n</template>\n");
  // The gid lies below the template's own firstgid, 3 against 9, so a plain subtraction would give
  // -6, or a huge number if unsigned.
  dir.Write("t/below.tx", "<template>\n<tileset firstgid=\"9\" source=\"../sets/ok.tsx\"/>\n<object gid=\"3\"/>\n</template>\n");
  const std::string head =
      "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">\n";
  struct Case {
    std::string body;
    std::string file;
    int line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"<tileset firstgid=\"1\" source=\"sets/broken.tsx\"/>", "sets/broken.tsx", 4, "tile id 7 is outside"},
      {"<objectgroup name=\"o\"><object template=\"t/bad.tx\" x=\"0\" y=\"0\"/></objectgroup>", "t/bad.tx", 3,
       "\"x\" is not a number"},
      {"<objectgroup name=\"o\">\n<object template=\"t/crate.tx\" x=\"0\" y=\"0\"/></objectgroup>", "map.tmx", 3,
       "a tileset the map does not use"},
      {"<tileset firstgid=\"1\" source=\"sets/ok.tsx\"/>\n<objectgroup name=\"o\">\n<object template=\"t/below.tx\"/></objectgroup>",
       "map.tmx", 4, "draws gid 3, outside its tileset"},
  };
  ResourceFolder folder(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    try {
      // No starting folder is passed, and the references in the map are then found from the root
      // of the resource folder.
      ReadTmx(head + c.body + "\n</map>\n", folder, "map.tmx");
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const TmxError& e) {
      EXPECT_EQ(e.File(), c.file) << e.what();
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
  }
  // With the template's tileset in the map, its tile is counted in the map's numbering.
  TmxDocument map = ReadTmx(head + "<tileset firstgid=\"5\" source=\"sets/ok.tsx\"/>\n<objectgroup name=\"o\">"
                                   "<object template=\"t/crate.tx\" x=\"0\" y=\"16\"/></objectgroup>\n</map>\n",
                            folder, "map.tmx");
  // The template draws gid 2 with its tileset at 1, which is local id 1; the map puts the same
  // tileset at 5, so the gid becomes 5 + 1 = 6.
  EXPECT_EQ(map.layers.at(0).objects.at(0).gid, 6u);
}

// The reader keeps the file it parsed: a walk in file order reads its elements, their
// attributes as written and their lines, for as long as any copy of the document lives.
TEST(TmxReader, KeepsTheFilesElementsWithTheirLines) {
  // The copy is declared outside the block so that the document it came from is destroyed before
  // the elements are walked. If elements referred to that document alone, the walk would read
  // freed memory.
  TmxDocument copy;
  {
    TmxDocument map = LoadFixture("colliders.tmx");
    copy = map;
  }
  TmxElement root = copy.Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.Name(), "map");
  EXPECT_FALSE(root.Parent());
  std::vector<std::pair<std::string, int>> top;
  for (TmxElement e : root.Children()) top.emplace_back(std::string(e.Name()), e.Line());
  EXPECT_EQ(top, (std::vector<std::pair<std::string, int>>{{"tileset", 3}, {"objectgroup", 11}, {"group", 39}}));

  // The first child of the root is the tileset, so its next sibling is the object layer.
  TmxElement physics = root.FirstChild().NextSibling();
  EXPECT_EQ(physics.Attribute("name"), "physics");
  TmxElement floor = physics.FirstChild();
  EXPECT_EQ(floor.Line(), 12);
  EXPECT_EQ(floor.Attribute("x"), "0");
  // Attributes come back as the text in the file, with no conversion: "160" here, where the parsed
  // object holds a number.
  EXPECT_EQ(floor.Attribute("y"), "160");
  EXPECT_EQ(floor.Attribute("rotation"), std::nullopt) << "absent, not empty";
  EXPECT_EQ(floor.Parent(), physics);
  EXPECT_FALSE(floor.FirstChild());
  // Text is skipped: the label's only child element is <text>, and it has none.
  TmxElement label;
  // The loop leaves label at the last child, so the checks below need the text object to stay last
  // in the layer.
  for (TmxElement o : physics.Children()) label = o;
  EXPECT_EQ(label.Attribute("name"), "label");
  EXPECT_EQ(label.FirstChild().Name(), "text");
  EXPECT_FALSE(label.FirstChild().FirstChild());
  EXPECT_FALSE(label.FirstChild().NextSibling());

  EXPECT_FALSE(TmxDocument{}.Root()) << "a document the reader did not make has no elements";
}

// One fixture from the bad folder and the error it must give. A fixture should hold a single
// fault, since the reader throws once and a test sees only that error.
struct BadMap {
  const char* file;
  const char* element;  // expected start of the element named
  int line;
  const char* reason;   // part of the reason
};

class BadMaps : public ::testing::TestWithParam<BadMap> {};

TEST_P(BadMaps, AreClearErrorsWithElementAndLine) {
  const BadMap& c = GetParam();
  try {
    // The bad folder itself becomes the resource folder, so a reference that climbs to the good
    // fixtures beside it counts as outside.
    LoadFixture(std::string("bad/") + c.file);
    FAIL() << c.file << " was read";
  } catch (const TmxError& e) {
    // The error carries the bare file name, because LoadFixture passes on the name without its
    // "bad/" folder.
    EXPECT_EQ(e.File(), c.file);
    // rfind with position 0 can match only at the start, so this is a prefix test: "object" also
    // accepts an element text that goes on with a name.
    EXPECT_EQ(e.Element().rfind(c.element, 0), 0u) << e.what();
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiled, BadMaps,
    ::testing::Values(BadMap{"base64.tmx", "data", 7, "bad base64"},
                      BadMap{"zlib.tmx", "data", 7, "bad zlib data"},
                      BadMap{"count.tmx", "data", 7, "holds 3 tiles, the layer has 4"},
                      BadMap{"encoding.tmx", "data", 7, "unknown encoding \"base32\""},
                      BadMap{"compression.tmx", "data", 7, "unknown compression \"lz4\""},
                      BadMap{"gid.tmx", "layer name=\"Bad\"", 6, "gid 99, beyond every tileset"},
                      BadMap{"xml.tmx", "", 8, "malformed XML"},
                      BadMap{"bomb.tmx", "data", 7, "holds more than the layer's 4 tiles"},
                      BadMap{"absolute.tmx", "image", 4, "absolute path"},
                      BadMap{"climb.tmx", "tileset", 3, "outside the resource folder"},
                      BadMap{"collection.tmx", "image", 6, "outside the resource folder"},
                      // Found by fuzzing: read, then the colliders made NaN, or recursed without end.
                      BadMap{"huge_rotation.tmx", "object name=\"turned\"", 7, "\"rotation\" is \"1e300\", beyond the float range"},
                      BadMap{"tile_in_tile.tmx", "object", 6, "a tile's collision shape cannot be a tile object"}),
    [](const auto& info) {
      std::string n = info.param.file;
      return n.substr(0, n.find('.'));
    });

// The grid a map is drawn on, from the <map> element's attributes: the stagger attributes
// are read where they mean something, with Tiled's defaults, and a bad value is named.
struct GridCase {
  const char* attributes;
  const char* orientation;  // null: the map is refused
  const char* axis;
  const char* index;
  int side;
  const char* reason = "";
};

class GridAttributes : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridAttributes, AreReadOrNamed) {
  const GridCase& c = GetParam();
  std::string text = std::string("<map ") + c.attributes +
                     " width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">\n"
                     "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"csv\">0,0,0,0</data></layer>\n</map>\n";
  ResourceFolder folder(MapsDir());
  if (!c.orientation) {
    try {
      ReadTmx(text, folder, "grid.tmx", MapsDir());
      FAIL() << c.attributes << " was read";
    } catch (const TmxError& e) {
      EXPECT_EQ(e.Element(), "map");
      EXPECT_EQ(e.Line(), 1);
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
    return;
  }
  TmxDocument map = ReadTmx(text, folder, "grid.tmx", MapsDir());
  EXPECT_EQ(map.orientation, c.orientation);
  EXPECT_EQ(map.staggerAxis, c.axis);
  EXPECT_EQ(map.staggerIndex, c.index);
  EXPECT_EQ(map.hexSideLength, c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Tiled, GridAttributes,
    ::testing::Values(
        GridCase{"", "orthogonal", "y", "odd", 0},
        // Not read off the grids they mean nothing on.
        GridCase{"orientation=\"isometric\" staggeraxis=\"z\" hexsidelength=\"-1\"", "isometric", "y", "odd", 0},
        GridCase{"orientation=\"staggered\" staggeraxis=\"x\" staggerindex=\"even\" hexsidelength=\"4\"", "staggered",
                 "x", "even", 0},
        GridCase{"orientation=\"hexagonal\" staggeraxis=\"y\" staggerindex=\"odd\" hexsidelength=\"6\"", "hexagonal", "y",
                 "odd", 6},
        GridCase{"orientation=\"hexagonal\"", "hexagonal", "y", "odd", 0},
        GridCase{"orientation=\"diamond\"", nullptr, "", "", 0, "unknown orientation \"diamond\""},
        GridCase{"orientation=\"staggered\" staggeraxis=\"z\"", nullptr, "", "", 0, "unknown stagger axis \"z\""},
        GridCase{"orientation=\"hexagonal\" staggerindex=\"1\"", nullptr, "", "", 0, "unknown stagger index \"1\""},
        GridCase{"orientation=\"hexagonal\" hexsidelength=\"-2\"", nullptr, "", "", 0, "\"hexsidelength\" must not be negative"},
        GridCase{"orientation=\"hexagonal\" hexsidelength=\"six\"", nullptr, "", "", 0, "not a whole number: \"six\""}));

// The 120-degree bit turns tiles on hexagonal maps only; elsewhere cells and tile objects
// lose it, so nothing after the reader sees a bit that means nothing there.
TEST(TmxReader, KeepsTheHexagonalTurnOnHexagonalMapsOnly) {
  TmxDocument hex = LoadFixture("grid_hexagonal.tmx");
  EXPECT_EQ(hex.layers[0].GidAt(1, 0), 2u | kFlipDiagonal | kRotateHex120);
  TmxDocument iso = LoadFixture("grid_isometric.tmx");
  EXPECT_EQ(iso.layers[0].GidAt(2, 1), 7u);
  ASSERT_EQ(iso.layers[1].objects.size(), 1u);
  EXPECT_EQ(iso.layers[1].objects[0].gid, 2u);
}

// Small maps written inline: one fault each, the element and line it is reported at.
struct InlineCase {
  // Becomes the test's suffix, so it must be unique in the list and made of letters, digits or
  // underscores.
  const char* name;
  const char* body;  // inside <map>, after the tileset
  int line;
  const char* reason;
};

// Each case runs as its own test on one shared map frame, whose tileset covers gids 1 to 16 and
// whose layers are 2 by 2, four cells, unless the case says otherwise.
class InlineFaults : public ::testing::TestWithParam<InlineCase> {};

TEST_P(InlineFaults, AreReportedWhereTheyAre) {
  const InlineCase& c = GetParam();
  std::string text = std::string(
                         "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\">\n"
                         "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"16\" "
                         "columns=\"4\"><image source=\"tiles.png\" width=\"72\" height=\"72\"/></tileset>\n") +
                     c.body + "\n</map>\n";
  // The shared tileset refers to tiles.png, which must be found here; otherwise the cases would
  // fail on that image before reaching their own fault.
  ResourceFolder folder(MapsDir());
  try {
    ReadTmx(text, folder, "inline.tmx");
    FAIL() << "read";
  } catch (const TmxError& e) {
    EXPECT_EQ(e.Line(), c.line) << e.what();
    EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiled, InlineFaults,
    ::testing::Values(
        InlineCase{"HugeLayer", "<layer name=\"L\" width=\"100000\" height=\"100000\"><data encoding=\"csv\">0</data></layer>", 3,
                   "larger than the"},
        InlineCase{"BadNumber", "<layer name=\"L\" width=\"2x\" height=\"2\"><data encoding=\"csv\">0</data></layer>", 3,
                   "\"width\" is not a whole number"},
        InlineCase{"CsvText", "<layer name=\"L\" width=\"2\" height=\"2\">\n<data encoding=\"csv\">1,2,x,4</data></layer>", 4,
                   "bad CSV tile value \"x\""},
        InlineCase{"CsvTooMany", "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,2,3,4,5</data></layer>", 3,
                   "more than the layer's 4"},
        InlineCase{"Base64Short", "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"base64\">AQAAAA==</data></layer>", 3,
                   "holds 1 tiles, the layer has 4"},
        InlineCase{"ZstdJunk", "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"base64\" compression=\"zstd\">AQAAAA==</data></layer>",
                   3, "bad zstd data"},
        InlineCase{"GzipTruncated", "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAAA/w==</data></layer>",
                   3, "bad gzip data"},
        InlineCase{"ChunkInFiniteMap", "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">0,0,0,0</chunk></data></layer>",
                   3, "chunked tile data"},
        InlineCase{"TileObjectGid", "<objectgroup name=\"o\">\n\n<object id=\"1\" gid=\"40\" x=\"0\" y=\"0\"/></objectgroup>", 5,
                   "gid 40 is beyond every tileset"},
        InlineCase{"MissingTemplate", "<objectgroup name=\"o\"><object id=\"1\" template=\"a.tx\" x=\"0\" y=\"0\"/></objectgroup>", 3,
                   "object template refused: \"a.tx\" not found"},
        // The template is read before the object's own attributes, wherever it is named.
        InlineCase{"TemplateBeforeAttributes", "<objectgroup name=\"o\"><object id=\"1\" x=\"a\" template=\"a.tx\"/></objectgroup>", 3,
                   "object template refused: \"a.tx\" not found"},
        InlineCase{"BadCoordinate", "<objectgroup name=\"o\">\n<object id=\"1\" x=\"0\" y=\"1,5\"/></objectgroup>", 4,
                   "attribute \"y\" is not a number: \"1,5\""},
        InlineCase{"BadPoints", "<objectgroup name=\"o\"><object id=\"1\" x=\"0\" y=\"0\"><polygon points=\"0,0 4,x 1,1\"/></object></objectgroup>",
                   3, "bad point list"},
        InlineCase{"Opacity", "<layer name=\"L\" width=\"2\" height=\"2\" opacity=\"3\"><data encoding=\"csv\">0,0,0,0</data></layer>", 3,
                   "opacity"},
        InlineCase{"PointBeyondFloats", "<objectgroup name=\"o\"><object id=\"1\" x=\"0\" y=\"0\"><polyline points=\"0,0 1e39,0\"/></object></objectgroup>",
                   3, "beyond the float range"},
        InlineCase{"MissingImage", "<tileset firstgid=\"17\" name=\"u\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" columns=\"1\"><image source=\"nothere.png\"/></tileset>",
                   3, "not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines of every length (some blank, some ended by "\r\n", several objects on one): each
// object and element knows its own line, both while the map is read and in the kept file.
TEST(TmxReader, EveryObjectKnowsItsLine) {
  std::string text = "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n"
                     "<objectgroup name=\"o\">\n";
  int line = 3;
  std::vector<int> expected;
  for (int i = 0; i < 120; ++i) {
    text += "<object id=\"" + std::to_string(i + 1) + "\" name=\"" + std::string(size_t(i * 7 % 53), 'n') + "\"/>";
    expected.push_back(line);
    if (i % 5 == 4) continue;  // the next object on the same line
    text += i % 3 ? "\n" : "\r\n";
    ++line;
    if (i % 7 == 0) {
      text += "\n\n";
      line += 2;
    }
  }
  text += "</objectgroup>\n</map>\n";
  ResourceFolder folder(MapsDir());
  for (bool handedOver : {false, true}) {
    SCOPED_TRACE(handedOver ? "parsed in place" : "parsed from a copy");
    TmxDocument map = handedOver ? ReadTmx(std::string(text), folder, "lines.tmx") : ReadTmx(text, folder, "lines.tmx");
    std::vector<int> read, kept;
    for (const TmxObject& o : map.layers.at(0).objects) read.push_back(o.line);
    for (TmxElement o : map.Root().FirstChild().Children()) kept.push_back(o.Line());
    EXPECT_EQ(read, expected);
    EXPECT_EQ(kept, expected);
  }
}

// Long layers drawn from two tilesets: every cell is checked against the tileset of its gid,
// and a gid beyond them all is named by its cell, however far along the layer it lies.
TEST(TmxReader, ChecksEveryCellOfALongLayer) {
  auto map = [](int badCell) {
    std::string cells;
    for (int i = 0; i < 600; ++i) cells += std::to_string(i == badCell ? 40 : (i / 100) % 2 ? 17 + i % 16 : i % 17) + ",";
    cells.pop_back();
    return "<map orientation=\"orthogonal\" width=\"600\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n"
           "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"16\" columns=\"4\">"
           "<image source=\"tiles.png\" width=\"72\" height=\"72\"/></tileset>\n"
           "<tileset firstgid=\"17\" name=\"b\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"16\" columns=\"4\">"
           "<image source=\"tiles.png\" width=\"72\" height=\"72\"/></tileset>\n"
           "<layer name=\"L\" width=\"600\" height=\"1\"><data encoding=\"csv\">" + cells + "</data></layer>\n</map>\n";
  };
  ResourceFolder folder(MapsDir());
  TmxDocument read = ReadTmx(map(-1), folder, "long.tmx");
  EXPECT_EQ(read.layers.at(0).gids.at(150), 17u + 150 % 16);
  for (int bad : {0, 255, 256, 599}) {
    try {
      ReadTmx(map(bad), folder, "long.tmx");
      ADD_FAILURE() << "read with gid 40 at cell " << bad;
    } catch (const TmxError& e) {
      EXPECT_EQ(e.Line(), 4);
      EXPECT_EQ(e.Reason(), "tile at (" + std::to_string(bad) + ", 0) has gid 40, beyond every tileset");
    }
  }
}

// A property named twice keeps its first place and its last value, as a template's
// property the object sets again does.
TEST(TmxReader, APropertyNamedTwiceKeepsItsLastValue) {
  std::string text =
      "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n"
      "<objectgroup name=\"o\"><object id=\"1\"><properties><property name=\"a\" value=\"1\"/>"
      "<property name=\"b\" value=\"2\"/><property name=\"a\" type=\"int\" value=\"3\"/></properties></object>"
      "<object id=\"2\"><properties><property name=\"a\" value=\"4\"/><property name=\"b\">five\nlines</property>"
      "</properties></object></objectgroup>\n</map>\n";
  ResourceFolder folder(MapsDir());
  const TmxDocument map = ReadTmx(text, folder, "twice.tmx");
  const std::vector<TmxObject>& objects = map.layers.at(0).objects;
  ASSERT_EQ(objects.size(), 2u);
  const Properties& twice = objects[0].properties;
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(std::make_tuple(twice[0].name, twice[0].type, twice[0].value), std::make_tuple("a", "int", "3"));
  EXPECT_EQ(std::make_tuple(twice[1].name, twice[1].type, twice[1].value), std::make_tuple("b", "string", "2"));
  const Properties& once = objects[1].properties;
  ASSERT_EQ(once.size(), 2u);
  EXPECT_EQ(once[1].value, "five\nlines");
}

// Cell numbers are ints: a chunk that ends past the last one would overflow them.
TEST(TmxReader, RefusesAChunkThatEndsPastTheLastCell) {
  std::string text =
      "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" tileheight=\"16\" infinite=\"1\">\n"
      "<layer name=\"L\" width=\"2\" height=\"2\"><data encoding=\"csv\">\n"
      "<chunk x=\"2147483647\" y=\"0\" width=\"2\" height=\"1\">0,0</chunk></data></layer>\n</map>\n";
  ResourceFolder folder(MapsDir());
  try {
    ReadTmx(text, folder, "chunk.tmx");
    ADD_FAILURE() << "read";
  } catch (const TmxError& e) {
    EXPECT_EQ(e.Element(), "chunk");
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(e.Reason().find("reaches past cell 2147483647"), std::string::npos) << e.what();
  }
}

// The path "tiles.png" looks as if it stays inside the folder and leaves it only once the link is
// followed, so a check of the path's text alone would let it through.
TEST(TmxReader, RefusesASymlinkThatLeavesTheResourceFolder) {
  tr::test::TempFolder dir("symlink");
  dir.Write("secret.png", "not for maps");
  // The folder must exist before the link is made, since create_symlink does not create parent
  // folders.
  std::filesystem::create_directories(dir / "maps");
  std::filesystem::create_symlink(dir / "secret.png", dir / "maps/tiles.png");
  std::string text =
      "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" tileheight=\"16\">\n"
      "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" columns=\"1\">\n"
      "<image source=\"tiles.png\" width=\"16\" height=\"16\"/></tileset></map>";
  ResourceFolder folder(dir / "maps");
  try {
    ReadTmx(text, folder, "link.tmx");
    ADD_FAILURE() << "read through the link";
  } catch (const TmxError& e) {
    EXPECT_EQ(e.Line(), 3);
    // The reason must speak of the link. The target is no image, so an error about its contents
    // would mean that the file had already been opened.
    EXPECT_NE(e.Reason().find("symbolic link"), std::string::npos) << e.what();
  }
}

TEST(ResourceFolder, ResolvesInsideAndRefusesEverythingElse) {
  ResourceFolder folder(MapsDir());
  EXPECT_EQ(folder.Resolve("tiles.png", ""), std::filesystem::canonical(MapsDir() / "tiles.png"));
  // The second argument is the folder the reference starts from. Climbing is allowed as long as
  // the result stays inside: sub/../tiles.png is still in the root.
  EXPECT_EQ(folder.Resolve("../tiles.png", MapsDir() / "sub"), std::filesystem::canonical(MapsDir() / "tiles.png"));
  // The list covers absolute paths in POSIX, network share and drive letter form, whatever the
  // platform, then paths that climb out, a folder in place of a file, and a missing file. Called
  // directly, Resolve throws a plain std::runtime_error; through ReadTmx such a refusal arrives as
  // a TmxError with a line.
  for (const char* bad : {"/etc/passwd", "\\\\server\\share\\x.png", "C:/x.png", "sub/../../x.png", "../../CMakeLists.txt",
                          "", "sub", "missing.png"})
    EXPECT_THROW(folder.Resolve(bad, ""), std::runtime_error) << bad;
}

}  // namespace
}  // namespace tr::tiled
