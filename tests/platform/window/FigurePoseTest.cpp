// The players' figures: their height and footing, the batsman's hands on the bat wherever the
// stroke takes it, the runner's stride, the bowler's arm over at the release, left-handers as
// mirror images, and what each animation state shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>
#include <vector>

#include "platform/window/BatSwing.h"
#include "platform/window/FigurePose.h"

namespace {
using platform::window::BatSwing;
using platform::window::FigurePose;
using Activity = FigurePose::Activity;
using Dress = FigurePose::Dress;
using Role = FigurePose::Role;
using Shape = FigurePose::Shape;

// The points of a piece's unit shape that bound it, in the figure's frame.
std::vector<glm::vec3> Extremes(const FigurePose::Piece& piece) {
  // Points are given in the shape's own coordinates, before the piece's model matrix scales, turns
  // and places them.
  std::vector<glm::vec3> local;
  switch (piece.shape) {
    case Shape::Sphere: local = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}; break;
    // The capsule starts at its origin and runs up y to 1, so the origin is one end of it and not
    // its middle. Centre therefore returns an end point for a capsule.
    case Shape::Capsule: local = {{0, 0, 0}, {0, 1, 0}, {1, 0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 1}, {0, 0.5f, -1}}; break;
    case Shape::Box:
      // All eight corners are needed, since once the box is turned a different corner may be the
      // lowest.
      for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f})
          for (const float z : {-0.5f, 0.5f}) local.emplace_back(x, y, z);
      break;
  }
  std::vector<glm::vec3> out;
  // The w of 1 makes the matrix's translation apply; with 0 the points would be turned and scaled
  // but left around the origin.
  for (const glm::vec3& p : local) out.emplace_back(piece.model * glm::vec4(p, 1));
  return out;
}

// The fourth column of the model matrix is its translation, which is where the shape's own origin
// lands.
glm::vec3 Centre(const FigurePose::Piece& piece) { return glm::vec3(piece.model[3]); }

// The result keeps the order of the figure's pieces, so for one role and activity an index can be
// followed from one pose to another, as the stride test does with the two shoes.
std::vector<glm::vec3> CentresOf(const FigurePose::Figure& figure, Dress dress, Shape shape) {
  std::vector<glm::vec3> out;
  for (const auto& piece : figure.pieces)
    if (piece.dress == dress && piece.shape == shape) out.push_back(Centre(piece));
  return out;
}

// Fields not set here keep the defaults of State; tests that need a bat, a release or a
// left-hander set them on the result.
FigurePose::State Doing(Role role, Activity activity, float phase = 0) {
  FigurePose::State state;
  state.role = role;
  state.activity = activity;
  state.phase = phase;
  return state;
}

TEST(FigurePose, EveryRoleStandsOneEightyTallWithHisFeetOnTheGround) {
  for (const Role role : {Role::Batsman, Role::Bowler, Role::Keeper, Role::Fielder, Role::Umpire}) {
    const FigurePose::Figure figure = FigurePose::Build(Doing(role, Activity::Stand));
    // The lowest point starts at the largest float so that the first point replaces it, whichever
    // way it lies from the ground.
    float lowest = std::numeric_limits<float>::max(), head = 0;
    for (const auto& piece : figure.pieces) {
      for (const glm::vec3& p : Extremes(piece)) lowest = std::min(lowest, p.y);
      // Skin spheres may include more than the head, so the highest top among them counts. The
      // first column's length is the radius, as the unit sphere reaches 1 along x: a centre at 1.7
      // with a column of length 0.1 tops out at 1.8.
      if (piece.dress == Dress::Skin && piece.shape == Shape::Sphere)
        head = std::max(head, Centre(piece).y + glm::length(glm::vec3(piece.model[0])));
    }
    EXPECT_NEAR(head, FigurePose::kHeight, 0.02f) << static_cast<int>(role);
    EXPECT_NEAR(lowest, 0.0f, 0.03f) << static_cast<int>(role);
  }
}

