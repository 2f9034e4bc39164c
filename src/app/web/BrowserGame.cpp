#include "app/web/BrowserGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Commands.h"
#include "app/GameWindow.h"
#include "app/PlayReport.h"
#include "app/frontend/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayout.h"

// The page's side (Module.tilerunPage, set by page.js; Module.tilerunSaveStorage, set by
// storage.js). Each call does nothing when the page has not set it.
EM_JS(void, PageStarted, (void* handle), {
  if (Module.tilerunPage) Module.tilerunPage.started(handle);
});
EM_JS(void, PageSceneShown, (const char* name), {
  if (Module.tilerunPage) Module.tilerunPage.sceneShown(UTF8ToString(name));
});
EM_JS(void, PageStopped, (int status, const char* message), {
  if (Module.tilerunPage) Module.tilerunPage.stopped(status, UTF8ToString(message));
});
EM_JS(void, PageSaveStorage, (), {
  if (Module.tilerunSaveStorage) Module.tilerunSaveStorage();
});

namespace tr::app {

namespace {

SqlitePrefStore::Options BrowserStore() {
  SqlitePrefStore::Options o;
  o.workerThread = false;
  // The store's file lives in the page's memory; each transaction is copied to the
  // browser's lasting storage (IndexedDB) once written.
  o.onWritten = [] { PageSaveStorage(); };
  return o;
}

struct BrowserGame {
  GameWindow window;
  std::string shownScene;
  explicit BrowserGame(const GlobalOptions& g) : window(g, BrowserStore()) {}
};

void Stop(BrowserGame* game, int status, const std::string& message) {
  emscripten_cancel_main_loop();
  try {
    const int finished = game->window.Finish();
    if (status == 0) status = finished;
  } catch (const std::exception& e) {
    std::cerr << "tilerun: " << e.what() << "\n";
  }
  delete game;
  PageStopped(status, message.c_str());
}

void Frame(void* arg) {
  auto* game = static_cast<BrowserGame*>(arg);
  try {
    if (!game->window.Frame()) {
      Stop(game, 0, "");
      return;
    }
    const std::string& scene = game->window.engine()->scene().name();
    if (scene != game->shownScene) {
      game->shownScene = scene;
      PageSceneShown(scene.c_str());
    }
  } catch (const std::exception& e) {
    std::cerr << "tilerun: " << e.what() << "\n";
    Stop(game, 1, e.what());
  }
}

}  // namespace

int RunInBrowser(const GlobalOptions& g) {
  auto* game = new BrowserGame(g);
  if (game->window.OpenStatus() != 0) {
    Stop(game, game->window.OpenStatus(), "the game could not open its window or its first scene");
    return 1;
  }
  PageStarted(game);
  // 0 frames a second: on the browser's own frame callback, as often as it draws.
  emscripten_set_main_loop_arg(Frame, game, 0, 0);
  return 0;
}

}  // namespace tr::app

// What the page may ask of the running game, through the handle PageStarted gave it.
extern "C" {

// The play report (scene, panels, player, progress...), the view's place in the canvas
// every UI element on screen (path, rectangle in view pixels, whether it is a button
// that takes taps) and the pointer (in view pixels), as JSON in memory the caller frees.
EMSCRIPTEN_KEEPALIVE char* tilerun_page_state(void* handle) {
  using json = nlohmann::json;
  auto* game = static_cast<tr::app::BrowserGame*>(handle);
  tr::Engine& engine = *game->window.engine();
  json state;
  state["report"] = json::parse(tr::app::PlayReportJson(engine, 0, nullptr));
  tr::Renderer& renderer = engine.renderer();
  if (auto* sdl = dynamic_cast<tr::frontend::SdlRenderer*>(&renderer)) {
    const tr::frontend::ViewRect& v = sdl->View();
    state["view"] = {{"x", v.x}, {"y", v.y}, {"w", v.w}, {"h", v.h}};
  }
  json ui = json::array();
  for (const tr::ui::UIElement& e : tr::ui::LayOutUI(engine.scene(), renderer.Width(), renderer.Height())) {
    const tr::ui::Button* b = e.object->GetComponent<tr::ui::Button>();
    ui.push_back({{"path", e.object->Path()},
                  {"x", e.rect.x},
                  {"y", e.rect.y},
                  {"w", e.rect.w},
                  {"h", e.rect.h},
                  {"button", b && b->enabled() && b->interactable}});
  }
  state["ui"] = std::move(ui);
  const tr::PointerState& pointer = tr::Input::Of(engine).Pointer();
  state["pointer"] = {{"x", pointer.position.x}, {"y", pointer.position.y}, {"held", pointer.held}};
  const std::string text = state.dump();
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// The tab is going away (hidden, closed): frames may not run again, so the store is
// written now, and from there copied to lasting storage.
EMSCRIPTEN_KEEPALIVE void tilerun_page_hidden(void* handle) {
  auto* game = static_cast<tr::app::BrowserGame*>(handle);
  if (tr::Engine* engine = game->window.engine()) engine->prefs().Flush();
}

}  // extern "C"
