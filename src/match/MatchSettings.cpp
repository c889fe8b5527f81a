/*
 * Turns the chosen match's stadium, conditions and mode into textures, lights and placed objects
 * in the scene. Creation claims the shared instance and applies the stadium, pitch and ball at
 * once; the sky, ground, confetti and aids wait for their own calls. The choices are read from
 * MatchController and the static match mode, so they must be set before the step that uses them
 * runs. A missing object or a short texture list makes a step skip that part and leave it as it
 * was.
 */
#include "match/MatchSettings.h"

#include "match/MatchController.h"
#include "menus/MatchMode.h"
#include "menus/MenuModesController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Skybox.h"

namespace {
constexpr const char* kNormalMapKeyword = "_NORMALMAP";
constexpr const char* kBumpMap = "_BumpMap";

// Returns null for an index past the end; a negative int cast to size_t becomes huge, so it gives
// null too. The pointer refers into the list and lasts only while the list is unchanged.
template <class T>
const T* Pick(const std::vector<T>& list, std::size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}
}  // namespace

void MatchSettings::OnCreate() {
  ClaimInstance();
  ApplyMatchSettings();
}

void MatchSettings::RegisterMethods(platform::MethodTable& table) const {
  // Invoke finds the method by this string, so it must match the one ActivateConfetti passes.
  table.Add("DeactivateConfetti", &MatchSettings::DeactivateConfetti);
}

void MatchSettings::ApplyMatchSettings() {
  ApplyStadium();
  ApplyPitch();
  ApplyBallTexture();
}

std::string MatchSettings::StadiumTemplate(Stadium stadium) {
  return "Stadiums/" + std::string(EnumNames<Stadium>::Name(stadium));
}

void MatchSettings::ApplyStadium() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  const std::string_view name = EnumNames<Stadium>::Name(match->matchStadium);
  const int index = static_cast<int>(match->matchStadium);
  if (name.empty()) {
    platform::Log::Warning("stadium {} has no name; no stadium is placed", index);
    return;
  }
  platform::SceneObject* stadium = runtime().Instantiate(StadiumTemplate(match->matchStadium));
  if (!stadium) return;
  // Without a point for its value, the stadium stays where Instantiate put it and is still kept in
  // Stadium_Inst.
  if (auto* const* point = Pick(stadiumInstPoints, static_cast<std::size_t>(index)); point && *point) {
    stadium->SetPosition((*point)->position());
    stadium->SetRotation((*point)->rotation());
  }
  Stadium_Inst = stadium;
}

void MatchSettings::ApplyPitch() {
  if (!PitchGO) return;
  PitchMat = &PitchGO->material();
  const MatchController* match = MatchController::Get();
  // With no match the pitch is dressed as Dry, index 0.
  const auto condition =
      static_cast<std::size_t>(match ? match->matchPitchCondition : MatchController::PitchCondition::Dry);
  if (const auto* texture = Pick(PitchTextures, condition)) PitchMat->SetMainTexture(*texture);
  PitchMat->EnableKeyword(kNormalMapKeyword);
  if (const auto* normal = Pick(PitchNormalMaps, condition)) PitchMat->SetTexture(kBumpMap, *normal);
}

void MatchSettings::ApplyBallTexture() {
  if (!ballMaterial) return;
  const MatchMode mode = MenuModesController::matchMode;
  if (mode == MatchMode::ODI || mode == MatchMode::T20)
    ballMaterial->material().SetMainTexture(whiteBallTexture);
  if (mode == MatchMode::TestMatch) ballMaterial->material().SetMainTexture(redBallTexture);
}

void MatchSettings::SetLights(bool on) {
  if (StadiumLightPoles) StadiumLightPoles->SetActive(on);
  if (StadiumSmallLights) StadiumSmallLights->SetActive(on);
}

void MatchSettings::ApplySkybox() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  const auto pickSky = [this](const std::vector<platform::Material>& skies) {
    if (skies.empty()) return;
    runtime().GetSystem<platform::Skybox>().SetMaterial(
        skies[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(skies.size())))]);
  };
  // In the last innings only a day-night match changes: it gets a night sky and lights, while the
  // others keep what they had.
  if (match->lastInnings) {
    if (match->matchDayTime != MatchController::DayTime::DaynNight) return;
    pickSky(NightSkyBoxMaterials);
    SetLights(true);
    return;
  }
  // A day-night match counts as day here, so before the last innings its lights are off.
  const bool night = match->matchDayTime == MatchController::DayTime::Night;
  pickSky(night ? NightSkyBoxMaterials : SkyBoxMaterials);
  SetLights(night);
}

void MatchSettings::ApplyRandomGroundTexture() {
  if (!GroundGO) return;
  GroundMats = GroundGO->materials();
  const MatchController* match = MatchController::Get();
  // A loaded match keeps the pack and index already held, so its ground stays the same; they must
  // be restored before this call.
  if (!match || !match->savedMatchLoaded) {
    // A roll of 70 gives pack 1 and 40 gives pack 2, which comes up about twice as often.
    GroundTexturePack = platform::Random::Range(0, 100) >= 66 ? 1 : 2;
    const auto& pack = GroundTexturePack == 1 ? GroundTextures : GroundTexturesPack2;
    GroundAppliedTexture = pack.empty() ? 0 : platform::Random::Range(0, static_cast<int>(pack.size()));
  }
  const auto& pack = GroundTexturePack == 1 ? GroundTextures : GroundTexturesPack2;
  const std::string& normal = GroundTexturePack == 1 ? GroundNormalMap : GroundNormalMapPack2;
  const auto* texture = Pick(pack, static_cast<std::size_t>(GroundAppliedTexture));
  for (platform::Material& material : GroundMats) {
    if (texture) material.SetMainTexture(*texture);
    material.EnableKeyword(kNormalMapKeyword);
    material.SetTexture(kBumpMap, normal);
  }
  GroundGO->SetMaterials(GroundMats);
}

void MatchSettings::ActivateConfetti(platform::SceneObject* CurrentConfetti, float timer) {
  if (!CurrentConfetti) return;
  CurrentConfetti->SetActive(true);
  ActiveConfetti = CurrentConfetti;
  // A timer of zero or less leaves the confetti on until DeactivateConfetti is called.
  if (timer > 0) Invoke("DeactivateConfetti", timer);
}

void MatchSettings::DeactivateConfetti() {
  if (!ActiveConfetti) return;
  ActiveConfetti->SetActive(false);
  ActiveConfetti = nullptr;
}

void MatchSettings::SetTrails() {
  const auto show = [](platform::SceneObject* aid, bool on) {
    if (aid) aid->SetActive(on);
  };
  show(ballMarker, show_ballMarker);
  show(bowlingTrail, show_bowlingTrail);
  show(shotTrail, show_shotTrail);
  show(shotLineArrow, show_shotLineArrow);
  show(throwTrail, show_throwTrail);
}