// Wherever the stroke puts the grip, the bottom glove is on it and the top glove just above on the
// handle: the body turns, bends and steps so that the arms reach.
TEST(FigurePose, TheBatsmanHoldsTheBatInBothGlovesWhereverTheStrokeTakesIt) {
  // Each grip is a place for the hands and a direction for the blade. The directions need not be
  // of unit length: (-0.2, 0.5, -1) is about 1.14 long.
  const std::vector<FigurePose::Grip> grips{
      BatSwing::Stance(),
      FigurePose::Grip::Pointing({0.39f, 1.2f, 0.48f}, {0.3f, -0.9f, 0.3f}),    // into the drive
      FigurePose::Grip::Pointing({0.05f, 1.1f, 0.3f}, {0, -1, 0}),             // at the ball
      FigurePose::Grip::Pointing({-0.29f, 1.2f, 0.12f}, {-0.3f, -0.5f, 0.8f}),  // past it
      FigurePose::Grip::Pointing({-0.25f, 1.55f, 0.15f}, {-0.2f, 0.5f, -1}),    // the follow-through
      FigurePose::Grip::Pointing({0.6f, 0.4f, 0.7f}, {0.5f, -0.2f, 0.8f}),     // a low sweep, far out
  };
  for (std::size_t i = 0; i < grips.size(); ++i) {
    FigurePose::State state = Doing(Role::Batsman, Activity::Stroke, 0.5f);
    state.bat = grips[i];
    const auto gloves = CentresOf(FigurePose::Build(state), Dress::Gloves, Shape::Sphere);
    // This has to stop the test, because both gloves are indexed below.
    ASSERT_EQ(gloves.size(), 2u);
    // The blade runs along its own +z, so turning -z gives the way up the handle. For a bat
    // pointing straight down, (0, -1, 0), this is straight up and the top hand belongs 0.09 above
    // the bottom one.
    const glm::vec3 up = grips[i].blade * glm::vec3(0, 0, -1);
    const glm::vec3 bottom = grips[i].hands, top = grips[i].hands + up * 0.09f;
    // Either glove may come first in the list, so each place on the handle is measured to the
    // nearer one. One glove cannot pass for both: the places are 0.09 apart and each allows only
    // 0.01.
    const float onBottom = std::min(glm::distance(gloves[0], bottom), glm::distance(gloves[1], bottom));
    const float onTop = std::min(glm::distance(gloves[0], top), glm::distance(gloves[1], top));
    EXPECT_LT(onBottom, 0.01f) << "grip " << i;
    EXPECT_LT(onTop, 0.01f) << "grip " << i;
  }
}

// Only z is compared, the direction in which the legs swing, so the sideways gap between the feet
// does not count. The -1 for a wrong number of shoes falls below the least spread asked of a
// runner and a walker.
float FeetApart(const FigurePose::State& state) {
  const auto shoes = CentresOf(FigurePose::Build(state), Dress::Shoes, Shape::Capsule);
  return shoes.size() == 2 ? std::abs(shoes[0].z - shoes[1].z) : -1.0f;
}

TEST(FigurePose, ARunnersLegsSwingWiderThanAWalkersAndAStandingMansNotAtAll) {
  // A quarter of the way through the stride the legs are well apart, for the runner and the walker
  // alike, so the two spreads are compared at the same moment.
  const float run = FeetApart(Doing(Role::Fielder, Activity::Run, 0.25f));
  const float walk = FeetApart(Doing(Role::Fielder, Activity::Walk, 0.25f));
  EXPECT_GT(run, 0.6f);
  EXPECT_GT(walk, 0.3f);
  EXPECT_LT(walk, run);
  EXPECT_LT(FeetApart(Doing(Role::Fielder, Activity::Stand)), 0.05f);
  // Half a stride later the other leg is ahead.
  const auto ahead = [](float phase) {
    // Shoe 0 must be the same foot in both calls for the comparison to tell which leg leads; that
    // rests on the pieces coming in the same order at each phase.
    const auto shoes = CentresOf(FigurePose::Build(Doing(Role::Batsman, Activity::Run, phase)), Dress::Shoes, Shape::Capsule);
    return shoes[0].z > shoes[1].z;
  };
  EXPECT_NE(ahead(0.25f), ahead(0.75f));
}

// The bowling hand goes from behind him, over the top at the release, to in front of him.
TEST(FigurePose, TheBowlersArmGoesOverAtTheRelease) {
  for (const bool left : {false, true}) {
    FigurePose::State state = Doing(Role::Bowler, Activity::Bowl);
    state.release = 0.79f;
    state.leftHanded = left;
    // The state is held by reference and only its phase changes between calls, so the release
    // stays at 0.79 while the hand is sampled 0.07 before it, at it and 0.07 after it.
    const auto hand = [&](float phase) {
      state.phase = phase;
      return FigurePose::Build(state).ballHand;
    };
    EXPECT_LT(hand(0.72f).z, -0.2f) << "left " << left;
    EXPECT_GT(hand(0.79f).y, FigurePose::kHeight) << "left " << left;
    EXPECT_GT(hand(0.86f).z, 0.2f) << "left " << left;
    // Positive x is the right-hander's bowling side: x > 0 must be true when left is false, and
    // false when left is true.
    EXPECT_EQ(hand(0.79f).x > 0, !left) << "the bowling arm is on his bowling side";
  }
}

