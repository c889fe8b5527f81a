// Replays in a live innings on the game's own scene: the ball re-run from its records takes the
// same path to the same outcome, at the replay's speeds, silently, with the dismissal counted only
// at the restore; a skip restores the between-ball state once; and a seeded match plays the same
// whether or not replays are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "match/Ball.h"
#include "match/LiveInnings.h"
#include "platform/SecurePrefs.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Click.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"
#include "presentation/ReplayAnimationKeys.h"
#include "presentation/ReplayCameraManager.h"

namespace {
using testing_support::LiveInnings;
using State = Controller::BallState;
using Wicket = MatchController::WicketType;

// One pass of a ball, live or replayed, as far as it decides the outcome.
struct Pass {
  std::vector<glm::vec3> path;
  float angle = 0, height = 0, power = 0;
  glm::vec3 hitPoint{0.0f};
  bool struck = false;
  std::string fielder;  // the fielder in charge when the pass ended (catch) or the last one sent
  State end = State::bs_Runup;
  Wicket wicket = Wicket::None;
  bool six = false;  // over the rope without a bounce
};

// What a replay looked like from the outside.
struct Watched {
  Pass live, replayed;
  std::vector<ReplaySpeed> speeds;
  float slowest = 1;
  int wicketsAtLiveOut = -1, wicketsDuringReplay = -1, wicketsAfter = -1;
  bool commentaryDuringReplay = false;
  int ballsFacedBefore = -1;
  // The over strip as the replay starts and as it ends.
  std::vector<std::string> stripBefore, stripAfter;
};

class ReplayedBall {
 public:
  explicit ReplayedBall(LiveInnings& innings) : innings_(innings) {}

  // Plays on until a ball that `wanted` accepts ends in a replay and the restore ran; false when
  // none comes within `seconds` of game time. `during` runs on every frame of the replay.
  bool Watch(const std::function<bool(const PerBallData&)>& wanted, double seconds,
             const std::function<void()>& during = {}) {
    ActionReplayManager& replay = *ActionReplayManager::instance();
    const double limit = innings_.runtime.time() + seconds;
    bool replaying = false, other = false;
    State last = State::bs_BallDead;
    while (innings_.runtime.time() < limit) {
      const bool wasReplaying = replaying;
      innings_.Step();
      replaying = replay.isReplayBall;
      const MatchController& match = innings_.Match();
      const PerBallData* ball = match.CurrentBallDataStats.get();
      if (!wasReplaying && replaying) other = !ball || !wanted(*ball);
      if (other) {  // another ball's replay: let it play out
        other = replaying;
        last = Controller::Instance()->ballState;
        continue;
      }
      if (!wasReplaying && replaying) {
        seen.replayed = {};
        seen.wicketsDuringReplay = innings_.Batting().WicketsLost;
        seen.stripBefore = match.overStats;
        if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
          sound->currentCommentarySequenceType = PF_SoundManager::CommentarySequenceTypes::c_None;
      }
      Pass& pass = replaying ? seen.replayed : seen.live;
      if (!replaying && !wasReplaying && last == State::bs_BallDead &&
          Controller::Instance()->ballState == State::bs_Runup) {
        seen.live = {};
        seen.ballsFacedBefore = innings_.Batting().BallsFaced;
        seen.wicketsAtLiveOut = -1;
      }
      Record(pass, last);
      last = Controller::Instance()->ballState;
      if (!replaying && ball && ball->wicket != Wicket::None && seen.wicketsAtLiveOut < 0)
        seen.wicketsAtLiveOut = innings_.Batting().WicketsLost;
      if (replaying) {
        if (seen.speeds.empty() || seen.speeds.back() != replay.replaySpeed)
          seen.speeds.push_back(replay.replaySpeed);
        seen.slowest = std::min(seen.slowest, innings_.runtime.timeScale());
        if (innings_.Batting().WicketsLost != seen.wicketsDuringReplay) seen.wicketsDuringReplay = -2;
        const PF_SoundManager* sound = PF_SoundManager::GetInstance();
        if (replay.isInReplayMode && sound &&
            sound->currentCommentarySequenceType != PF_SoundManager::CommentarySequenceTypes::c_None)
          seen.commentaryDuringReplay = true;
        if (during) during();
      }
      if (wasReplaying && !replaying) {
        seen.wicketsAfter = innings_.Batting().WicketsLost;
        seen.stripAfter = match.overStats;
        return true;
      }
    }
    return Fail("no replay of the ball wanted: " + innings_.Describe());
  }

  Watched seen;
  std::string error;

 private:
  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }

