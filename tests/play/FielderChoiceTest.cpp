// Choosing the fielders for a struck ball in the real scene: who stays in the line, who runs in to
// catch, who chases and who covers the boundary, with the current bowler as a tenth candidate,
// the two-phone branches, the distance of the nearest chaser and the landing marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "match/DeliveryScene.h"
#include "match/MatchSettings.h"
#include "platform/animation/Animator.h"
#include "play/BowlerMovement.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "multiplayer/SyncLink.h"
#include "platform/SceneObject.h"
#include "play/BattingInputManager.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"

namespace {

using Mode = FielderAI::FielderMode;

// A ball from `from` along the flat direction `dir` at `speed` per second, one point a physics
// step: `flight` points in the air rising to `peak` above its start and coming back down, then
// along the ground; `points` in all.
std::vector<glm::vec3> Path(glm::vec3 from, glm::vec3 dir, float speed, int flight, float peak, int points) {
  // Points are 0.02 s apart, so speed 20 gives 0.4 units a point. Only the flat part of dir
  // counts, so it must not be purely vertical.
  std::vector<glm::vec3> path;
  const glm::vec3 flat = glm::normalize(glm::vec3(dir.x, 0, dir.z));
  for (int i = 0; i < points; ++i) {
    glm::vec3 p = from + flat * (speed * 0.02f * static_cast<float>(i));
    const float t = static_cast<float>(i) / static_cast<float>(flight);
    // A straight fall from the start height plus a parabola that is zero at both ends. With from.y
    // 1, peak 0.5 and flight 150, point 75 is at 0.5 + 0.5 = 1.0. From point `flight` on the
    // height is exactly 0.
    p.y = i < flight ? from.y * (1 - t) + 4 * peak * t * (1 - t) : 0.0f;
    path.push_back(p);
  }
  return path;
}

// Each test places a few fielders, builds path_, calls Hit and reads the choice back from the
// fielders' modes and the manager's lists.
class FielderChoice : public testing::Test {
 protected:
  void SetUp() override {
    scene_.NewMatch();
    Field().EnableAllFielders();
    // Everybody waits far behind the keeper, away from every ball below.
    for (std::size_t i = 0; i < Field().fielders.size(); ++i)
      Put(i, {-40.0f + 10.0f * static_cast<float>(i), 0, -60});
    // Set after the loop, so the bowler ends at x 60 whether or not he is in the list the loop
    // walks.
    Bowler().object().SetPosition({60, 0, -60});
  }

  FielderManager& Field() const { return *FielderManager::Instance(); }
  FielderAI& Fielder(std::size_t i) const { return *Field().fielders.at(i); }
  // Looked up at each call, so it follows whoever the controller currently has bowling.
  FielderAI& Bowler() const {
    return *scene_.controller().GetCurrentBowlerObject()->GetComponentInChildren<FielderAI>(true);
  }
  void Put(std::size_t i, glm::vec3 at) const { Fielder(i).object().SetPosition(at); }

  // Hands the path over as the shot launch does, the drop at `dropIndex`.
  void Hit(int dropIndex, float dropTime = -1) {
    // path_ needs at least two different points, because the shot direction is the normalised step
    // from the first to the second.
    const Controller& c = scene_.controller();
    FielderManager::HitBall hit;
    // Only the address is handed over, which is why the path is a member that outlives this call
    // and not a local of it.
    hit.path = &path_;
    hit.dropIndex = dropIndex;
    hit.boundaryIndex = static_cast<int>(path_.size()) - 1;
    // A negative dropTime means the time follows from the index, so point 96 drops at 1.92 s. A
    // test can pass a shorter time to leave the fielders less time than the path suggests.
    hit.dropTime = dropTime >= 0 ? dropTime : 0.02f * static_cast<float>(dropIndex);
    hit.boundaryTime = 0.02f * static_cast<float>(hit.boundaryIndex);
    hit.ballAfterHit = &c.ballAfterHit->object();
    hit.shotOrigin = path_.front();
    hit.shotDirection = glm::normalize(path_[1] - path_[0]);
    hit.ballAfterHitGhost = scene_.runtime.Find("BallAfterHitGhost");
    hit.dHeight = path_.at(static_cast<std::size_t>(std::min(dropIndex, hit.boundaryIndex))).y;
    hit.ghostTimeDiff = 0.1f;
    Field().FindAndActivateFieldersNew(hit);
  }

