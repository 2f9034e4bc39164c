// A full screen of the game drawn offscreen: two tile layers of 40 x 23 tiles (one mesh
// each, as the map loader builds them) and 200 sprites from one atlas, through the render
// system and the SDL software renderer. Reports the time per frame and the draw calls.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/frontend/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

void AddTileLayer(tr::Scene& scene, const char* name, int order, const std::string& texture) {
  auto& m = scene.CreateObject(name).AddComponent<tr::MeshRenderer>();
  m.texture = texture;
  m.sortingOrder = order;
  // 40 x 23 tiles of one unit, the view's left edge at x = -20, bottom at y = -11.25.
  for (int ty = 0; ty < 23; ++ty) {
    for (int tx = 0; tx < 40; ++tx) {
      float x = -20.0f + static_cast<float>(tx), y = -11.5f + static_cast<float>(ty);
      int b = static_cast<int>(m.vertices.size());
      m.vertices.insert(m.vertices.end(), {{x, y + 1}, {x + 1, y + 1}, {x + 1, y}, {x, y}});
      float u = static_cast<float>((tx + ty) % 8) / 16.0f;
      m.uv.insert(m.uv.end(), {{u, 0}, {u + 1 / 16.0f, 0}, {u + 1 / 16.0f, 1 / 16.0f}, {u, 1 / 16.0f}});
      m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  }
}

// range(0): tile layers (0..2); range(1): sprites.
void BM_FullScreenFrame(benchmark::State& state) {
  tr::EngineSettings settings;
  settings.assetFolder = std::filesystem::path(TILERUN_SOURCE_DIR) / "assets";
  tr::Engine engine(settings);
  auto renderer = tr::frontend::SdlRenderer::Offscreen(1280, 720, tr::frontend::FindFont(settings.assetFolder.string()));
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  engine.SetRenderer(renderer.get());
  tr::Scene& scene = engine.scene();
  auto& cam = scene.CreateObject("Main Camera").AddComponent<tr::Camera>();
  cam.orthographicSize = 11.25f;  // 22.5 units tall: 32 px a unit at 720 px
  cam.transform().SetPosition({0, 0, -10});
  if (state.range(0) > 0) AddTileLayer(scene, "Background", 0, "Resources/Maps/Tileset_1.png");
  if (state.range(0) > 1) AddTileLayer(scene, "Ground", 1, "Resources/Maps/Tileset_1.png");
  for (int i = 0; i < state.range(1); ++i) {
    auto& s = scene.CreateObject("Coin").AddComponent<tr::SpriteRenderer>();
    s.sprite = "items:coin_0";
    s.sortingOrder = 2;
    s.transform().SetPosition({-19.0f + static_cast<float>(i % 20) * 2.0f, -10.0f + static_cast<float>(i / 20) * 2.0f, 0});
  }
  tr::RenderSystem& render = scene.System<tr::RenderSystem>();
  for (auto _ : state) {
    render.Draw(*renderer);
    benchmark::ClobberMemory();
  }
  const tr::RenderStats& st = render.LastFrame();
  state.counters["drawCalls"] = st.drawCalls;
  state.counters["sprites"] = st.sprites;
  state.counters["meshes"] = st.meshes;
  engine.SetRenderer(nullptr);
}
BENCHMARK(BM_FullScreenFrame)
    ->ArgNames({"layers", "sprites"})
    ->Args({2, 200})  // the full screen
    ->Args({2, 0})
    ->Args({0, 200})
    ->Unit(benchmark::kMillisecond);

}  // namespace
