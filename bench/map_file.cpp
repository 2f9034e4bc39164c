// The map loader's speed on a map file given on the command line, to set beside Tiled's own
// reader on the same file (bench/libtiled, built where libtiled-dev is installed):
//
//   /usr/bin/python3 tools/make_bench_map.py build/perf/maps
//   build/perf/bench/bench_map_file build/perf/maps/level_bench.tmx
//   build/perf/bench/libtiled/bench_libtiled build/perf/maps/level_bench.tmx
//
// BM_Read is the reader alone (the file read, XML, tile data, tilesets), as the libtiled
// harness's BM_LibtiledRead is; BM_LevelStart is the whole level start of the map in the
// "Game" scene (read, tile meshes, colliders, the spawn pass's template copies) and its
// first frame; BM_LevelStartToFirstStep adds the second frame, which runs the first physics step. The file's resource root is chosen as check-map chooses it.
//
// On the generated map (Release, one core, medians of 5, alternating with bench_libtiled;
// TILERUN_BENCH_KEEP_HEAP=1 for both): BM_Read 0.766-0.775 ms, libtiled's read 9.57-9.59 ms
// (12.4x); BM_LevelStart 11.0 ms. With the allocator's defaults BM_Read is 1.19 ms against
// 9.58 ms: a third of it is page faults of memory returned after each read.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "tiled/ProjectRoot.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxReader.h"

namespace {

namespace fs = std::filesystem;
using namespace tr;

fs::path g_map;
const fs::path kAssets = fs::path(TILERUN_SOURCE_DIR) / "assets";

void BM_Read(benchmark::State& state) {
  tiled::ResourceFolder root(tiled::FindProjectRoot(g_map));
  const fs::path folder = g_map.parent_path();
  for (auto _ : state) {
    std::string text = tiled::ResourceFolder::ReadFile(g_map);
    // The text read is handed over: the reader parses it where it lies, as render-map does.
    benchmark::DoNotOptimize(tiled::ReadTmx(std::move(text), root, g_map.filename().string(), folder));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(g_map)));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

// The level start and `frames` frames after it.
void LevelStartFrames(benchmark::State& state, int frames) {
  LogCapture quiet;
  const std::string text = tiled::ResourceFolder::ReadFile(g_map);
  for (auto _ : state) {
    state.PauseTiming();
    {
      EngineSettings settings;
      settings.assetFolder = kAssets;
      auto engine = std::make_unique<Engine>(settings);
      game::RegisterGameComponents();
      game::RegisterGameNames(*engine);
      engine->prefs().SetInt("CurrentLevel", 1);
      game::LevelLoad::UseExternalMap(*engine, game::LevelLoad::ExternalMap{text, g_map.parent_path(), g_map.filename().string(),
                                                                   tiled::FindProjectRoot(g_map)});
      Runner runner(*engine);
      state.ResumeTiming();
      bool ok = engine->scenes().LoadSceneNow("Game");
      runner.RunFrames(frames, 1.0 / 60);
      benchmark::DoNotOptimize(ok);
      state.PauseTiming();
      game::LevelLoad::UseExternalMap(*engine, std::nullopt);
      engine.reset();
    }
    state.ResumeTiming();
  }
}
void BM_LevelStart(benchmark::State& state) { LevelStartFrames(state, 1); }
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

// The first frame runs no fixed step, so the physics world first sorts its new shapes into
// its trees in the second; this one counts that frame too, so that no level-start work can
// hide past the first frame.
void BM_LevelStartToFirstStep(benchmark::State& state) { LevelStartFrames(state, 2); }
BENCHMARK(BM_LevelStartToFirstStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // TILERUN_BENCH_KEEP_HEAP=1: the allocator keeps freed memory instead of handing it back
  // to the system after every read, as a long-running game does; without it each read
  // pays the page faults of a cold process.
  if (const char* keep = std::getenv("TILERUN_BENCH_KEEP_HEAP"); keep && std::strcmp(keep, "1") == 0) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
  }
  benchmark::Initialize(&argc, argv);
  // What is left after Google Benchmark's own options: the map file.
  if (argc != 2 || !fs::is_regular_file(argv[1])) {
    std::cerr << "usage: bench_map_file [benchmark options] MAP.tmx\n";
    return 2;
  }
  g_map = fs::absolute(argv[1]);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
