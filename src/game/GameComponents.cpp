#include "game/GameComponents.h"

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/GameManager.h"
#include "game/level/BackgroundManager.h"
#include "game/level/LevelLoad.h"
#include "game/level/MovingPlatform.h"
#include "game/level/ScaleBackground.h"
#include "game/level/SurfaceModifier.h"
#include "game/level/Water.h"
#include "game/play/ButtonTimer.h"
#include "game/play/CastleGate.h"
#include "game/play/DoorWin.h"
#include "game/play/Finish.h"
#include "game/play/GameEnd.h"
#include "game/play/GameOverTimer.h"
#include "game/play/IncludeTemplate.h"
#include "game/play/LevelManager.h"
#include "game/play/OneShotEffect.h"
#include "game/play/OpenGame.h"
#include "game/play/PlayComponents.h"
#include "game/play/TextTimer.h"
#include "game/play/UIManager.h"
#include "game/play/WinTimer.h"
#include "game/menus/HomeManager.h"
#include "game/menus/MoreGame.h"
#include "game/menus/SoundPlay.h"
#include "game/progress/LevelPanel.h"
#include "game/services/AdmobBanner.h"
#include "game/services/Admobs.h"
#include "game/services/AdsLoad.h"
#include "game/services/Adview.h"
#include "game/services/BannerDestroy.h"
#include "game/services/FireBaseManager.h"
#include "game/services/RatePrompt.h"
#include "game/services/ReviewRequest.h"
#include "engine/ads/AdComponents.h"
#include "kit/AudioManager.h"
#include "kit/KitComponents.h"

namespace tr::game {

void RegisterGameComponents() {
  static const bool once = [] {
    // The layers below first: game scenes name their components too.
    RegisterPhysicsComponents();
    ui::RegisterUIComponents();
    kit::RegisterKitComponents();
    auto& r = ComponentRegistry::Instance();
    r.Register<GameManager>("GameManager");
    r.Register<LevelManager>("LevelManager");
    r.Register<LevelLoad>("LevelLoad");
    r.Register<MovingPlatform>("MovingPlatform");
    r.Register<BackgroundManager>("BackgroundManager");
    r.Register<ScaleBackground>("ScaleBackground");
    RegisterPlayComponents();
    r.Register<Water>("Water");
    r.Register<SurfaceModifier>("SurfaceModifier");
    r.Register<OneShotEffect>("OneShotEffect");  // splashes: only templates name it
    // The HUD, the level's start banner and finish, the end scenes' count-downs.
    r.Register<IncludeTemplate>("IncludeTemplate");
    r.Register<UIManager>("UIManager");
    r.Register<OpenGame>("OpenGame");
    r.Register<Finish>("Finish");
    r.Register<CastleGate>("CastleGate");
    r.Register<GameEnd>("GameEnd");
    r.Register<DoorWin>("DoorWin");
    r.Register<GameOverTimer>("GameOverTimer");
    r.Register<WinTimer>("WinTimer");
    r.Register<TextTimer>("TextTimer");
    r.Register<ButtonTimer>("ButtonTimer");
    // The home screen, its level panel, advertising and the service hooks.
    ads::RegisterAdComponents();
    if (!r.Find("AudioManager")) r.Register<kit::AudioManager>("AudioManager");  // the home screen's sound board
    r.Register<HomeManager>("HomeManager");
    r.Register<SoundPlay>("SoundPlay");
    r.Register<MoreGame>("MoreGame");
    r.Register<LevelPanel>("LevelPanel");
    r.Register<Admobs>("Admobs");
    r.Register<AdmobBanner>("AdmobBanner");
    r.Register<AdsLoad>("AdsLoad");
    r.Register<Adview>("Adview");
    r.Register<FireBaseManager>("FireBaseManager");
    r.Register<ReviewRequest>("ReviewRequest");
    r.Register<BannerDestroy>("BannerDestroy");
    r.Register<RatePrompt>("RatePrompt");
    return true;
  }();
  (void)once;
}

}  // namespace tr::game
