// The delivered ball's precomputed path: the computer's pitch point from the table, the bounce on
// the pitch marker, swing only after it, the path's length and the clamping of a bad pitch point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "play/WicketKeeperControl.h"

namespace {

using testing_support::DeliveryScene;
using BowlerType = PF_PlayerBowlingData::BowlerType;
using Length = Controller::BallLength;

// Reads one end of a length's band from the options table. The table keeps numbers as text, so
// they are parsed here, and std::stof throws if the entry is not a number.
float Band(const Controller& c, Length length, const char* key) {
  return std::stof(c.bowlerOptions.Get(Controller::LengthName(length)).Get("zValues").Get(key).AsString());
}

// Each bowler type and length: the pitch point comes from the length's band, the path pitches on
// the marker at its pitch index and swings only after it.
TEST(BallFlight, ComputerDeliveryPitchesFromTheTableAndSwingsOnlyAfterTheBounce) {
  // One scene serves 8 bowler types, 4 lengths and 3 swing values, 96 deliveries in all. NewMatch
  // runs once per type, and each delivery builds its path afresh.
  DeliveryScene scene;
  for (int type = 0; type < 8; ++type) {
    scene.NewMatch(static_cast<BowlerType>(type));
    Controller& c = scene.controller();
    for (int l = 0; l < 4; ++l) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " length " << l);
      const auto length = static_cast<Length>(l);
      // The table is keyed by combination as well as length, so the combination is worked out
      // before a direction and a pitch point are chosen.
      c.FindBatsmanToBowlerCombo();
      for (int sI : {-1, 0, 1}) {
        const Controller::BallDirection direction = c.SetBallDirection(sI);
        c.IntelligentPitchPosition(direction, length);
        // The marker is read after the pitch point is chosen and before StartBall, as the path is
        // then checked against it.
        const glm::vec3 marker = c.ballOnPitchPosition->position();
        const float z1 = Band(c, length, "z1"), z2 = Band(c, length, "z2");
        // The band holds positive depths while the ball pitches at negative z, hence the change of
        // sign.
        EXPECT_GE(-marker.z, z1 - 1e-4f);
        EXPECT_LE(-marker.z, z2 + 1e-4f);
        c.StartBall();
        const Ball& ball = scene.ball();
        // This must hold before the path is indexed below, so a mismatch stops the test.
        ASSERT_EQ(static_cast<int>(ball.ballPath.size()), ball.totalPointsOnPath);
        EXPECT_EQ(ball.maxPointsOnPath, static_cast<int>(c.speedFactor));
        EXPECT_EQ(ball.yPositionNumber, ball.halfPointsOnPath);
        const glm::vec3 bounce = ball.ballPath.at(static_cast<std::size_t>(ball.yPositionNumber));
        EXPECT_NEAR(bounce.x, marker.x, 1e-3f);
        EXPECT_NEAR(bounce.z, marker.z, 1e-3f);
        EXPECT_NEAR(bounce.y, 0.0f, 1e-3f);
        const glm::vec3 S = ball.startPosition;
        for (int i = 0; i <= ball.yPositionNumber; ++i) {
          const glm::vec3 p = ball.ballPath[static_cast<std::size_t>(i)];
          // t is the share of the run from release to marker, measured along z: 0 at the release
          // and 1 at the bounce. A straight ball has covered the same share of its sideways
          // movement.
          const float t = (S.z - p.z) / (S.z - marker.z);
          EXPECT_NEAR(p.x, S.x + t * (marker.x - S.x), 1e-3f) << "straight before the bounce, point " << i;
        }
        const glm::vec3 last = ball.ballPath.back();
        const float t = (S.z - last.z) / (S.z - marker.z);
        const float after = static_cast<float>(ball.totalPointsOnPath - ball.yPositionNumber);
        // With t now above 1 the straight line is carried on past the bounce, and what remains is
        // swing. If 60 points bounce at index 40, after is 20 and the last point, index 59, is 19
        // steps on, so it has 19/20 of the swing factor.
        EXPECT_NEAR(last.x - (S.x + t * (marker.x - S.x)), c.swingFactor * (after - 1) / after, 1e-3f)
            << "the swing grows evenly after the bounce";
      }
    }
  }
}

