// Tiled's own C++ map reader (Debian's libtiled-dev) reading a map file given on the command
// line, to set beside bench_map_file's BM_Read on the same file. Built only where the
// library is installed (bench/libtiled/CMakeLists.txt); the game never links it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "map.h"
#include "mapreader.h"

namespace {

QString g_map;

void BM_LibtiledRead(benchmark::State& state) {
  for (auto _ : state) {
    Tiled::MapReader reader;
    std::unique_ptr<Tiled::Map> map = reader.readMap(g_map);
    if (!map) {
      state.SkipWithError(("libtiled cannot read the map: " + reader.errorString().toStdString()).c_str());
      break;
    }
    benchmark::DoNotOptimize(map.get());
  }
}
BENCHMARK(BM_LibtiledRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // As in bench_map_file: TILERUN_BENCH_KEEP_HEAP=1 keeps freed memory in the process.
  if (const char* keep = std::getenv("TILERUN_BENCH_KEEP_HEAP"); keep && std::strcmp(keep, "1") == 0) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
  }
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: bench_libtiled [benchmark options] MAP.tmx\n";
    return 2;
  }
  // The reader loads tileset images, which needs a GUI application; no display is used.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  g_map = QString::fromLocal8Bit(argv[1]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
