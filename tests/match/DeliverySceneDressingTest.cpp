// The match scene's dressing: the stadium, sky and floodlights by the day time, pitch and ball
// looks, confetti.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/DeliveryScene.h"
#include "match/MatchSettings.h"
#include "match/Stadium.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Skybox.h"

namespace {

using testing_support::DeliveryScene;

// The numbers matter beyond the enum: ApplyStadium uses a stadium's number to pick its place, and
// the name builds the template path. A new stadium therefore belongs at the end, with a template
// of the same name.
TEST(DeliverySceneDressing, StadiumsKeepTheirNumbersAndEachHasItsTemplate) {
  DeliveryScene scene;
  const std::vector<std::pair<Stadium, std::string>> stadiums = {{Stadium::QBW, "QBW"},
                                                                 {Stadium::Oval, "Oval"},
                                                                 {Stadium::Sydney, "Sydney"},
                                                                 {Stadium::EdenGardens, "EdenGardens"},
                                                                 {Stadium::Kelanport, "Kelanport"},
                                                                 {Stadium::Ferozmere, "Ferozmere"},
                                                                 {Stadium::Dubai, "Dubai"},
                                                                 {Stadium::BasinReserve, "BasinReserve"},
                                                                 {Stadium::Newlands, "Newlands"},
                                                                 {Stadium::Barbados, "Barbados"},
                                                                 {Stadium::Dhaka, "Dhaka"},
                                                                 {Stadium::Gwadar, "Gwadar"},
                                                                 {Stadium::Kabul, "Kabul"},
                                                                 {Stadium::Harare, "Harare"}};
  // The table is written in enum order, so the index doubles as the expected number: QBW is 0,
  // EdenGardens 3 and Harare 13.
  for (std::size_t i = 0; i < stadiums.size(); ++i) {
    const auto& [stadium, name] = stadiums[i];
    EXPECT_EQ(static_cast<int>(stadium), static_cast<int>(i)) << name;
    EXPECT_EQ(EnumNames<Stadium>::Name(stadium), name);
    EXPECT_EQ(MatchSettings::StadiumTemplate(stadium), "Stadiums/" + name);
    // Building the path is not enough: the template must also be registered, or there would be
    // nothing to place.
    EXPECT_NE(scene.runtime.registry().FindTemplate("Stadiums/" + name), nullptr) << name;
  }
}

TEST(DeliverySceneDressing, TheMatchsStadiumIsPlacedByNameAndBringsItsFloodlights) {
  DeliveryScene scene;
  MatchController& match = *MatchController::Instance();
  // Set before the loads below, because the floodlights are switched while the scene comes up.
  match.matchDayTime = MatchController::DayTime::Night;
  for (const Stadium stadium : {Stadium::QBW, Stadium::EdenGardens, Stadium::Harare}) {
    const std::string name(EnumNames<Stadium>::Name(stadium));
    SCOPED_TRACE(name);
    // A new capture for each stadium, so a line logged for one is not blamed on the next.
    platform::LogCapture log;
    match.matchStadium = stadium;
    scene.runtime.LoadScene(GameplayScene::kSceneName);
    scene.runtime.Step();
    scene.runtime.Step();
    // Fetched again after each load, since the settings read here must be those of the newly
    // loaded scene.
    const MatchSettings& settings = *MatchSettings::Instance();
    ASSERT_NE(settings.Stadium_Inst, nullptr);
    EXPECT_EQ(settings.Stadium_Inst->name(), name);
    // Both lights are found by child name inside the placed stadium, so a template without
    // "PoleLights" or "SmallLights" would leave a null here.
    EXPECT_EQ(settings.StadiumLightPoles, settings.Stadium_Inst->Find("PoleLights"));
    EXPECT_EQ(settings.StadiumSmallLights, settings.Stadium_Inst->Find("SmallLights"));
    ASSERT_NE(settings.StadiumLightPoles, nullptr);
    EXPECT_TRUE(settings.StadiumLightPoles->activeSelf()) << "a night match switches them on";
    EXPECT_TRUE(settings.StadiumSmallLights->activeSelf());
    // A template that could not be found would be reported with its path, so no logged line may
    // contain "Stadiums/".
    for (const auto& line : log.Lines())
      EXPECT_EQ(line.text.find("Stadiums/"), std::string::npos) << line.text;
  }

  // From here on ApplyStadium is called directly, without loading the scene again.
  MatchSettings& settings = *MatchSettings::Instance();
  std::vector<platform::SceneObject*> points;
  for (int i = 0; i < 4; ++i) {
    points.push_back(&scene.runtime.CreateObject("Place" + std::to_string(i)));
    // The places lie 10 apart along x: 0, 10, 20 and 30. EdenGardens is number 3, so it must stand
    // at x = 30.
    points.back()->SetPosition(glm::vec3(10.0f * static_cast<float>(i), 0, 5.0f));
  }
  settings.stadiumInstPoints = points;
  match.matchStadium = Stadium::EdenGardens;
  settings.ApplyStadium();
  EXPECT_EQ(settings.Stadium_Inst->name(), "EdenGardens");
  EXPECT_EQ(settings.Stadium_Inst->position(), glm::vec3(30.0f, 0, 5.0f)) << "at the place of its number";

  platform::LogCapture log;
  platform::SceneObject* placed = settings.Stadium_Inst;
  // One past Harare, the last stadium at 13. The number has no name, so the previous stadium must
  // stay as it is and a warning must give the number.
  match.matchStadium = static_cast<Stadium>(14);
  settings.ApplyStadium();
  EXPECT_EQ(settings.Stadium_Inst, placed) << "a number without a stadium places none";
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "stadium 14"));
}

