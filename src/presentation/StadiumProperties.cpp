/*
 * Applies the stadium's field texture, detail objects, lights, sky and ground in one pass; the
 * first two need no match settings and are done even without them.
 */
#include "presentation/StadiumProperties.h"

#include "match/MatchSettings.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/render/Renderer.h"

void StadiumProperties::ApplyStadium() {
  if (FieldRenderer) FieldRenderer->material().SetMainTexture(FieldTexture);
  StadiumQualityOptimization();
  MatchSettings* settings = MatchSettings::Instance();
  if (!settings) return;
  if (!PoleLights.empty()) settings->StadiumLightPoles = PoleLights.front();
  if (!SmallLights.empty()) settings->StadiumSmallLights = SmallLights.front();
  settings->ApplySkybox();
  settings->ApplyRandomGroundTexture();
}

void StadiumProperties::StadiumQualityOptimization() {
  const int quality = platform::SecurePrefs::GetInt("GraphicsQuality", 0);
  // Any value but 0 and 1 counts as high, and the fallback of 0 hides the details.
  const bool high = quality != 0 && quality != 1;
  for (platform::SceneObject* detail : TurnOffForLowDevices)
    if (detail) detail->SetActive(high);
}
