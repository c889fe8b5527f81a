// What one delivery is: swing sign, speed fill and no-ball, the pitch of the match, the
// fallbacks for a missing quadrant or release point, the replay record of the factors, the user's
// drag of the pitch marker and the controller's random pick among its arguments.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/PF_Pitch.h"
#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "match/PitchCharacterstics.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::DeliveryScene;
using BowlerType = PF_PlayerBowlingData::BowlerType;
using Length = Controller::BallLength;

// The cases pair each direction button with the swing it must select. Button 2 shares si_Straight
// with button 0, and the replay field alone tells them apart afterwards.
TEST(DeliveryParameters, DirectionButtonsGiveTheSwingSignAndTheSlowBallNoSwing) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  // -1 gives +1, 0 gives 0, 1 gives -1 and the slow ball 0.
  const std::pair<int, Controller::SwingInput> cases[] = {{-1, Controller::SwingInput::si_Right},
                                                          {0, Controller::SwingInput::si_Straight},
                                                          {1, Controller::SwingInput::si_Left},
                                                          {2, Controller::SwingInput::si_Straight}};
  for (const auto& [sI, sign] : cases) {
    // SetBallDirection writes all three values checked below, so each pass overwrites the last one
    // and the cases can share one match.
    c.SetBallDirection(sI);
    EXPECT_EQ(c.swingInput, sign);
    // Just the sign counts, so the size of the factor may change without touching this test. For
    // sI = -1 expected is 1 and the factor must be positive; for 0 and 2 expected is 0 and both
    // comparisons must come out false, which leaves zero.
    const float expected = static_cast<float>(sI == 2 ? 0 : -sI);
    EXPECT_EQ(c.swingFactor > 0, expected > 0) << "the left button (-1) swings to +x";
    EXPECT_EQ(c.swingFactor < 0, expected < 0);
    // The raw button number is kept, not the swing it led to: 2 stays 2 although it swings like 0.
    EXPECT_EQ(c.replay_SI, sI);
  }
}

TEST(DeliveryParameters, AFillAboveTheLimitIsANoBall) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  Controller& c = scene.controller();
  // The limit itself is still legal: 0.73 bowls a legit ball, and 0.7301, the smallest step tried
  // above it, turns the same ball into a no-ball.
  c.SetSpeedFactor(0.73f);
  EXPECT_EQ(match.CurrentBallDataStats->ball, MatchController::BallType::legit);
  // Copied now, because the second SetSpeedFactor call overwrites c.speedFactor.
  const float legal = c.speedFactor;
  c.SetSpeedFactor(0.7301f);
  EXPECT_EQ(match.CurrentBallDataStats->ball, MatchController::BallType::noBall);
  // The factor runs against the pace: a smaller value is a faster ball, so "no slower" is tested
  // with less-or-equal. The extra pace of a no-ball shows in bowlSpeedExtra instead.
  EXPECT_LE(c.speedFactor, legal) << "a fuller meter is no slower";
  EXPECT_GT(c.bowlSpeedExtra, 0.0f);
}

TEST(DeliveryParameters, TheMatchPitchIsTheTableRowOfTheSameName) {
  const std::pair<MatchController::PitchCondition, const char*> cases[] = {
      {MatchController::PitchCondition::Dry, "Dry"},
      {MatchController::PitchCondition::Dusty, "Dusty"},
      {MatchController::PitchCondition::Green, "Green"}};
  for (const auto& [condition, name] : cases) {
    SCOPED_TRACE(name);
    DeliveryScene scene;
    // The fixture has already loaded the scene once, so the condition is set first and the scene
    // then loaded again to let the pitch pick its row. Two steps follow the load, as in the
    // fixture, before anything is read.
    MatchController::Instance()->matchPitchCondition = condition;
    scene.runtime.ReloadScene();
    scene.runtime.Step();
    scene.runtime.Step();
    // Looked up after the reload, so the reference belongs to the new scene.
    const PitchCharacterstics& pitch = *scene.controller().pitchCharacteristics;
    ASSERT_NE(pitch.pitchData, nullptr);
    // Enum and table are matched by name and not by number, so reordering either one does not
    // break the link, but renaming a condition does.
    EXPECT_EQ(EnumNames<PF_Pitch::PitchType>::Name(pitch.pitchData->pitchType), name);
    EXPECT_EQ(pitch.swingFactor, pitch.pitchData->swingFactor);
    EXPECT_EQ(pitch.bounce, pitch.pitchData->bounce);
  }
}