  void Record(Pass& pass, State before) const {
    const Controller& delivery = *Controller::Instance();
    const State now = delivery.ballState;
    if (now == State::bs_Bowled && before != State::bs_Bowled && delivery.ball)
      pass.path = delivery.ball->ballPath;
    const BattingShotSelection* pair = delivery.battingShotSelection;
    const BattingAnimationKeys* shot = pair && pair->brControl ? pair->brControl->shotAnimator : nullptr;
    if (now == State::bs_InPlay && before != State::bs_InPlay && shot) {
      pass.struck = true;
      pass.angle = shot->angleVal;
      pass.height = shot->heightPowerFactor;
      pass.power = shot->speedPowerFactor;
      pass.hitPoint = shot->hitPoint2;
    }
    if (const FielderManager* field = FielderManager::Instance(); field && field->currentActiveFielder)
      pass.fielder = field->currentActiveFielder->object().name();
    if (now != before && now != State::bs_BallDead && now != State::bs_Runup) pass.end = now;
    if (now == State::bs_Boundary && before != now && delivery.ballAfterHit)
      pass.six = delivery.ballAfterHit->six;
    if (const PerBallData* ball = innings_.Match().CurrentBallDataStats.get()) pass.wicket = ball->wicket;
  }

  LiveInnings& innings_;
};

void ExpectSamePass(const Pass& live, const Pass& replayed) {
  ASSERT_FALSE(live.path.empty());
  ASSERT_EQ(live.path.size(), replayed.path.size());
  for (std::size_t i = 0; i < live.path.size(); ++i)
    ASSERT_LT(glm::distance(live.path[i], replayed.path[i]), 1e-4f) << "path point " << i;
  EXPECT_TRUE(replayed.struck);
  EXPECT_FLOAT_EQ(live.angle, replayed.angle);
  EXPECT_FLOAT_EQ(live.height, replayed.height);
  EXPECT_FLOAT_EQ(live.power, replayed.power);
  EXPECT_LT(glm::distance(live.hitPoint, replayed.hitPoint), 1e-3f);
  EXPECT_EQ(live.end, replayed.end);
  EXPECT_EQ(live.wicket, replayed.wicket);
  EXPECT_EQ(live.six, replayed.six);
}

// The match as the player has it with the replay setting on.
bool StartWithReplays(LiveInnings& innings) {
  platform::SecurePrefs::SetInt("ReplayOn", 1);
  return innings.Start("India", "New Zealand") && ActionReplayManager::instance()->isReplaysEnabled;
}

bool Six(const PerBallData& ball) {
  return ball.isSix || ball.isFour;
}
bool Caught(const PerBallData& ball) {
  return ball.wicket == Wicket::CatchOut;
}

// This seed's innings hits its first boundary within a few overs.
constexpr std::uint64_t kBoundarySeed = 1;
constexpr std::uint64_t kCatchSeed = 1;

