#pragma once
// Dresses the match scene for the chosen match: the stadium, the pitch texture of its condition,
// the ball's colour by match mode, a day or night sky with the floodlights, a ground texture,
// confetti, and the player's visual aids (ball marker and trails).
#include <string>
#include <vector>

#include "match/Stadium.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
}

class MatchSettings : public platform::Component, public platform::SingleInstance<MatchSettings> {
 public:
  static MatchSettings* Instance() { return Get(); }

  platform::SceneObject* StadiumLightPoles = nullptr;
  platform::SceneObject* StadiumSmallLights = nullptr;
  std::vector<platform::Material> SkyBoxMaterials;
  std::vector<platform::Material> NightSkyBoxMaterials;
  platform::Renderer* PitchGO = nullptr;
  platform::Material* PitchMat = nullptr;
  // By pitch condition: Dry 0, Dusty 1, Green 2.
  std::vector<std::string> PitchTextures;
  std::vector<std::string> PitchNormalMaps;
  platform::Renderer* GroundGO = nullptr;
  std::vector<platform::Material> GroundMats;
  std::vector<std::string> GroundTextures;
  std::vector<std::string> GroundTexturesPack2;
  std::string GroundNormalMap;
  std::string GroundNormalMapPack2;
  std::vector<platform::SceneObject*> stadiumPrefabs;
  // By Stadium value.
  std::vector<platform::SceneObject*> stadiumInstPoints;
  platform::SceneObject* Stadium_Inst = nullptr;
  // The ball's renderer carries the ball material.
  platform::Renderer* ballMaterial = nullptr;
  std::string whiteBallTexture;
  std::string redBallTexture;
  int testStadium = 0;
  int GroundAppliedTexture = 0;
  // 1 or 2.
  int GroundTexturePack = 1;
  platform::SceneObject* EntranceConfettiGO = nullptr;
  platform::SceneObject* UmpireConfettiGO = nullptr;
  platform::SceneObject* BowlerCelebConfettiGO = nullptr;
  platform::SceneObject* ActiveConfetti = nullptr;
  bool show_ballMarker = true, show_shotLineArrow = true, show_bowlingTrail = true, show_shotTrail = true,
       show_throwTrail = true, show_dropPointMarker = true;
  platform::SceneObject *ballMarker = nullptr, *shotLineArrow = nullptr, *bowlingTrail = nullptr,
                        *shotTrail = nullptr, *throwTrail = nullptr;

  // The template a stadium is placed from: "Stadiums/" + the value's name.
  static std::string StadiumTemplate(Stadium stadium);

  void ApplyMatchSettings();
  // A value without a name places no stadium (a warning).
  void ApplyStadium();
  void ApplyPitch();
  void ApplyBallTexture();
  void ApplySkybox();
  void ApplyRandomGroundTexture();
  void ActivateConfetti(platform::SceneObject* CurrentConfetti, float timer);
  void DeactivateConfetti();
  void SetTrails();

 protected:
  void OnCreate() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void SetLights(bool on);
};
