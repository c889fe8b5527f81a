#pragma once
// The dressing a stadium carries: when the stadium starts it hands its first pole lights and
// first small lights to the match settings, which switch them with the day time from then on,
// puts its own texture on the field, and has the match settings pick the sky and the ground. A
// stadium without lights of a kind hands none of that kind over. Its detail objects show only at
// the highest graphics setting.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class Renderer;
}

class StadiumProperties : public platform::Component, public platform::SingleInstance<StadiumProperties> {
 public:
  static StadiumProperties* GetSharedInstance() { return Get(); }

  std::string Stadium_name;
  std::vector<platform::SceneObject*> PoleLights;
  std::vector<platform::SceneObject*> SmallLights;
  std::vector<std::string> GroundTextures;
  platform::Renderer* FieldRenderer = nullptr;
  std::string FieldTexture;
  std::vector<platform::SceneObject*> TurnOffForLowDevices;

  void ApplyStadium();
  // The saved "GraphicsQuality": the detail objects show above the two lower settings.
  void StadiumQualityOptimization();

 protected:
  // The first stadium made keeps the instance.
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override { ApplyStadium(); }
};