TEST(DeliveryParameters, AMissingQuadrantFallsBackToOneOfTheSameLengthAndCombination) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  // Leave the right-arm over, right-handed good length with straight-only quadrants.
  platform::PlistValue* good = c.bowlerOptions.Find("GoodLength");
  // Each lookup passes a null on, so a missing key at any level ends at the assertion below and
  // not in a null dereference.
  platform::PlistValue* combo = good ? good->Find("RL") : nullptr;
  platform::PlistValue* quadrants = combo ? combo->Find("quadrants") : nullptr;
  ASSERT_NE(quadrants, nullptr);
  platform::PlistValue only = platform::PlistValue::MakeArray();
  // A copy, since the assignment to *quadrants further down replaces the array that this row comes
  // from.
  platform::PlistValue straight = quadrants->At(0);
  platform::PlistValue codes = platform::PlistValue::MakeArray();
  codes.Push("S");
  // The row now answers to "S" alone. A request for bd_Right therefore matches nothing under this
  // length and combination, which forces the fallback.
  straight.Set("swingCodes", codes);
  only.Push(straight);
  *quadrants = only;
  // Must name the same combination as the "RL" key edited above, or the untouched rows of another
  // one would be used.
  c.batsmanToBowlerCombo = Controller::BatsmanToBowlerCombination::RL;
  platform::LogCapture capture;
  c.IntelligentPitchPosition(Controller::BallDirection::bd_Right, Length::GoodLength);
  // A warning and not an error: the ball is still placed, from a row with other swing codes.
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "NO QUADRANT FOUND"));
  const glm::vec3 marker = c.ballOnPitchPosition->localPosition();
  EXPECT_EQ(c.TestBallPosition, marker);
  const float x1 = std::stof(straight.Get("xValues").Get("x1").AsString());
  const float x2 = std::stof(straight.Get("xValues").Get("x2").AsString());
  // The row's x range is checked just for a marker inside 0.88 on either side; one at or beyond
  // that is not held to it.
  if (std::abs(marker.x) < 0.88f) {
    // Table distances are positive while the marker's local coordinates are negative, hence the
    // minus. With x1 = 0.1 and x2 = 0.2 the marker would lie between -0.2 and -0.1. The 1e-4
    // absorbs float rounding.
    EXPECT_GE(-marker.x, x1 - 1e-4f);
    EXPECT_LE(-marker.x, x2 + 1e-4f);
  }
  // The fallback changes the quadrant but keeps the length: z still falls in the good-length band,
  // from -6.3 to -4.2.
  EXPECT_GE(-marker.z, 4.2f - 1e-4f);
  EXPECT_LE(-marker.z, 6.3f + 1e-4f);
  EXPECT_EQ(quadrants->At(0).Get("qNumber").AsInt(), 1);
}