TEST(FigurePose, ALeftHanderIsTheRightHandersMirrorImage) {
  FigurePose::State state = Doing(Role::Batsman, Activity::Stroke, 0.4f);
  // Both builds get this same grip, unmirrored. A left-hander's grip is thus given as a
  // right-hander would hold it, and Build is expected to reflect it with the rest of the figure.
  state.bat = FigurePose::Grip::Pointing({0.3f, 1.1f, 0.4f}, {0.2f, -1, 0.2f});
  const FigurePose::Figure right = FigurePose::Build(state);
  state.leftHanded = true;
  const FigurePose::Figure left = FigurePose::Build(state);
  ASSERT_EQ(left.pieces.size(), right.pieces.size());
  // Multiplying from the left reflects in the figure's frame, after each piece is placed: a piece
  // at (0.3, 1.1, 0.4) goes to (-0.3, 1.1, 0.4).
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
  // All four columns are compared, so turn and size must mirror as well as place. Pieces are
  // paired by index, so their order may not depend on the hand. A mirrored matrix has a
  // determinant of the opposite sign, which also reverses the winding of the triangles drawn with
  // it.
  for (std::size_t i = 0; i < left.pieces.size(); ++i)
    for (int c = 0; c < 4; ++c)
      EXPECT_LT(glm::distance(left.pieces[i].model[c], (mirror * right.pieces[i].model)[c]), 1e-5f) << "piece " << i;
}

TEST(FigurePose, EachAnimationStateShowsWhatThePlayerIsDoing) {
  struct Case {
    Role role;
    const char* state;
    Activity shows;
  };
  // The role matters as well as the name: "Idle" is Stand for a fielder but Stance for a batsman.
  // Numbered and suffixed names stand for their families, such as "LateCut_7" and "fast_0_Left".
  const std::vector<Case> cases{
      {Role::Fielder, "Idle", Activity::Stand},          {Role::Fielder, "Wait", Activity::Crouch},
      {Role::Fielder, "Run", Activity::Run},             {Role::Fielder, "Walk", Activity::Walk},
      {Role::Fielder, "Collect_Low_2", Activity::Collect}, {Role::Fielder, "Catch_High", Activity::Collect},
      {Role::Fielder, "Throw", Activity::Throw},         {Role::Fielder, "Celebrate", Activity::Celebrate},
      {Role::Keeper, "wk_SitIdle", Activity::Crouch},    {Role::Keeper, "wk_MoveLeft", Activity::Shuffle},
      {Role::Keeper, "wk_Run", Activity::Run},           {Role::Keeper, "wk_CollectJump", Activity::Collect},
      {Role::Keeper, "wk_ReceiveThrow", Activity::Collect}, {Role::Batsman, "Idle", Activity::Stance},
      {Role::Batsman, "RunnerIdle", Activity::Stand},    {Role::Batsman, "Run", Activity::Run},
      {Role::Batsman, "WalkBack", Activity::Walk},       {Role::Batsman, "Advance", Activity::Run},
      {Role::Batsman, "OffDrive_0", Activity::Stroke},   {Role::Batsman, "LateCut_7", Activity::Stroke},
      {Role::Bowler, "fast_0_Left", Activity::Bowl},     {Role::Bowler, "spin_2", Activity::Bowl},
      {Role::Bowler, "Stand", Activity::Stand},          {Role::Bowler, "RunupIdle", Activity::Stand},
      {Role::Bowler, "Runup_1", Activity::Run},          {Role::Umpire, "Idle", Activity::Stand},
  };
  for (const Case& c : cases) EXPECT_EQ(FigurePose::ActivityOf(c.role, c.state), c.shows) << c.state;
  // Reach follows the height in the state's name; for the keeper's two only the order is fixed, a
  // jump reaching above a high take.
  EXPECT_LT(FigurePose::ReachOf("Collect_Low_1"), 0.5f);
  EXPECT_NEAR(FigurePose::ReachOf("Catch_Mid"), 1.1f, 0.2f);
  EXPECT_GT(FigurePose::ReachOf("Catch_High"), 1.9f);
  EXPECT_GT(FigurePose::ReachOf("wk_CollectJump"), FigurePose::ReachOf("wk_CollectHigh"));
}

}  // namespace
