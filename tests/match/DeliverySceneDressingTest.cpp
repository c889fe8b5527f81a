// The match scene's dressing: sky and floodlights by the day time, pitch and ball looks, confetti.
#include <gtest/gtest.h>

#include "match/DeliveryScene.h"
#include "match/MatchSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Skybox.h"

namespace {

using testing_support::DeliveryScene;

TEST(DeliverySceneDressing, ADayAndNightMatchTurnsToNightForTheLastInnings) {
  DeliveryScene scene;
  MatchSettings& settings = *MatchSettings::Instance();
  settings.SkyBoxMaterials = {platform::Material("Day1"), platform::Material("Day2")};
  settings.NightSkyBoxMaterials = {platform::Material("Night1")};
  settings.StadiumLightPoles = &scene.runtime.CreateObject("Poles");
  settings.StadiumSmallLights = &scene.runtime.CreateObject("Lights");
  MatchController& match = *MatchController::Instance();
  match.matchDayTime = MatchController::DayTime::DaynNight;
  match.lastInnings = false;
  settings.ApplySkybox();
  const auto& sky = scene.runtime.GetSystem<platform::Skybox>().material();
  ASSERT_TRUE(sky.has_value());
  EXPECT_TRUE(sky->name().starts_with("Day"));
  EXPECT_FALSE(settings.StadiumLightPoles->activeSelf());
  match.lastInnings = true;
  settings.ApplySkybox();
  EXPECT_EQ(scene.runtime.GetSystem<platform::Skybox>().material()->name(), "Night1");
  EXPECT_TRUE(settings.StadiumLightPoles->activeSelf());
  EXPECT_TRUE(settings.StadiumSmallLights->activeSelf());

  match.matchDayTime = MatchController::DayTime::Day;
  settings.SkyBoxMaterials = {platform::Material("Day3")};
  settings.ApplySkybox();
  EXPECT_EQ(scene.runtime.GetSystem<platform::Skybox>().material()->name(), "Night1")
      << "a day match keeps its sky in the last innings";
}

TEST(DeliverySceneDressing, PitchByConditionBallByModeAndTimedConfetti) {
  DeliveryScene scene(MatchMode::TestMatch);
  MatchSettings& settings = *MatchSettings::Instance();
  platform::Renderer& pitch = *scene.runtime.Find("Pitch")->GetComponent<platform::Renderer>();
  settings.PitchGO = &pitch;
  settings.PitchTextures = {"Pitch/Dry", "Pitch/Dusty", "Pitch/Green"};
  settings.PitchNormalMaps = {"Pitch/DryN", "Pitch/DustyN", "Pitch/GreenN"};
  MatchController::Instance()->matchPitchCondition = MatchController::PitchCondition::Green;
  settings.ApplyPitch();
  EXPECT_EQ(pitch.material().mainTexture(), "Pitch/Green");
  EXPECT_EQ(pitch.material().GetTexture("_BumpMap"), "Pitch/GreenN");
  EXPECT_TRUE(pitch.material().IsKeywordEnabled("_NORMALMAP"));

  platform::Renderer& ball = *scene.ball().ballObject->GetComponent<platform::Renderer>();
  settings.ballMaterial = &ball;
  settings.whiteBallTexture = "Ball/White";
  settings.redBallTexture = "Ball/Red";
  settings.ApplyBallTexture();
  EXPECT_EQ(ball.material().mainTexture(), "Ball/Red") << "five-day matches use the red ball";

  settings.DeactivateConfetti();  // nothing showing: nothing happens
  platform::SceneObject& confetti = scene.runtime.CreateObject("Confetti");
  confetti.SetActive(false);
  settings.ActivateConfetti(&confetti, 2.0f);
  EXPECT_TRUE(confetti.activeSelf());
  scene.runtime.RunFor(1.9);
  EXPECT_TRUE(confetti.activeSelf());
  scene.runtime.RunFor(0.2);
  EXPECT_FALSE(confetti.activeSelf());
  EXPECT_EQ(settings.ActiveConfetti, nullptr);
}

}  // namespace
