#pragma once
// The advertising boards on the bowler's side: they stand at one of three depths by the bowler's
// type (fast, medium-fast, any other), set at every change of bowler.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/render/Material.h"

class PF_Player;

class StadiumAdsAnimation : public platform::Component, public platform::SingleInstance<StadiumAdsAnimation> {
 public:
  static StadiumAdsAnimation* Instance() { return Get(); }

  std::vector<platform::SceneObject*> BowlingSideAds;
  // Local depths: 0 for fast, 1 for medium-fast, 2 for every other bowler.
  std::array<float, 3> BowlingSideAds_Zpos{};
  std::vector<platform::Material> allAnimatingMaterials, allNonAnimatingMaterials;
  float scrollSpeed = -0.15f;

  // Each board keeps its local x and y and takes the bowler's depth.
  void AdjustBowlingSideAdsPos(const PF_Player& Bowler);

 protected:
  void OnCreate() override { ClaimLatestInstance(); }
};
