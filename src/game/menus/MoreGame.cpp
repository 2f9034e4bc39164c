#include "game/menus/MoreGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemServices.h"
#include "game/services/ServiceSettings.h"

namespace tr::game {

void MoreGame::DeclareFields(FieldList<MoreGame>& f) {
  TR_METHOD(f, More);
  TR_METHOD(f, Privacy);
  TR_METHOD(f, Rate);
}

// Read at the tap: the addresses are looked up only when a player asks for one.
void MoreGame::Open(const char* which) {
  Engine& engine = scene().engine();
  ServiceSettings s = ServiceSettings::Load(engine.resources());
  const std::string key = which;
  const std::string& url = key == "moreGames" ? s.moreGamesUrl : key == "privacy" ? s.privacyUrl : s.storePageUrl;
  if (url.empty()) {
    Log::Warning(std::string(ServiceSettings::kFile) + ": no address is set for \"links." + key + "\"");
    return;
  }
  engine.system().OpenURL(url);  // the platform opens only http and https addresses
}

void MoreGame::More() { Open("moreGames"); }
void MoreGame::Privacy() { Open("privacy"); }
void MoreGame::Rate() { Open("storePage"); }

}  // namespace tr::game