  // The fielders (by index, 9 the bowler) who left idle.
  std::vector<std::size_t> Moving() const {
    // Indexes come out ascending, so expected lists must be ascending too. Index 9 can appear only
    // while the bowler is appended to the manager's list.
    std::vector<std::size_t> moving;
    for (std::size_t i = 0; i < Field().fielders.size(); ++i)
      if (Field().fielders[i]->fielderMode != Mode::fm_Idle) moving.push_back(i);
    return moving;
  }
  std::vector<FielderAI*> Active(std::initializer_list<std::size_t> indexes) const {
    std::vector<FielderAI*> list;
    for (std::size_t i : indexes) list.push_back(Field().fielders.at(i));
    return list;
  }

  testing_support::DeliveryScene scene_;
  std::vector<glm::vec3> path_;
};

TEST_F(FielderChoice, AFielderInTheLineWaitsForTheBallAndNobodyElseMoves) {
  path_ = Path({0, 1, -9}, {0, 0, 1}, 20, 150, 0.5f, 160);
  // The ball covers 19 units to reach him, 47.5 points along, where it is about 1.1 high.
  Put(4, {0, 0, 10});
  Put(2, {0.5f, 0, 45});  // near the drop, but the fielder in the line ends the choice
  Hit(146);
  EXPECT_EQ(Fielder(4).fielderMode, Mode::fm_WaitForBall);
  EXPECT_EQ(Moving(), std::vector<std::size_t>{4});
  EXPECT_FLOAT_EQ(Field().ghostTime, 0.1f);
  EXPECT_TRUE(Field().activeFielders.empty());
  EXPECT_EQ(Field().GetClosestActiveFielderDistance(), 999);

  // The same line, but the ball passes him too high: he does not stay, the catch test runs.
  path_ = Path({0, 1, -9}, {0, 0, 1}, 20, 150, 6, 160);
  // Without this the waiting mode from the first ball could still be there, and the check below
  // would not speak for the second one. With peak 6 the ball passes him about 5.9 high.
  Fielder(4).GoToIdle();
  Hit(146);
  EXPECT_NE(Fielder(4).fielderMode, Mode::fm_WaitForBall);
}

TEST_F(FielderChoice, TheCatchGoesToTheFirstInListOrderWhoCanReachTheDrop) {
  path_ = Path({0, 1, -9}, {1, 0, 1}, 15, 100, 8, 110);
  const glm::vec3 drop = path_[96];
  // Fielder 2 has 8 units to cover in the 1.92 s before the drop and fielder 6 only 1. Both can
  // get there, so the result shows list order deciding over distance.
  Put(2, drop + glm::vec3(8, 0, 0));
  Put(6, drop + glm::vec3(1, 0, 0));
  Hit(96);
  EXPECT_EQ(Moving(), std::vector<std::size_t>{2}) << "not the nearer fielder 6";
  EXPECT_EQ(Fielder(2).fielderMode, Mode::fm_Chase);
  EXPECT_TRUE(Fielder(2).isCatch);
  // Exact equality is meant: the target is the path's own point, not one worked out near it.
  EXPECT_EQ(Fielder(2).targetPosition, drop);
  EXPECT_EQ(Field().GetClosestActiveFielderDistance(), 999) << "a catcher is not among the chasers";
  ASSERT_EQ(Field().fielders.size(), 10u);
  EXPECT_EQ(Field().fielders.back(), &Bowler()) << "the bowler is the tenth candidate";

  // Nobody of the nine can get there: the bowler, appended last, catches.
  Fielder(2).GoToIdle();
  // Both earlier candidates go far away again, leaving the bowler, 2 units from the drop, as the
  // one within reach.
  Put(2, {-10, 0, -60});
  Put(6, {0, 0, -60});
  Bowler().object().SetPosition(drop + glm::vec3(2, 0, 0));
  Hit(96);
  EXPECT_EQ(Moving(), std::vector<std::size_t>{9});
  EXPECT_TRUE(Bowler().isCatch);
  EXPECT_EQ(Field().fielders.size(), 10u) << "still one bowler among the candidates";
  Controller& c = scene_.controller();
  // The same index picks the bowler's entry in both bowlerMovement and bowlerAnimators.
  const auto bowling = static_cast<std::size_t>(c.currentBowlerIndex);
  EXPECT_FALSE(c.bowlerMovement[bowling]->enabled()) << "he fields instead of bowling";
  EXPECT_FALSE(c.bowlerAnimators[bowling]->enabled());
  c.BowlerWalk();
  EXPECT_FALSE(Bowler().enabled()) << "walking back switches his fielder off";
  EXPECT_TRUE(c.bowlerMovement[bowling]->enabled());

  // Reloading the same player is enough to take the fielding bowler out of the candidates,
  // bringing the list from ten back to nine.
  const auto bowler = MatchController::Instance()->bowler;
  c.LoadCurrentBowlerPlayerData(bowler, bowler->teamName, bowler->playerName);
  EXPECT_EQ(Field().fielders.size(), 9u) << "loading the bowler takes him off the field's list";
}

struct ChaseCase {
  const char* name;
  std::vector<std::pair<std::size_t, glm::vec3>> placed;
  glm::vec3 direction;
  float speed;
  int points;
  // Compared both with activeFielders, in that list's order, and with Moving(), which is
  // ascending. A new case therefore needs chasers for whom the two orders agree.
  std::vector<std::size_t> chasers;  // activeFielders, in order
};

TEST_F(FielderChoice, ChasersAndTheBoundaryFielder) {
  // In the first case fielder 5 is also 3 units from the line but stays idle, since fielder 1
  // meets the ball earlier. In the last the ball runs along z -9 at 0.8 units a point; fielders 0,
  // 3 and 8 stand 6, 8 and 11 units from it, so 0 and 3 are the nearest two and 8, closest to the
  // path's end at x 63.2, takes the boundary.
  const ChaseCase cases[] = {
      {"one reachable chaser, the nearest to the bat, plus the boundary fielder",
       {{1, {3, 0, 30}}, {5, {-3, 0, 45}}, {7, {5, 0, 58}}},
       {0, 0, 1},
       25,
       140,
       {1, 7}},
      {"the boundary fielder is the chaser: nobody else", {{7, {2, 0, 55}}}, {0, 0, 1}, 25, 140, {7}},
      {"nobody can cut it off: the two nearest to the path plus the boundary fielder",
       {{0, {20, 0, -3}}, {3, {35, 0, -17}}, {8, {50, 0, -20}}},
       {1, 0, 0},
       40,
       80,
       {0, 3, 8}},
  };
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each row so that fielders placed by the previous row are back behind the
    // keeper and cannot be chosen in this one.
    SetUp();
    for (FielderAI* f : Field().fielders) f->GoToIdle();
    for (const auto& [i, at] : c.placed) Put(i, at);
    // The ball is on the ground from point 5 and about 0.4 high at the drop, point 2, so these
    // rows exercise chasing and not catching.
    path_ = Path({0, 0.5f, -9}, c.direction, c.speed, 5, 0.1f, c.points);
    Hit(2);
    std::vector<FielderAI*> expected;
    for (std::size_t i : c.chasers) expected.push_back(&Fielder(i));
    EXPECT_EQ(Field().activeFielders, expected);
    EXPECT_EQ(Moving(), c.chasers);
    EXPECT_EQ(Field().fieldersChasingBall, 0);
    // Starts from the value the manager reports when it has no chaser.
    float nearest = 999;
    for (std::size_t i : c.chasers) {
      EXPECT_EQ(Fielder(i).fielderMode, Mode::fm_Chase);
      EXPECT_FALSE(Fielder(i).isCatch);
      EXPECT_EQ(Fielder(i).targetPosition, Fielder(i).interceptPoint);
      EXPECT_NE(std::find(path_.begin(), path_.end(), Fielder(i).interceptPoint), path_.end())
          << "each runs to a point of the path";
      // Measured to the struck ball's object in the scene, not to the start of path_.
      nearest = std::min(nearest, glm::distance(Fielder(i).object().position(),
                                                scene_.controller().ballAfterHit->object().position()));
    }
    EXPECT_FLOAT_EQ(Field().GetClosestActiveFielderDistance(), nearest);
  }
}

