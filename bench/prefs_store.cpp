// What the preference store costs the frame: a write (memory only), handing a flush to
// the worker, and, off the frame, a durable flush and opening a store of a full game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

std::string FreshPath() {
  char pattern[] = "/tmp/tilerun-bench-prefs-XXXXXX";
  return std::string(mkdtemp(pattern)) + "/prefs.db";
}

tr::SqlitePrefStore::Options NoTimer() {
  tr::SqlitePrefStore::Options o;
  o.autoFlushInterval = std::chrono::milliseconds(0);
  return o;
}

void BM_SetInt(benchmark::State& state) {
  std::string path = FreshPath();
  {
    tr::SqlitePrefStore store(path, NoTimer());
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.SetInt("Coin", ++i));
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SetInt);

// The part of an async flush the calling frame pays: writes plus the hand-over.
void BM_FlushAsyncHandOver(benchmark::State& state) {
  std::string path = FreshPath();
  {
    tr::SqlitePrefStore store(path, NoTimer());
    int i = 0;
    for (auto _ : state) {
      for (int k = 0; k < 10; ++k) store.SetInt("Star" + std::to_string(k), ++i);
      store.FlushAsync();
      state.PauseTiming();
      store.WaitForAsyncFlush();
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_FlushAsyncHandOver)->Unit(benchmark::kMicrosecond);

// A durable flush of ten changed keys: the commit and its syncs.
void BM_FlushDurable(benchmark::State& state) {
  std::string path = FreshPath();
  {
    tr::SqlitePrefStore store(path, NoTimer());
    int i = 0;
    for (auto _ : state) {
      for (int k = 0; k < 10; ++k) store.SetInt("Star" + std::to_string(k), ++i);
      benchmark::DoNotOptimize(store.Flush());
    }
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_FlushDurable)->Unit(benchmark::kMicrosecond);

// Opening a store with every key of a long-played game (stars of 300 levels and more).
void BM_OpenFullStore(benchmark::State& state) {
  std::string path = FreshPath();
  {
    tr::SqlitePrefStore store(path, NoTimer());
    for (int k = 0; k < 1000; ++k) store.SetInt("Star" + std::to_string(k), k % 4);
    store.Flush();
  }
  for (auto _ : state) {
    tr::SqlitePrefStore store(path, NoTimer());
    benchmark::DoNotOptimize(store.HasKey("Star1"));
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
