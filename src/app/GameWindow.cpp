/*
 * Assembles a playable game from the command line, steps it frame by frame and shuts it down. The
 * session and the ads use the engine, and the engine uses the store, so they are built from the
 * store upwards and taken down in reverse. The status starts at 1 and becomes the session's own
 * once that has been made, so an early exit already counts as a failure.
 */
#include "app/GameWindow.h"

#include <chrono>
#include <iostream>
#include <random>

#include "app/Commands.h"
#include "app/WindowAds.h"
#include "app/frontend/WindowSession.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Resources.h"
#include "game/BackKey.h"
#include "game/GameNames.h"
#include "game/services/RatePrompt.h"

namespace tr::app {

// Members are destroyed in reverse order, so the session goes before the ads.
struct GameWindow::Parts {
  WindowAds ads;
  frontend::WindowSession session;
  Parts(Engine& engine, const frontend::WindowOptions& w) : ads(engine), session(engine, w) {}
};

GameWindow::GameWindow(const GlobalOptions& g, SqlitePrefStore::Options storeOptions) {
  EngineSettings settings;
  settings.assetFolder = Resources::FindAssetFolder(g.assetsDir);
  if (settings.assetFolder.empty()) {
    std::cerr << "tilerun: no asset folder found; give one with --assets DIR\n";
    // No parts exist yet, so Frame returns false and Finish returns 1 without touching the missing
    // store.
    return;
  }
  settings.seed = g.seedGiven ? static_cast<uint64_t>(g.seed) : std::random_device{}();
  // The store outlives the engine that writes to it.
  prefs_ = std::make_unique<SqlitePrefStore>(g.prefsPath.empty() ? SqlitePrefStore::DefaultPath() : g.prefsPath,
                                             std::move(storeOptions));
  engine_ = std::make_unique<Engine>(settings);
  game::RegisterGameNames(*engine_);
  engine_->SetPrefs(prefs_.get());
  frontend::WindowOptions w;
  w.scene = g.scene;
  w.touchControls = g.touch;
  w.recordPath = g.recordPath;
  w.onEscape = game::HandleBackKey;
  if (g.level >= 0) {
    // Written before the session is made, so the level is in the store when the start scene opens.
    prefs_->SetInt("CurrentLevel", g.level);
    if (w.scene.empty()) w.scene = "Game";
  }
  game::RatePrompt::CountLaunch(*prefs_);
  parts_ = std::make_unique<Parts>(*engine_, w);
  status_ = parts_->session.OpenStatus();
}

GameWindow::~GameWindow() {
  parts_.reset();
  engine_.reset();
}

bool GameWindow::Frame() {
  if (!parts_ || status_ != 0) return false;
  // The result is kept rather than returned at once, so the store's timer is also checked on the
  // last frame.
  const bool goesOn = parts_->session.Frame();
  // A store without a worker thread has its timer run here.
  prefs_->FlushIfDue(std::chrono::steady_clock::now());
  return goesOn;
}

void GameWindow::WaitForNextFrame() {
  if (parts_) parts_->session.WaitForNextFrame();
}

// A second call finds no parts and just returns the stored status. The parts are destroyed before
// the flush, so preferences they write while closing are included.
int GameWindow::Finish() {
  if (!parts_) return status_;
  if (status_ == 0) status_ = parts_->session.Finish();
  parts_.reset();
  prefs_->Flush();
  return status_;
}

}  // namespace tr::app