TEST_F(FielderChoice, ThinningForTheBallsSpeedSendsTheFarthestIdle) {
  path_ = Path({0, 0.5f, -9}, {1, 0, 0}, 40, 5, 0.1f, 80);
  Put(0, {20, 0, -3});
  Put(3, {35, 0, -17});
  Put(8, {50, 0, -20});
  Hit(2);
  ASSERT_EQ(Field().activeFielders, Active({0, 3, 8}));
  platform::SceneObject& ball = scene_.runtime.CreateObject("Probe");
  // From here fielder 3 is about 9.4 away, fielder 0 about 11.7 and fielder 8 about 22.8. That
  // order decides who is dropped first: 8, then 0.
  ball.SetPosition({30, 0, -9});
  Field().DeactiveExtraFielders(ball, 10);  // keeps ceil((10 / 9 + 10) / 10) = 2
  EXPECT_EQ(Field().activeFielders, Active({0, 3}));
  EXPECT_EQ(Fielder(8).fielderMode, Mode::fm_Idle) << "the farthest from the ball";
  // At speed 0 the same formula gives ceil(10 / 10) = 1, and fielder 3 is the nearest.
  Field().DeactiveExtraFielders(ball, 0);
  EXPECT_EQ(Field().activeFielders, Active({3})) << "at least one stays";
}

