#include "engine/core/SpriteAtlases.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tr {

struct SpriteAtlases::Atlas {
  bool ok = false;
  std::map<std::string, SpriteFrame> frames;
};

const SpriteFrame* SpriteAtlases::Find(const std::string& spriteName) {
  std::string why;
  const SpriteFrame* frame = Lookup(spriteName, &why);
  if (!frame && !reported_[spriteName]) {
    reported_[spriteName] = true;
    Log::Warning("sprite \"" + spriteName + "\": " + why + "; it draws nothing");
  }
  return frame;
}

bool SpriteAtlases::HasAtlasOf(const std::string& spriteName) {
  if (Lookup(spriteName, nullptr)) return true;
  const size_t colon = spriteName.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  auto it = atlases_.find(spriteName.substr(0, colon));
  return it != atlases_.end() && it->second && it->second->ok;
}

const SpriteFrame* SpriteAtlases::Lookup(const std::string& spriteName, std::string* why) {
  auto report = [why](const std::string& text) -> const SpriteFrame* {
    if (why) *why = text;
    return nullptr;
  };
  const size_t colon = spriteName.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == spriteName.size())
    return report("expected \"<atlas>:<frame>\"");
  const std::string atlasName = spriteName.substr(0, colon);
  auto& slot = atlases_[atlasName];
  if (!slot) {
    slot = std::make_shared<Atlas>();
    if (Resources::IsSafeRelativePath(atlasName)) {
      auto text = resources_.ReadFile("sprites/" + atlasName + ".json");
      auto image = resources_.Resolve("sprites/" + atlasName + ".png");
      if (text && image) {
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("frames") && j["frames"].is_object()) {
          slot->ok = true;
          for (const auto& [name, f] : j["frames"].items()) {
            if (!f.is_object()) continue;
            auto num = [&f = f](const char* k, float d) {  // named: clang 14 cannot capture a structured binding
              return f.contains(k) && f[k].is_number() ? f[k].get<float>() : d;
            };
            SpriteFrame frame;
            frame.texturePath = image->string();
            // A frame may name its own picture inside the asset folder (whole background pictures).
            if (f.contains("image") && f["image"].is_string()) {
              auto own = resources_.Resolve(f["image"].get<std::string>());
              if (!own) continue;
              frame.texturePath = own->string();
            }
            frame.pixels = {num("x", 0), num("y", 0), num("w", 0), num("h", 0)};
            frame.pivot = {num("px", 0.5f), num("py", 0.5f)};
            slot->frames[name] = frame;
          }
        }
      }
    }
  }
  if (!slot->ok) return report("no readable atlas assets/sprites/" + atlasName + ".json");
  auto it = slot->frames.find(spriteName.substr(colon + 1));
  if (it == slot->frames.end()) return report("no such frame in atlas \"" + atlasName + "\"");
  return &it->second;
}

}  // namespace tr
