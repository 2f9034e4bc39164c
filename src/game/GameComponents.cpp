#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/GameManager.h"
#include "game/enemies/EnemyComponents.h"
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
#include "game/menus/MenuComponents.h"
#include "game/menus/MoreGame.h"
#include "game/menus/SoundPlay.h"
#include "game/progress/LevelPanel.h"
#include "game/progress/ProgressComponents.h"
#include "game/services/AdmobBanner.h"
#include "game/services/Admobs.h"
#include "game/services/AdsLoad.h"
#include "game/services/Adview.h"
#include "game/services/BannerDestroy.h"
#include "game/services/FireBaseManager.h"
#include "game/services/RatePrompt.h"
#include "game/services/ReviewRequest.h"
#include "engine/ads/AdComponents.h"
#include "kit/KitComponents.h"

namespace tr::game {

void RegisterGameComponents() {
  // The layers below first: game scenes name their components too.
  RegisterPhysicsComponents();
  ui::RegisterUIComponents();
  kit::RegisterKitComponents();
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, GameManager);
  TR_REGISTER_COMPONENT(r, LevelManager);
  TR_REGISTER_COMPONENT(r, LevelLoad);
  TR_REGISTER_COMPONENT(r, MovingPlatform);
  TR_REGISTER_COMPONENT(r, BackgroundManager);
  TR_REGISTER_COMPONENT(r, ScaleBackground);
  RegisterPlayComponents();
  RegisterEnemyComponents();
  TR_REGISTER_COMPONENT(r, Water);
  TR_REGISTER_COMPONENT(r, SurfaceModifier);
  TR_REGISTER_COMPONENT(r, OneShotEffect);  // splashes: only templates name it
  // The HUD, the level's start banner and finish, the end scenes' count-downs.
  TR_REGISTER_COMPONENT(r, IncludeTemplate);
  TR_REGISTER_COMPONENT(r, UIManager);
  TR_REGISTER_COMPONENT(r, OpenGame);
  TR_REGISTER_COMPONENT(r, Finish);
  TR_REGISTER_COMPONENT(r, CastleGate);
  TR_REGISTER_COMPONENT(r, GameEnd);
  TR_REGISTER_COMPONENT(r, DoorWin);
  TR_REGISTER_COMPONENT(r, GameOverTimer);
  TR_REGISTER_COMPONENT(r, WinTimer);
  TR_REGISTER_COMPONENT(r, TextTimer);
  TR_REGISTER_COMPONENT(r, ButtonTimer);
  // The home screen, its level panel, advertising and the service hooks (the home screen's
  // sound board is the kit's AudioManager, registered with the kit).
  ads::RegisterAdComponents();
  TR_REGISTER_COMPONENT(r, HomeManager);
  TR_REGISTER_COMPONENT(r, SoundPlay);
  TR_REGISTER_COMPONENT(r, MoreGame);
  TR_REGISTER_COMPONENT(r, LevelPanel);
  TR_REGISTER_COMPONENT(r, Admobs);
  TR_REGISTER_COMPONENT(r, AdmobBanner);
  TR_REGISTER_COMPONENT(r, AdsLoad);
  TR_REGISTER_COMPONENT(r, Adview);
  TR_REGISTER_COMPONENT(r, FireBaseManager);
  TR_REGISTER_COMPONENT(r, ReviewRequest);
  TR_REGISTER_COMPONENT(r, BannerDestroy);
  TR_REGISTER_COMPONENT(r, RatePrompt);
  RegisterMenuComponents();
  RegisterProgressComponents();
}

}  // namespace tr::game