TEST_F(FielderChoice, ADropAtTheBoundaryLeavesEveryoneUnreachable) {
  path_ = Path({0, 1, -9}, {0, 0, 1}, 20, 100, 10, 100);
  const glm::vec3 drop = path_.back();
  Put(2, drop + glm::vec3(3, 0, 0));
  Put(4, drop + glm::vec3(-5, 0, 0));
  Put(6, drop + glm::vec3(4, 0, 0));
  // The drop is the path's last point, and 0.1 s replaces the 1.98 s its index would give, too
  // short for anyone to arrive. Fielders 2 and 6, at 3 and 4 units, are the nearest two; fielder 4
  // is 5 away.
  Hit(99, 0.1f);
  EXPECT_EQ(Field().activeFielders, Active({2, 6})) << "the boundary fielder is already the first";
  EXPECT_EQ(Fielder(2).interceptPoint, drop);
  EXPECT_EQ(Fielder(6).interceptPoint, drop);
  EXPECT_EQ(Fielder(4).fielderMode, Mode::fm_Idle);
}

TEST_F(FielderChoice, TheBattingPhoneSendsItsChoiceAndTheBowlingPhoneFollowsTheOther) {
  auto& network = scene_.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
  testing_support::SyncLink link(scene_.runtime);
  network.isMultiplayerMatch = true;
  MatchController& match = *MatchController::Instance();
  // The message names a fielder by MyFieldIndex, so matching it to the list position makes the
  // sent 1 mean Fielder(1).
  for (std::size_t i = 0; i < Field().fielders.size(); ++i) Fielder(i).MyFieldIndex = static_cast<int>(i);

  path_ = Path({0, 0.5f, -9}, {0, 0, 1}, 25, 5, 0.1f, 140);
  Put(1, {3, 0, 30});
  Put(7, {5, 0, 58});
  match.myInningType = MatchController::InningType::Batting;
  Hit(2);
  EXPECT_EQ(link.Heard(), std::vector<std::string>{"RPC_FielderGoToChase(int32 1, bool false)"})
      << "the chaser is sent, the boundary fielder is not";

  // The bowling phone: the received fielder runs instead, with the received catch flag, and
  // nobody covers the boundary.
  for (FielderAI* f : Field().fielders) f->GoToIdle();
  match.myInningType = MatchController::InningType::Bowling;
  FielderManager& field = Field();
  // These two fields stand in for a received message; the call after them queues that fielder in
  // mp_ActivateFielder, which has to happen before Hit.
  field.mp_FielderIndex = 5;
  field.mp_Catchable = true;
  field.mp_FindActiveFielderGoToChase();
  field.mp_FielderIndex = 42;
  field.mp_FindActiveFielderGoToChase();
  ASSERT_EQ(field.mp_ActivateFielder, Active({5})) << "an index outside the field is ignored";
  // Fielders 1 and 7 still stand where the batting phone chose them, so fielder 5 running alone
  // shows that the local choice is not used.
  Hit(2);
  EXPECT_EQ(Moving(), std::vector<std::size_t>{5});
  // The flag is the received one: the same stroke was sent as no catch by the batting phone.
  EXPECT_TRUE(Fielder(5).isCatch);
  EXPECT_TRUE(link.Heard().empty()) << "the bowling phone sends nothing";

  // A phone that neither bats nor bowls keeps its chaser in the list without sending him.
  for (FielderAI* f : Field().fielders) f->GoToIdle();
  // Emptied so that the fielder received earlier cannot take part in this choice.
  field.mp_ActivateFielder.clear();
  match.myInningType = MatchController::InningType::None;
  Hit(2);
  EXPECT_EQ(field.activeFielders, Active({1, 7}));
  EXPECT_EQ(Moving(), std::vector<std::size_t>{7}) << "only the boundary fielder runs";
}

