#pragma once
// The dressing a stadium carries: when the stadium starts it hands its first pole lights and
// first small lights to the match settings, which switch them with the day time from then on, and
// has the match settings pick the sky and the ground. A stadium without lights of a kind hands
// none of that kind over.
#include <vector>

#include "platform/Component.h"

class StadiumProperties : public platform::Component {
 public:
  std::vector<platform::SceneObject*> PoleLights;
  std::vector<platform::SceneObject*> SmallLights;

  void ApplyStadium();

 protected:
  void OnStart() override { ApplyStadium(); }
};
