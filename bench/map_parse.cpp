// Reading a level-sized map: XML parse, tile data decode and collider outlines of
// a 1,000 × 40 map with 2,000 objects, generated here so the figure needs no assets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tiled/ColliderGeometry.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxReader.h"

namespace {

using namespace tr::tiled;

// Times turning map text into collider shapes. Both benchmarks pass loader settings to one
// routine, which builds the text and resource folder once, outside the timed loop, then in each
// iteration reads the text, flattens the layers and builds outlines for the object layers. The
// runs differ only in the clipper offset, so the gap between them is its cost.
constexpr int kWidth = 1000, kHeight = 40, kObjects = 2000;

// The cells are written as comma-separated numbers whatever the argument, so it must be "csv" to
// match them. The XML also spells out 1000 and 40, which have to change along with kWidth and
// kHeight.
std::string MakeMap(const std::string& encoding) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"1000\" height=\"40\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
      " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"64\" columns=\"8\">\n"
      "  <image source=\"tiles.png\" width=\"256\" height=\"256\"/>\n </tileset>\n";
  for (int layer = 0; layer < 3; ++layer) {
    s += " <layer id=\"" + std::to_string(layer + 1) + "\" name=\"L" + std::to_string(layer) +
         "\" width=\"1000\" height=\"40\">\n  <data encoding=\"" + encoding + "\">\n";
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Stays within 0 to 64: 0 is an empty cell, 1 to 64 are the tileset's 64 tiles. At x = 10,
        // y = 2, layer 1 the sum is 77, giving 12.
        s += std::to_string(((x * 7 + y * 3 + layer) % 65));
        if (x + 1 < kWidth || y + 1 < kHeight) s += ',';
      }
      s += '\n';
    }
    s += "</data>\n </layer>\n";
  }
  s += " <objectgroup id=\"9\" name=\"physics\">\n";
  for (int i = 0; i < kObjects; ++i) {
    std::string pos = "x=\"" + std::to_string(i * 16) + "\" y=\"" + std::to_string(640 + (i % 7) * 32) + "\"";
    std::string id = "id=\"" + std::to_string(i + 1) + "\" name=\"o" + std::to_string(i) + "\" ";
    // 500 objects of each kind. Kinds repeat every 4 and heights every 7, so each kind appears at
    // all seven heights.
    switch (i % 4) {
      case 0: s += "  <object " + id + pos + " width=\"64\" height=\"32\"/>\n"; break;
      case 1: s += "  <object " + id + pos + " width=\"32\" height=\"32\"><ellipse/></object>\n"; break;
      case 2: s += "  <object " + id + pos + "><polygon points=\"0,0 64,0 64,-32 32,-8\"/></object>\n"; break;
      default: s += "  <object " + id + pos + " rotation=\"30\"><polyline points=\"0,0 32,16 64,0\"/></object>\n";
    }
  }
  s += " </objectgroup>\n</map>\n";
  return s;
}

// The map's tileset image must exist inside the resource folder; an empty file will do.
std::filesystem::path ResourceDir() {
  auto dir = std::filesystem::temp_directory_path() / "tilerun_bench_maps";
  std::filesystem::create_directories(dir);
  // Opening a stream does not create folders, so the directory comes first. The temporary stream
  // closes with this statement.
  std::ofstream(dir / "tiles.png") << "";
  return dir;
}

void ParseDecodeColliders(benchmark::State& state, const TmxLoaderSettings& settings) {
  std::string text = MakeMap("csv");
  ResourceFolder folder(ResourceDir());
  for (auto _ : state) {
    TmxDocument map = ReadTmx(text, folder, "bench.tmx");
    size_t shapes = 0;
    for (const FlatLayer& f : FlattenLayers(map))
      if (f.layer->kind == LayerKind::Object)
        for (const ObjectColliders& oc : BuildLayerColliders(map, f, settings)) shapes += oc.shapes.size();
    benchmark::DoNotOptimize(shapes);
  }
  state.counters["map_bytes"] = static_cast<double>(text.size());
}

void BM_MapParseDecodeColliders(benchmark::State& state) { ParseDecodeColliders(state, {}); }
BENCHMARK(BM_MapParseDecodeColliders)->Unit(benchmark::kMillisecond);

void BM_MapParseDecodeCollidersWithOffset(benchmark::State& state) {
  TmxLoaderSettings s;
  s.clipperDeltaOffset = 1;
  ParseDecodeColliders(state, s);
}
BENCHMARK(BM_MapParseDecodeCollidersWithOffset)->Unit(benchmark::kMillisecond);

}  // namespace