TEST_F(FielderChoice, TheLandingMarkerShowsALoftedStrokesDrop) {
  platform::SceneObject& marker = *Field().ballDropMarker;
  path_ = Path({0, 1, -9}, {1, 0, 1}, 15, 100, 8, 110);
  BattingInputManager& input = *BattingInputManager::Instance();
  input.shotInputType = BattingInputManager::ShotInputType::Loft;
  Field().SetBallMarkerPosition(path_, 96);
  EXPECT_TRUE(marker.activeSelf());
  // The marker takes x and z from the drop but a fixed height of 0.1, although the ball is still
  // about 1.27 up at point 96.
  EXPECT_EQ(marker.position(), glm::vec3(path_[96].x, 0.1f, path_[96].z));
  input.shotInputType = BattingInputManager::ShotInputType::None;
  Field().SetBallMarkerPosition(path_, 96);
  // Without a lofted stroke the marker is parked far off the field; the setting below is what
  // deactivates it.
  EXPECT_EQ(marker.position(), glm::vec3(500, 0, 500));
  MatchSettings::Instance()->show_dropPointMarker = false;
  Field().SetBallMarkerPosition(path_, 96);
  EXPECT_FALSE(marker.activeSelf());
}

TEST_F(FielderChoice, StoppingAndIdlingTheChasers) {
  path_ = Path({0, 0.5f, -9}, {0, 0, 1}, 25, 5, 0.1f, 140);
  Put(1, {3, 0, 30});
  Put(7, {5, 0, 58});
  Hit(2);
  scene_.runtime.Step();  // the chasers' run has begun
  Field().WalkToStopFielder();
  EXPECT_EQ(Fielder(1).fielderMode, Mode::fm_WalkToStop);
  EXPECT_EQ(Fielder(7).fielderMode, Mode::fm_WalkToStop);
  // The fielder passed in is spared and keeps his mode; passing null, as below, spares nobody.
  Field().DeActivateOtherFielders(&Fielder(7));
  EXPECT_EQ(Fielder(1).fielderMode, Mode::fm_Idle);
  EXPECT_EQ(Fielder(7).fielderMode, Mode::fm_WalkToStop);
  Field().DeActivateOtherFielders(nullptr);
  EXPECT_TRUE(Moving().empty());
  EXPECT_EQ(Field().GetClosestActiveFielderDistance(), 999) << "idle chasers have no ball";
}

}  // namespace