TEST(DeliveryParameters, AMalformedQuadrantIsSkippedWithAWarningAndTheBallPitchesFromAWellFormedOne) {
  // The one usable row. It is appended to the broken ones, so a search that stopped at the first
  // bad row would not reach it.
  const std::string good =
      "<dict><key>swingCodes</key><array><string>R</string></array><key>xValues</key>"
      "<dict><key>x1</key><string>0.1</string><key>x2</key><string>0.2</string></dict></dict>";
  struct Case {
    const char* name;
    std::string quadrants;
    // True where a well-formed row sits in a real list. The dictionary case holds a good row too,
    // yet counts as unplaced because its container is of the wrong kind.
    bool placed;
  };
  const Case cases[] = {
      {"a quadrant that is text", "<array><string>R</string>" + good + "</array>", true},
      {"swing codes in a dictionary",
       "<array><dict><key>swingCodes</key><dict><key>a</key><string>R</string></dict></dict>" + good +
           "</array>",
       true},
      {"x values in a list", "<array><dict><key>xValues</key><array/></dict>" + good + "</array>", true},
      {"quadrants in a dictionary", "<dict><key>a</key>" + good + "</dict>", false},
      {"no well-formed quadrant", "<array><integer>3</integer><array/></array>", false},
  };
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  c.batsmanToBowlerCombo = Controller::BatsmanToBowlerCombination::RL;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A minimal table with one length and one combination, so no other row can supply the
    // position. The numbers are written as strings here.
    auto table = platform::PropertyList::Parse(
        "<plist><dict><key>GoodLength</key><dict><key>zValues</key><dict><key>z1</key><string>5</string>"
        "<key>z2</key><string>6</string></dict><key>RL</key><dict><key>quadrants</key>" +
        test.quadrants + "</dict></dict></dict></plist>");
    ASSERT_TRUE(table.has_value());
    c.bowlerOptions = std::move(*table);
    // The scene is shared by all cases, so the marker is moved away each time. A z of 9 lies
    // outside the -6 to -5 band, so a marker left where it was cannot pass for a placed one.
    const glm::vec3 before(9.0f, c.ballOnPitchPosition->localPosition().y, 9.0f);
    c.ballOnPitchPosition->SetLocalPosition(before);
    platform::LogCapture capture;
    c.IntelligentPitchPosition(Controller::BallDirection::bd_Right, Length::GoodLength);
    const glm::vec3 marker = c.ballOnPitchPosition->localPosition();
    // With nothing to fall back on, the call logs an error and leaves the marker exactly where it
    // stood.
    if (!test.placed) {
      EXPECT_EQ(marker, before);
      EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "NO QUADRANT FOUND"));
      continue;
    }
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "malformed"));
    if (std::abs(marker.x) < 0.88f) {
      EXPECT_GE(-marker.x, 0.1f - 1e-4f);
      EXPECT_LE(-marker.x, 0.2f + 1e-4f);
    }
    EXPECT_GE(-marker.z, 5.0f - 1e-4f);
    EXPECT_LE(-marker.z, 6.0f + 1e-4f);
  }
}

TEST(DeliveryParameters, ATableNumberThatNoFloatHoldsReadsAsZeroWithAWarning) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  c.batsmanToBowlerCombo = Controller::BatsmanToBowlerCombination::RL;
  // Four unusable numbers: nan, 1e300 (a float ends near 3.4e38), minus infinity and a boolean.
  // Read as zero, they shrink both ranges to 0..0, so the random pick has one possible result.
  auto table = platform::PropertyList::Parse(
      "<plist><dict><key>GoodLength</key><dict><key>zValues</key><dict><key>z1</key><real>nan</real>"
      "<key>z2</key><real>1e300</real></dict><key>RL</key><dict><key>quadrants</key><array><dict>"
      "<key>swingCodes</key><array><string>R</string></array><key>xValues</key><dict><key>x1</key>"
      "<real>-inf</real><key>x2</key><true/></dict></dict></array></dict></dict></dict></plist>");
  ASSERT_TRUE(table.has_value());
  c.bowlerOptions = std::move(*table);
  platform::LogCapture capture;
  c.IntelligentPitchPosition(Controller::BallDirection::bd_Right, Length::GoodLength);
  const glm::vec3 marker = c.ballOnPitchPosition->localPosition();
  // Checked first because a NaN would make the comparison below false and silently skip the x
  // test.
  EXPECT_TRUE(std::isfinite(marker.x));
  if (std::abs(marker.x) < 0.88f) {
    EXPECT_EQ(marker.x, 0.0f);
  }
  EXPECT_EQ(marker.z, 0.0f);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "no finite number"));
}