TEST(ActionReplay, ABoundaryIsReplayedOnceFromItsRecordsAtTheReplaySpeeds) {
  LiveInnings innings(kBoundarySeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ReplayedBall watch(innings);
  ASSERT_TRUE(watch.Watch(Six, 1200)) << watch.error;
  const Watched& seen = watch.seen;
  ExpectSamePass(seen.live, seen.replayed);
  EXPECT_EQ(seen.replayed.end, State::bs_Boundary) << "the outro came from the skip, not the boundary";

  // Slow from the release, normal for the stroke, a little slow after it, normal from the outro.
  const std::vector<ReplaySpeed> expected{ReplaySpeed::Slowest, ReplaySpeed::Normal,
                                          ReplaySpeed::SlowerVeryFine, ReplaySpeed::Normal};
  auto at = seen.speeds.begin();
  for (ReplaySpeed speed : expected) {
    at = std::find(at, seen.speeds.end(), speed);
    ASSERT_NE(at, seen.speeds.end()) << "speed " << static_cast<int>(speed) << " missing or out of order";
  }
  // The computer plays his stroke a step after the release, so the slowest stretch is short; the
  // flight after the stroke runs at 0.9.
  EXPECT_LE(seen.slowest, 0.91f) << "the time scale never eased towards the replay's speeds";
  EXPECT_EQ(innings.runtime.timeScale(), 1.0f);
  EXPECT_FALSE(seen.commentaryDuringReplay);
  EXPECT_EQ(seen.stripAfter, seen.stripBefore) << "the replayed boundary went into the over strip again";

  // The restored ball is counted once and not replayed again; the cooling flag clears after 1.5 s.
  const ActionReplayManager& replay = *ActionReplayManager::instance();
  EXPECT_TRUE(replay.isSkippedReplay);
  ASSERT_TRUE(
      innings.runtime.RunUntil([&] { return innings.Batting().BallsFaced > seen.ballsFacedBefore; }, 30));
  EXPECT_EQ(innings.Batting().BallsFaced, seen.ballsFacedBefore + 1);
  ASSERT_TRUE(innings.runtime.RunUntil([&] { return !replay.isSkippedReplay; }, 2));
  EXPECT_FALSE(replay.isReplayBall);
  EXPECT_FALSE(ReplayCameraManager::instance()->replayCamera->activeSelf());
}

TEST(ActionReplay, ACatchIsReplayedByTheSameFielderAndTheWicketCountsAtTheRestore) {
  LiveInnings innings(kCatchSeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ReplayedBall watch(innings);
  ASSERT_TRUE(watch.Watch(Caught, 2400)) << watch.error;
  const Watched& seen = watch.seen;
  ExpectSamePass(seen.live, seen.replayed);
  EXPECT_EQ(seen.live.fielder, seen.replayed.fielder);
  EXPECT_FALSE(seen.commentaryDuringReplay);
  ASSERT_GE(seen.wicketsAtLiveOut, 0);
  EXPECT_EQ(seen.wicketsDuringReplay, seen.wicketsAtLiveOut) << "a wicket was counted before the restore";
  EXPECT_EQ(seen.wicketsAfter, seen.wicketsAtLiveOut + 1);
  EXPECT_EQ(seen.stripAfter, seen.stripBefore) << "the replayed wicket went into the over strip again";
  // The innings goes on to its next ball.
  ASSERT_TRUE(innings.Play(seen.ballsFacedBefore + 2, 120)) << innings.error;
  EXPECT_EQ(innings.Batting().WicketsLost, seen.wicketsAfter);
}

// The replay's view is the one drawn while it runs, over the cut-scene the replayed catch starts;
// the wicket gate after it opens at time scale 0 and the outro's title still plays itself out.
TEST(ActionReplay, AReplayedCatchIsSeenThroughTheReplayCameraAndItsTitleLeavesTheGate) {
  LiveInnings innings(kCatchSeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ReplayedBall watch(innings);
  const ReplayCameraManager& views = *ReplayCameraManager::instance();
  const platform::Camera* replayCamera = views.replayCamera->GetComponent<platform::Camera>();
  int framesSeen = 0, framesCovered = 0;
  auto topView = [&] {
    if (!views.replayCamera->activeInHierarchy()) return;
    ++framesSeen;
    if (platform::Camera::AllCameras().back() != replayCamera) ++framesCovered;
  };
  ASSERT_TRUE(watch.Watch(Caught, 2400, topView)) << watch.error;
  EXPECT_GT(framesSeen, 0);
  EXPECT_EQ(framesCovered, 0) << "another view drew over the replay";

  // Nobody answers the gate: the match waits at time scale 0.
  const ActionReplayManager& replay = *ActionReplayManager::instance();
  for (int frame = 0; frame < 90; ++frame) innings.runtime.Step();
  EXPECT_NE(GUIMenuBlockers::Instance()->currentBlocker, GUIMenuBlockers::BlockerMenus::bm_None);
  EXPECT_EQ(innings.runtime.timeScale(), 0.0f);
  EXPECT_FALSE(replay.MovingBGGO->activeSelf()) << "the title froze over the gate";
  EXPECT_FALSE(replay.ReplayCanvas->activeSelf());
}

// The introductions' overlay, and the skip on it, leave with them: hidden by the time the ball
// is bowled, and never shown through a replay.
TEST(ActionReplay, TheIntroductionsOverlayIsGoneByTheBallAndThroughTheReplay) {
  LiveInnings innings(kBoundarySeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  const platform::SceneObject& overlay = *CutSceneManager::Instance()->cutsceneCanvas;
  EXPECT_FALSE(overlay.activeSelf()) << "the overlay of the first ball's introductions is still up";
  ReplayedBall watch(innings);
  int framesShown = 0;
  ASSERT_TRUE(watch.Watch(Six, 1200, [&] { framesShown += overlay.activeSelf() ? 1 : 0; })) << watch.error;
  EXPECT_EQ(framesShown, 0) << "the cut-scene skip stood over the replay";
}

// Skipped just before the re-run ball reaches the rope, the outro is already under way when the
// boundary comes: the boundary must not start the outro again, and the restore runs once.
TEST(ActionReplay, ASkipWhileTheBallIsInPlayRestoresTheBetweenBallStateOnce) {
  LiveInnings innings(kBoundarySeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ReplayedBall watch(innings);
  ActionReplayManager& replay = *ActionReplayManager::instance();
  const Controller& delivery = *Controller::Instance();
  bool skipped = false;
  double skippedAt = 0;
  auto skipNearTheRope = [&] {
    if (skipped || !replay.isInReplayMode || delivery.ballState != State::bs_InPlay || !delivery.ballAfterHit)
      return;
    const glm::vec3 at = delivery.ballAfterHit->object().position();
    if (glm::length(glm::vec2(at.x, at.z) - glm::vec2(delivery.shotHitPoint.x, delivery.shotHitPoint.z)) <
        delivery.boundaryDist - 8)
      return;
    ASSERT_TRUE(replay.SkipBtn->activeSelf());
    skipped = platform::ui::Click(*replay.SkipBtn);
    skippedAt = innings.runtime.time();
  };
  ASSERT_TRUE(watch.Watch(Six, 1200, skipNearTheRope)) << watch.error;
  ASSERT_TRUE(skipped) << "the re-run ball never neared the rope";
  // Restored at the switch of the outro the skip started, not of one the boundary started again.
  EXPECT_LT(innings.runtime.time() - skippedAt, 0.6);
  EXPECT_FALSE(replay.isReplayBall);
  EXPECT_FALSE(replay.isInReplayMode);
  EXPECT_EQ(delivery.ballState, State::bs_BallDead);
  EXPECT_FALSE(delivery.ballAfterHit->object().activeInHierarchy()) << "the struck ball is still out";

  // For the next seconds no second outro or restore: the replay camera stays hidden, the banner
  // does not come back, and the ball is counted exactly once.
  const int faced = watch.seen.ballsFacedBefore;
  const double until = innings.runtime.time() + 6;
  while (innings.runtime.time() < until) {
    innings.Step();
    ASSERT_FALSE(ReplayCameraManager::instance()->replayCamera->activeSelf());
    ASSERT_FALSE(replay.MovingBGGO->GetComponent<ReplayAnimationKeys>()->isreplayStart) << "a second outro";
    ASSERT_FALSE(replay.isReplayBall);
    ASSERT_LE(innings.Batting().BallsFaced, faced + 1);
  }
  EXPECT_EQ(innings.Batting().BallsFaced, faced + 1);
  ASSERT_TRUE(innings.Play(faced + 2, 120)) << innings.error;
}

TEST(ActionReplay, AReRunThatEndsOtherwiseThanTheLiveBallStillEnds) {
  struct Settled {
    State state;
    bool still;
    bool settled;
  };
  for (const Settled& c : {Settled{State::bs_InPlay, true, true}, Settled{State::bs_InPlay, false, false},
                           Settled{State::bs_Collected, false, true}, Settled{State::bs_BallDead, false, true},
                           Settled{State::bs_Thrown, true, false}, Settled{State::bs_Boundary, true, false},
                           Settled{State::bs_Bowled, false, false}, Settled{State::bs_Caught, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_EQ(ActionReplayManager::RerunBallSettled(c.state, c.still), c.settled);
  }
  struct Over {
    double sinceStart, settledFor;
    bool outroComing, over;
  };
  for (const Over& c : {Over{10, 0, false, false}, Over{10, 1.9, false, false}, Over{10, 2, false, true},
                        Over{45, 0, false, true}, Over{60, 5, true, false}}) {
    SCOPED_TRACE(std::to_string(c.sinceStart) + " " + std::to_string(c.settledFor));
    EXPECT_EQ(ActionReplayManager::RerunIsOver(c.sinceStart, c.settledFor, c.outroComing), c.over);
  }

  // The replay of a boundary whose re-run ball stops dead in the outfield, short of the rope.
  LiveInnings innings(kBoundarySeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ReplayedBall watch(innings);
  const ActionReplayManager& replay = *ActionReplayManager::instance();
  const Controller& delivery = *Controller::Instance();
  bool stopped = false;
  auto stopInTheOutfield = [&] {
    if (stopped || !replay.isInReplayMode || delivery.ballState != State::bs_InPlay || !delivery.ballAfterHit)
      return;
    platform::SceneObject& ball = delivery.ballAfterHit->object();
    ball.SetPosition({-25, 0.04f, 11});
    ball.GetComponent<platform::Rigidbody>()->SetVelocity(glm::vec3(0.0f));
    stopped = true;
  };
  ASSERT_TRUE(watch.Watch(Six, 1200, stopInTheOutfield)) << watch.error;
  ASSERT_TRUE(stopped);
  EXPECT_NE(watch.seen.replayed.end, State::bs_Boundary);
  EXPECT_FALSE(replay.isInReplayMode);
  // The live ball's boundary is what counts, once.
  EXPECT_EQ(watch.seen.stripAfter, watch.seen.stripBefore);
  const int faced = watch.seen.ballsFacedBefore;
  ASSERT_TRUE(innings.runtime.RunUntil([&] { return innings.Batting().BallsFaced > faced; }, 30));
  EXPECT_EQ(innings.Batting().BallsFaced, faced + 1);
  const PerBallData* counted = innings.Match().PreviousBallDataStats.get();
  ASSERT_NE(counted, nullptr);
  EXPECT_TRUE(counted->isFour || counted->isSix);
  ASSERT_TRUE(innings.Play(faced + 2, 120)) << innings.error;
}

// A watched replay restored with its ball in any state (the outro started there, as a replayed
// ending starts it) goes on to the next ball.
class RestoreFrom : public ::testing::TestWithParam<State> {};

TEST_P(RestoreFrom, AnyBallStateTheMatchGoesOnToTheNextBall) {
  LiveInnings innings(kBoundarySeed);
  ASSERT_TRUE(StartWithReplays(innings)) << innings.error;
  ActionReplayManager& replay = *ActionReplayManager::instance();
  Controller& delivery = *Controller::Instance();
  // Once the intro has brought in the replay camera.
  const ReplayAnimationKeys& banner = *replay.MovingBGGO->GetComponent<ReplayAnimationKeys>();
  const double limit = innings.runtime.time() + 1200;
  while (!(replay.isInReplayMode && banner.isreplayStart) && innings.runtime.time() < limit) innings.Step();
  ASSERT_TRUE(replay.isInReplayMode) << "no replay: " << innings.Describe();
  const int faced = innings.Batting().BallsFaced;
  delivery.ballState = GetParam();
  replay.ReplayMovingBGStart();
  ASSERT_TRUE(innings.runtime.RunUntil([&] { return !replay.isReplayBall; }, 5)) << "no restore";
  ASSERT_TRUE(innings.Play(faced + 2, 60)) << innings.error;
  EXPECT_EQ(innings.Batting().BallsFaced, faced + 2);
}

INSTANTIATE_TEST_SUITE_P(States, RestoreFrom,
                         ::testing::Values(State::bs_Runup, State::bs_Bowled, State::bs_InPlay, State::bs_Boundary,
                                           State::bs_Fielded, State::bs_Caught, State::bs_Thrown,
                                           State::bs_Collected, State::bs_BallDead),
                         [](const auto& info) { return "State" + std::to_string(static_cast<int>(info.param)); });

struct BallOutcome {
  int runs = 0;
  Wicket wicket = Wicket::None;
  MatchController::BallType kind = MatchController::BallType::legit;
  std::string striker, bowler;
  bool four = false, six = false;
  bool operator==(const BallOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BallOutcome& b) {
  return out << b.runs << (b.wicket != Wicket::None ? " W" : "") << (b.four ? " four" : "")
             << (b.six ? " six" : "") << " (" << b.striker << " facing " << b.bowler << ")";
}

std::vector<BallOutcome> PlayTwoOvers(bool replays) {
  LiveInnings innings(kBoundarySeed);
  platform::SecurePrefs::SetInt("ReplayOn", replays ? 1 : 0);
  std::vector<BallOutcome> balls;
  if (!innings.Start("India", "New Zealand")) {
    ADD_FAILURE() << innings.error;
    return balls;
  }
  EXPECT_EQ(ActionReplayManager::instance()->isReplaysEnabled, replays);
  const bool played = innings.Play(12, 240, [&](const PerBallData& ball) {
    const MatchController& match = innings.Match();
    balls.push_back({ball.runsScored, ball.wicket, ball.ball, ball.batsman ? ball.batsman->playerName : "",
                     match.bowler ? match.bowler->playerName : "", ball.isFour, ball.isSix});
  });
  EXPECT_TRUE(played) << innings.error;
  return balls;
}

TEST(ActionReplay, ASeededInningsPlaysTheSameWithOrWithoutReplays) {
  const std::vector<BallOutcome> shown = PlayTwoOvers(true);
  const std::vector<BallOutcome> hidden = PlayTwoOvers(false);
  ASSERT_GE(shown.size(), 12u);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const BallOutcome& b) {
    return b.runs == 4 || b.runs == 6 || b.wicket != Wicket::None;
  })) << "no ball of these overs was replayed";
  EXPECT_EQ(shown, hidden);
}

}  // namespace