TEST(BallFlight, PointsToTheStumpsAreTheSpeedAndTheReadOutComesAtHalfOfThem) {
  DeliveryScene scene;
  scene.NewMatch();
  Ball& ball = scene.ball();
  // From the release at z 8.6 to the stumps at -10.06 the ball travels 18.66, the distance that is
  // divided by the speed to give the step.
  const glm::vec3 start(0, 2.2f, 8.6f), pitch(0, 0, -4), end(0, 0, -20), stumps(0, 0.35f, -10.06f);
  ball.MakeBall(start, pitch, end, stumps, false, 0, 42.9f, 0.3f, false);
  // The fraction is cut off, not rounded: 42.9 gives 42 points.
  EXPECT_EQ(ball.maxPointsOnPath, 42);
  const float step = (8.6f + 10.06f) / 42;
  // A step is 18.66 / 42, about 0.444. The 9.94 beyond the stumps needs 22.4 steps, rounded up to
  // 23, so the path has 65 points. The small subtraction keeps float error from adding a point
  // when the division comes out whole.
  EXPECT_EQ(ball.totalPointsOnPath, 42 + static_cast<int>(std::ceil((20.0f - 10.06f) / step - 1e-4f)));

  ball.MakeBall(start, pitch, glm::vec3(0, 0, -9), stumps, false, 0, 30, 0.3f, false);
  EXPECT_EQ(ball.totalPointsOnPath, 30) << "the end before the stumps: exactly N points";

  ball.MakeBall(start, pitch, end, stumps, false, 0, 42.9f, 0.3f, false);
  GUIManager& display = *GUIManager::Instance();
  WicketKeeperControl& keeper = *WicketKeeperControl::Instance();
  ball.ThrowBall(start);
  // The text is emptied after the throw starts, so what appears later was written during the
  // flight.
  display.BallSpeedMPH->SetText("");
  // Half of 42 is 21. Up to that point neither the keeper nor the speed display may react.
  while (ball.ballMovePoints < 21) {
    EXPECT_EQ(keeper.activations, 0);
    EXPECT_EQ(display.BallSpeedMPH->text(), "");
    scene.runtime.Step();
  }
  EXPECT_EQ(keeper.activations, 1) << "at point 21 of 42";
  // 116.75 - 27.804 is 88.946, shown without its fraction as 88. The 143 KPH below comes from the
  // unrounded speed; 88 MPH would convert to about 141.
  EXPECT_EQ(display.BallSpeedMPH->text(), "88 MPH") << "116.75 - 0.662 x 42";
  EXPECT_EQ(display.BallSpeedKPH->text(), "143 KPH");
  EXPECT_GT(keeper.closestBallPos, 42) << "the keeper takes it behind the stumps";
  // The flight is run to its end to show that an unplayed ball finishes as collected and that the
  // keeper is not activated a second time.
  scene.runtime.RunUntil([&] { return !ball.startBowl; }, 5);
  EXPECT_EQ(scene.controller().ballState, Controller::BallState::bs_Collected);
  EXPECT_EQ(keeper.activations, 1);
}

TEST(BallFlight, APitchPointOutsideItsBandIsClampedBeforeThePathIsBuilt) {
  DeliveryScene scene;
  scene.NewMatch();
  Ball& ball = scene.ball();
  const glm::vec3 start(0.2f, 2.2f, 8.6f), end(0, 0, -20), stumps(0, 0.35f, -10.06f);
  // 18.66 / 20 gives a step of about 0.933, the unit in which the limits of the band are measured.
  const float step = (8.6f + 10.06f) / 20;
  struct Case {
    glm::vec3 pitch;
    const char* why;
  };
  // The last case is also clamped, because the nearest pitch point allowed is two and a half steps
  // from the release, not two.
  const Case cases[] = {{{0.1f, 0, -12.0f}, "beyond the stumps"},
                        {{0.2f, 0, 8.0f}, "within a step of the release"},
                        {{0.2f, 0, 10.0f}, "behind the release"},
                        {{0.0f, 0, 8.6f - 2.0f * step}, "exactly two steps out"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    platform::LogCapture capture;
    ball.MakeBall(start, c.pitch, end, stumps, false, 0.5f, 20, 0.3f, false);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "outside its band"));
    // Of 20 points to the stumps the bounce must fall on 1 to 18, which leaves room for points on
    // both sides of it.
    EXPECT_GE(ball.halfPointsOnPath, 1);
    EXPECT_LE(ball.halfPointsOnPath, 18);
    EXPECT_EQ(static_cast<int>(ball.ballPath.size()), ball.totalPointsOnPath);
    for (const glm::vec3& p : ball.ballPath)
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const float dP = start.z - ball.onPitchPosition.z;
    // The clamped pitch point lies between 2.5 and 19.5 steps from the release, here about 2.33 to
    // 18.19 units.
    EXPECT_GE(dP, 2.5f * step - 1e-4f);
    EXPECT_LE(dP, 20 * step - 0.5f * step + 1e-4f);
  }
  // A new capture, so the warnings of the loop above cannot be seen here. This pitch point is 12.6
  // units from the release, well inside the band.
  platform::LogCapture capture;
  ball.MakeBall(start, glm::vec3(0, 0, -4), end, stumps, false, 0, 20, 0.3f, false);
  EXPECT_FALSE(capture.Contains(platform::LogLevel::Warning, "outside its band"))
      << "a good pitch point stays";
  EXPECT_FLOAT_EQ(ball.onPitchPosition.z, -4);
}

}  // namespace

// The computer batsman's stroke point: so many steps before the ball first reaches the contact
// line, never before the first point, and the first point when the path never gets there.
TEST(BallFlight, TheComputersStrokePointLeadsTheBallToTheContactLine) {
  // The ball starts at z 8 and comes 0.3 nearer with each point, ending at -9.7 on point 59.
  std::vector<glm::vec3> path;
  for (int i = 0; i < 60; ++i) path.emplace_back(0, 0, 8.0f - 0.3f * static_cast<float>(i));
  struct Case {
    float contactZ, lead;
    int point;
  };
  // The ball first reaches z = -8.4 at point 55.
  for (const Case c : {Case{-8.4f, 0.5f, 55 - 25}, Case{-8.4f, 0.0f, 55}, Case{-8.4f, 0.42f, 55 - 21},
                       Case{6.0f, 0.5f, 1}, Case{-40.0f, 0.5f, 1}, Case{8.0f, 0.0f, 1}}) {
    SCOPED_TRACE(testing::Message() << "contact " << c.contactZ << " lead " << c.lead);
    // The lead is in seconds at 50 points a second: 0.5 is 25 points and 0.42 is 21. Contact at z
    // 6 is reached at point 7, and 7 - 25 would fall before the path, so the answer is held at 1.
    // Contact at z 8 is met at point 0 and is also raised to 1.
    EXPECT_EQ(Ball::AiShotPoint(path, c.contactZ, c.lead), c.point);
  }
  // An empty path gets the same answer as one that never reaches the contact line.
  EXPECT_EQ(Ball::AiShotPoint({}, -8.5f, 0.5f), 1);
}