TEST(DeliveryParameters, ReleasePointsTakeTheLastMatchingEntryOrFallBackInTheirList) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  PF_PlayerBowlingData data;
  data.bowlerType = BowlerType::RAMF;
  data.bowlerAction = PF_PlayerBowlingData::BowlerAction::medium_1;
  // The type selects the list entry and the action selects the place inside it: here entry 1,
  // place 1.
  EXPECT_EQ(c.GetReleasePoint(data), c.releasePointsList[1].actionList[1]);

  platform::SceneObject& later = scene.runtime.CreateObject("LaterMedium");
  // A second "medium" entry. Place 0 is filled with an existing point so that medium_1 still finds
  // its own point at place 1.
  c.releasePointsList.push_back({"medium", {c.releasePointsList[1].actionList[0], &later}});
  EXPECT_EQ(c.GetReleasePoint(data), &later) << "the later of two matching entries";

  // This type is looked up in the lefty list, where spin_2 would take place 2. With that place
  // removed, the last remaining point of the same entry is used and a warning logged.
  data.bowlerType = BowlerType::LAOS;
  data.bowlerAction = PF_PlayerBowlingData::BowlerAction::spin_2;
  c.releasePointsListLefty[2].actionList.pop_back();  // no third spin variant left
  platform::LogCapture capture;
  EXPECT_EQ(c.GetReleasePoint(data), c.releasePointsListLefty[2].actionList.back());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "no release point"));
  // Leaving over the wicket switches to a third list, even for a bowler type that otherwise uses
  // the first.
  c.isOverTheWicket = false;
  data.bowlerType = BowlerType::RAF;
  data.bowlerAction = PF_PlayerBowlingData::BowlerAction::fast_1;
  EXPECT_EQ(c.GetReleasePoint(data), c.releasePointsListATW[0].actionList[1]) << "around the wicket";
}

TEST(DeliveryParameters, TheReplayRecordKeepsTheFactorsSoAReplayRebuildsTheSamePath) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  // The combination must be known before the ball is pitched, because the quadrants are filed
  // under it.
  c.FindBatsmanToBowlerCombo();
  c.IntelligentPitchPosition(c.SetBallDirection(1), Length::FullLength);
  c.StartBall();
  // A copy, since the replayed ball builds its path in the same vector.
  const std::vector<glm::vec3> live = scene.ball().ballPath;
  ActionReplayManager& replay = *ActionReplayManager::instance();
  ASSERT_TRUE(replay.ball_parameters.hasFactors);
  EXPECT_EQ(replay.ball_parameters.swingFactor, c.swingFactor);
  EXPECT_EQ(replay.ball_parameters.speedFactor, c.speedFactor);
  EXPECT_EQ(replay.ball_parameters.bounceFactor, c.bounceFactor);

  // The direction and the pitch point are put into the record by hand; the three factors checked
  // above are what StartBall recorded itself.
  replay.ball_parameters.sI = 1;
  replay.ball_parameters.ballOnPitchPosition = c.ballOnPitchPosition->position();
  replay.isInReplayMode = true;
  // If the replay drew its factors again instead of reading them from the record, the new seed
  // would bend the path and the exact comparison below would fail.
  platform::Random::Seed(99);  // other draws than the live ball's
  c.Replay_SetBall();
  c.StartBall();
  EXPECT_EQ(scene.ball().ballPath, live);
  replay.isInReplayMode = false;
}

