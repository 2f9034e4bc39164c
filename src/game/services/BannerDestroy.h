#pragma once
// Where removing the banner would attach. Nothing uses it: its banner view is never set
// and its steps are empty, so the banner is never removed.
#include <memory>

#include "engine/ads/AdObjects.h"
#include "engine/core/Behaviour.h"

namespace tr::game {

class BannerDestroy : public Behaviour {
 public:
  std::shared_ptr<ads::BannerView> bannerView;
  static void DeclareFields(FieldList<BannerDestroy>& f);
  void Awake() override {}
  void Update() override {}
};

}  // namespace tr::game