TEST(DeliverySceneDressing, ADayAndNightMatchTurnsToNightForTheLastInnings) {
  DeliveryScene scene;
  MatchSettings& settings = *MatchSettings::Instance();
  // Two day skies and one night sky. Either day sky may be chosen, so the day check looks at the
  // start of the name, while the night check can ask for the exact one.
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
  // The innings flag is all that changes between the two calls, so the new sky and the lights can
  // come from nothing else.
  match.lastInnings = true;
  settings.ApplySkybox();
  EXPECT_EQ(scene.runtime.GetSystem<platform::Skybox>().material()->name(), "Night1");
  EXPECT_TRUE(settings.StadiumLightPoles->activeSelf());
  EXPECT_TRUE(settings.StadiumSmallLights->activeSelf());

  // lastInnings is still true. Day3 is the sole day sky now, so a call that picked a sky again
  // would show it; Night1 staying proves that the sky was left alone.
  match.matchDayTime = MatchController::DayTime::Day;
  settings.SkyBoxMaterials = {platform::Material("Day3")};
  settings.ApplySkybox();
  EXPECT_EQ(scene.runtime.GetSystem<platform::Skybox>().material()->name(), "Night1")
      << "a day match keeps its sky in the last innings";
}

TEST(DeliverySceneDressing, PitchByConditionBallByModeAndTimedConfetti) {
  // The mode is passed in because the ball's colour depends on it.
  DeliveryScene scene(MatchMode::TestMatch);
  MatchSettings& settings = *MatchSettings::Instance();
  platform::Renderer& pitch = *scene.runtime.Find("Pitch")->GetComponent<platform::Renderer>();
  settings.PitchGO = &pitch;
  // Both lists follow the order Dry, Dusty, Green, so one index serves the texture and its normal
  // map. Reordering just one list would pair a pitch with the wrong relief.
  settings.PitchTextures = {"Pitch/Dry", "Pitch/Dusty", "Pitch/Green"};
  settings.PitchNormalMaps = {"Pitch/DryN", "Pitch/DustyN", "Pitch/GreenN"};
  MatchController::Instance()->matchPitchCondition = MatchController::PitchCondition::Green;
  settings.ApplyPitch();
  EXPECT_EQ(pitch.material().mainTexture(), "Pitch/Green");
  EXPECT_EQ(pitch.material().GetTexture("_BumpMap"), "Pitch/GreenN");
  // The normal map and its shader keyword are switched on together by ApplyPitch.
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
  // Shown at once and hidden by a timer. The two runs bracket the 2 seconds: still visible at 1.9,
  // gone by 2.1.
  settings.ActivateConfetti(&confetti, 2.0f);
  EXPECT_TRUE(confetti.activeSelf());
  scene.runtime.RunFor(1.9);
  EXPECT_TRUE(confetti.activeSelf());
  scene.runtime.RunFor(0.2);
  EXPECT_FALSE(confetti.activeSelf());
  // The reference is dropped with the timer, so a later DeactivateConfetti again finds nothing to
  // hide.
  EXPECT_EQ(settings.ActiveConfetti, nullptr);
}

}  // namespace