// Each form yields only its own arguments, and every one of them over enough draws.
TEST(DeliveryParameters, SelectRandomFromDrawsEachOfItsArgumentsAndNothingElse) {
  // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
  // then.
  platform::Random::Seed(5);
  using C = Controller;
  const std::pair<std::function<float()>, std::set<float>> forms[] = {
      {[] { return C::SelectRandomFrom(1, 2, 3); }, {1, 2, 3}},
      {[] { return C::SelectRandomFrom(1, 2, 3, 4); }, {1, 2, 3, 4}},
      {[] { return C::SelectRandomFrom(1, 2, 3, 4, 5); }, {1, 2, 3, 4, 5}},
      {[] { return C::SelectRandomFrom(1, 2, 3, 4, 5, 6); }, {1, 2, 3, 4, 5, 6}},
      {[] { return C::SelectRandomFrom(0.5f, 1.5f); }, {0.5f, 1.5f}},
      {[] { return C::SelectRandomFrom(0.5f, 1.5f, 2.5f); }, {0.5f, 1.5f, 2.5f}},
      {[] { return C::SelectRandomFrom(0.5f, 1.5f, 2.5f, 3.5f); }, {0.5f, 1.5f, 2.5f, 3.5f}}};
  for (const auto& [draw, arguments] : forms) {
    SCOPED_TRACE(arguments.size());
    std::set<float> seen;
    // With six equally likely arguments, one of them stays undrawn over 200 tries with a chance of
    // about (5/6)^200, below 1e-15. Comparing whole sets catches a foreign value as well as a
    // missing one.
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    EXPECT_EQ(seen, arguments);
  }
}

TEST(DeliveryParameters, TheUserDragsTheMarkerWithinHisAreaFromAValidTouch) {
  DeliveryScene scene;
  scene.NewMatch();
  Controller& c = scene.controller();
  GUIManager& display = *GUIManager::Instance();
  display.bowlerUIPanel = &scene.runtime.CreateObject("BowlingPanel");
  c.EnableUserBowlingInputs();
  platform::Input& input = platform::Input::Get();
  const float w = static_cast<float>(platform::Input::ScreenWidth());
  const float h = static_cast<float>(platform::Input::ScreenHeight());
  const glm::vec3 start = c.ballOnPitchPosition->localPosition();

  input.PressTouch(0, glm::vec2(w * 0.1f, h * 0.2f));  // left quarter, low: not a placing touch
  // A step after each touch event lets the controller see press, move and release in separate
  // frames.
  scene.runtime.Step();
  input.MoveTouch(0, glm::vec2(w * 0.1f + 5, h * 0.2f + 5));
  scene.runtime.Step();
  input.ReleaseTouch(0, glm::vec2(w * 0.1f + 5, h * 0.2f + 5));
  scene.runtime.Step();
  EXPECT_EQ(c.ballOnPitchPosition->localPosition(), start);

  input.PressTouch(0, glm::vec2(w * 0.6f, h * 0.5f));
  scene.runtime.Step();
  input.MoveTouch(0, glm::vec2(w * 0.6f + 4, h * 0.5f + 3));
  scene.runtime.Step();
  const glm::vec3 moved = c.ballOnPitchPosition->localPosition();
  EXPECT_NE(moved, start);
  // The area is mirrored in local space: its left edge has the larger x, and its top edge the
  // smaller z. The comparisons are strict, so the marker stays off the border itself.
  EXPECT_GT(moved.x, c.userTopRight->localPosition().x);
  EXPECT_LT(moved.x, c.userTopLeft->localPosition().x);
  EXPECT_GT(moved.z, c.userTopLeft->localPosition().z);
  EXPECT_LT(moved.z, c.userCenterLeft->localPosition().z);
  for (int i = 0; i < 60; ++i) {  // far upwards: the depth stops inside the area
    // The finger climbs 10 pixels a frame, up to 590 above where the drag had reached.
    input.MoveTouch(0, glm::vec2(w * 0.6f + 4, h * 0.5f + 3 + static_cast<float>(i) * 10));
    scene.runtime.Step();
  }
  EXPECT_LT(c.ballOnPitchPosition->localPosition().z, c.userCenterLeft->localPosition().z);
  EXPECT_GT(c.ballOnPitchPosition->localPosition().z, c.userTopLeft->localPosition().z);
  input.ReleaseTouch(0, glm::vec2(w * 0.6f, h * 0.9f));
  scene.runtime.Step();
  // The release clears the remembered position to zero, so nothing of this drag is carried into
  // the next one.
  EXPECT_EQ(c.ballOnPitchSpotLastPositionReference, glm::vec3(0.0f));
}

}  // namespace
