#include "presentation/StadiumProperties.h"

#include "match/MatchSettings.h"

void StadiumProperties::ApplyStadium() {
  MatchSettings* settings = MatchSettings::Instance();
  if (!settings) return;
  if (!PoleLights.empty()) settings->StadiumLightPoles = PoleLights.front();
  if (!SmallLights.empty()) settings->StadiumSmallLights = SmallLights.front();
  settings->ApplySkybox();
  settings->ApplyRandomGroundTexture();
}
