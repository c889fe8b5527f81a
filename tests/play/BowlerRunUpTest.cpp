// The bowler's run-up, release and walk back: the action's events in their order, a delivery built
// and released on each, the walk back to the mark and the decision about the next ball, and the
// left-arm mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "hud/GUIMenuBlockers.h"
#include "match/DeliveryScene.h"
#include "match/PerBallData.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BowlerMovement.h"
#include "play/BowlingAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace {

using testing_support::DeliveryScene;
using BowlerType = PF_PlayerBowlingData::BowlerType;
using State = BowlerMovement::BowlerState;
using Style = CutSceneManager::CutSceneStyle;

// Hears the bowling action's events beside the keys, with the ball id the controller had then.
class EventLog : public platform::Component {
 public:
  std::vector<std::string> events;
  std::vector<int> idsAtRelease;

 protected:
  // The names must match the action's event names exactly, since the events are delivered by name.
  // The log sits on the bowler's own object and so hears each event there.
  void RegisterMethods(platform::MethodTable& table) const override {
    table.Add("BallRendererOn", &EventLog::On);
    table.Add("StartMovement", &EventLog::Start);
    table.Add("StartCameraLerp", &EventLog::Camera);
    table.Add("DetermineBall", &EventLog::Determine);
    table.Add("ThrowBallBowler", &EventLog::Throw);
    table.Add("BallRendererOff", &EventLog::Off);
  }

 private:
  void On() { events.push_back("BallRendererOn"); }
  void Start() { events.push_back("StartMovement"); }
  void Camera() { events.push_back("StartCameraLerp"); }
  void Determine() { events.push_back("DetermineBall"); }
  void Throw() {
    events.push_back("ThrowBallBowler");
    // The id is read at the moment of release because the controller's ballId moves on with the
    // next ball. An id from the previous ball here would mean the throw came before the new ball
    // was built.
    idsAtRelease.push_back(Controller::Instance()->ballId);
  }
  void Off() { events.push_back("BallRendererOff"); }
};

// The index can change when another bowler is loaded, so the current bowler is looked up again
// after a load. An index outside the list throws instead of reading past its end.
BowlerMovement& CurrentBowler(Controller& c) {
  return *c.bowlerMovement.at(static_cast<std::size_t>(c.currentBowlerIndex));
}

TEST(BowlerRunUp, AnOverOfSixRunUpsReleasesEachBallAfterItIsDeterminedAndWalksBack) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch(BowlerType::RAMF);
  Controller& c = scene.controller();
  BowlerMovement& bowler = CurrentBowler(c);
  // The log is attached before the first ball is asked for, otherwise the opening events of that
  // run-up would be lost.
  auto& log = bowler.object().AddComponent<EventLog>();
  int walks = 0;
  State last = bowler.bowlerState;
  c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  // A wicket makes the match wait for the next batsman, so the condition also answers that
  // request; without it the over could stall until the time limit.
  ASSERT_TRUE(scene.runtime.RunUntil(
      [&] {
        scene.ChooseNextBatsmanIfAsked();
        // Only the change into the walk is counted, so a walk lasting many frames still adds one.
        if (bowler.bowlerState != last && bowler.bowlerState == State::bs_Walk) ++walks;
        last = bowler.bowlerState;
        return match.BattingTeam()->BallsFaced >= 6;
      },
      240));
  const std::vector<std::string> one = {"BallRendererOn", "StartMovement", "StartCameraLerp",
                                        "DetermineBall",  "ThrowBallBowler", "BallRendererOff"};
  // Six balls with six events each make 36 entries. The check has to stop the test on a mismatch,
  // because the loop below indexes up to entry 35.
  ASSERT_EQ(log.events.size(), 6 * one.size());
  for (std::size_t ball = 0; ball < 6; ++ball)
    for (std::size_t i = 0; i < one.size(); ++i) EXPECT_EQ(log.events[ball * one.size() + i], one[i]) << ball;
  EXPECT_EQ(log.idsAtRelease, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "each release throws the ball just built";
  // Five are enough because the run stops as soon as the sixth ball is counted, which can be
  // before the last walk begins.
  EXPECT_GE(walks, 5) << "he walks back after every ball";

  // After the sixth ball he walks back to his mark and stops there: the over is complete. A wicket
  // on that ball holds him while the fielders celebrate, and the over summary then pauses the match.
  const GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
  const auto summaryOpen = [&] {
    return gates.currentBlocker == GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats;
  };
  ASSERT_TRUE(
      scene.runtime.RunUntil([&] { return bowler.bowlerState == State::bs_RunupIdle || summaryOpen(); }, 30));
  // If the summary opened first, the bowler may have been stopped short of his mark, so his
  // position is checked only without it.
  if (!summaryOpen()) {
    EXPECT_NEAR(bowler.object().position().z, bowler.target.z, 0.1f);
  }
  // The extra time gives a wrongly started seventh ball the chance to show up in ballId.
  scene.runtime.RunFor(5);
  EXPECT_EQ(c.ballId, 6) << "no seventh ball from the walk back";
}

// Inside an over, one frame's walk from his mark.
BowlerMovement& WalkingIntoHisMark(MatchController& match, Controller& c) {
  // Three balls into the over keeps the new-over rule out of play unless a case asks for it. The
  // previous ball's record must exist because some cases write its type.
  match.overBalls = 3;
  match.PreviousBallDataStats = std::make_shared<PerBallData>();
  BowlerMovement& bowler = CurrentBowler(c);
  bowler.SwitchState(State::bs_Walk);
  // The target is read after the switch to the walk, since entering that state chooses the mark he
  // walks to. He then stands 0.05 units short of it.
  bowler.object().SetPosition(bowler.target + glm::vec3(0, 0, -0.05f));
  return bowler;
}

// `set` changes the ordinary arrival into the case in question, and `nextBall` is the outcome
// expected once he stands at his mark, after the wait if there is one.
struct Arrival {
  const char* name;
  std::function<void(MatchController&)> set;
  bool nextBall;
  bool waits = false;  // he stays walking at his mark until the scene ends or the match runs again
};


// In every case he ends idle at his mark; what differs is whether his arrival asks for the next
// ball. A wrong yes would bowl a ball twice or after the innings, and a wrong no would leave the
// match waiting.
TEST(BowlerRunUp, OnArrivalAtHisMarkTheBowlerStartsTheNextBallOnlyWhenNothingElseWill) {
  const Arrival cases[] = {
      {"an ordinary ball inside the over", [](MatchController&) {}, true},
      {"a wicket scene", [](MatchController&) { CutSceneManager::Instance()->EnableCutScene(Style::cs_Bowled); },
       true, true},
      {"a milestone scene",
       [](MatchController&) { CutSceneManager::Instance()->EnableCutScene(Style::cs_BatsmanCelebMilestoneF); },
       true, true},
      {"the new batsman's choice after a wicket",
       [](MatchController&) {
         // The field is set directly, so he meets the blocker without the menu's own opening steps
         // being run.
         GUIMenuBlockers::Instance()->currentBlocker = GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect;
       },
       true, true},
      {"a new over after a legal ball",
       [](MatchController& m) {
         // overBalls is 0 both after a completed over and after a wide that began one. The type of
         // the previous ball tells them apart: a legal ball means a new over is due, a wide means
         // this bowler carries on.
         m.overBalls = 0;
         m.PreviousBallDataStats->ball = MatchController::BallType::legit;
       },
       false},
      {"a wide as the over's first ball",
       [](MatchController& m) {
         m.overBalls = 0;
         m.PreviousBallDataStats->ball = MatchController::BallType::WideBall;
       },
       true},
      {"autoplay", [](MatchController& m) { m.Autoplay = true; }, false},
      {"the over-complete panel",
       [](MatchController&) {
         GUIMenuBlockers::Instance()->currentBlocker = GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats;
       },
       false},
      {"all out", [](MatchController& m) { m.BattingTeam()->WicketsLost = 10; }, false},
      {"the innings' last ball", [](MatchController& m) { m.BattingTeam()->BallsFaced = m.totalOvers * 6; }, false},
  };
  for (const Arrival& k : cases) {
    SCOPED_TRACE(k.name);
    DeliveryScene scene;
    MatchController& match = scene.NewMatch(BowlerType::RAMF);
    Controller& c = scene.controller();
    BowlerMovement& bowler = WalkingIntoHisMark(match, c);
    k.set(match);
    // The flag is cleared after the setup, so a call made while preparing the case cannot pass for
    // one made by his arrival.
    c.nextBallCalled = false;
    scene.runtime.Step();
    if (k.waits) {
      // One second is far more than the 0.05 units need, so still walking shows that he is being
      // held, not that he is on his way.
      scene.runtime.RunFor(1);
      EXPECT_EQ(bowler.bowlerState, State::bs_Walk);
      EXPECT_FALSE(c.nextBallCalled);
      // Both holds are lifted whichever one the case used, so the three waiting cases share this
      // release.
      CutSceneManager::Instance()->DisableAllCutScenes();
      GUIMenuBlockers::Instance()->currentBlocker = GUIMenuBlockers::BlockerMenus::bm_None;
      scene.runtime.Step();
    }
    EXPECT_EQ(bowler.bowlerState, State::bs_RunupIdle);
    EXPECT_EQ(c.nextBallCalled, k.nextBall);
  }
}

// The blocker is opened and hidden again before he reaches his mark, so he arrives after the
// innings' end has come and gone. He must still go idle without asking for a ball, because the new
// innings asks for its own.
TEST(BowlerRunUp, TheLastBallsWalkBackEndsWithItsInningsAndBowlsNoFirstBall) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch(BowlerType::RAMF);
  Controller& c = scene.controller();
  BowlerMovement& bowler = WalkingIntoHisMark(match, c);
  GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
  gates.EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_InningComplete_MatchStats, true, 0);
  gates.HideBlockerMenu();
  c.nextBallCalled = false;
  scene.runtime.RunFor(3);
  EXPECT_EQ(bowler.bowlerState, State::bs_RunupIdle);
  EXPECT_FALSE(c.nextBallCalled) << "the innings' start bowls its first ball";
}

TEST(BowlerRunUp, TheWalkingBowlerStandsStillDuringAMilestoneScene) {
  DeliveryScene scene;
  scene.NewMatch(BowlerType::RAMF);
  BowlerMovement& bowler = CurrentBowler(scene.controller());
  bowler.SwitchState(State::bs_Walk);
  // Further from his mark than a second's walk.
  const glm::vec3 from = bowler.target + glm::vec3(0, 0, -(bowler.walkSpeed + 2));
  bowler.object().SetPosition(from);
  CutSceneManager::Instance()->EnableCutScene(Style::cs_BatsmanCelebMilestoneT);
  scene.runtime.RunFor(1);
  // The comparison is exact because a held bowler must not drift at all. The later one allows 0.1
  // for the length of a frame's step.
  EXPECT_EQ(bowler.object().position(), from);
  CutSceneManager::Instance()->DisableAllCutScenes();
  scene.runtime.RunFor(1);
  EXPECT_NEAR(bowler.object().position().z, from.z + bowler.walkSpeed, 0.1f) << "walkSpeed units a second";
}

TEST(BowlerRunUp, ALeftArmBowlerIsMirroredForTheRunUpAndWalksBackToTheLeftArmMark) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch(BowlerType::LAF);
  match.bowler->playerBowlingData.bowlerAction = PF_PlayerBowlingData::BowlerAction::fast_1;
  // The action and its variant are separate fields and must be kept in step: fast_1 goes with 1,
  // which also selects Runup_1 and entry 1 of the start points.
  match.bowler->playerBowlingData.actionVariant = 1;
  Controller& c = scene.controller();
  BowlerMovement& left = CurrentBowler(c);
  left.SwitchState(State::bs_Runup);
  // The mirror is a scale of -1 on x and is in place as soon as the state changes, while the
  // animators need the following frame to enter their new states.
  EXPECT_EQ(left.object().localScale(), glm::vec3(-1, 1, 1));
  scene.runtime.Step();
  EXPECT_EQ(left.animator->CurrentStateName(), "fast_1_Left");
  EXPECT_EQ(left.bowlerAnimator->CurrentStateName(), "Runup_1") << "the body's trigger names the variant";
  left.SwitchState(State::bs_Walk);
  EXPECT_EQ(left.target, left.target_RunUpStartListLeft.at(1)->position());
  EXPECT_FALSE(left.animator->enabled()) << "the walk is the program's, not the root motion's";

  match.bowler->playerBowlingData.bowlerType = BowlerType::RAF;
  c.LoadCurrentBowlerPlayerData(match.bowler, match.bowler->teamName, match.bowler->playerName);
  BowlerMovement& right = CurrentBowler(c);
  // The scale is mirrored by hand first, so finding 1 afterwards proves that the run-up resets it
  // and did not merely leave a default alone.
  right.object().SetLocalScale(glm::vec3(-1, 1, 1));
  right.SwitchState(State::bs_Runup);
  EXPECT_EQ(right.object().localScale(), glm::vec3(1)) << "a right-arm bowler is set back";
  scene.runtime.Step();
  EXPECT_EQ(right.animator->CurrentStateName(), "fast_1");
}

}  // namespace

// An action's variant is the number in its name: every action of the table has a run-up state on
// the body and a start point of its own.
TEST(BowlerRunUp, EveryActionVariantHasItsBodyRunUpAndStartPoint) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch(BowlerType::LAOS);
  for (const auto action : {PF_PlayerBowlingData::BowlerAction::spin_0, PF_PlayerBowlingData::BowlerAction::spin_1,
                            PF_PlayerBowlingData::BowlerAction::spin_2}) {
    const std::string name(EnumNames<PF_PlayerBowlingData::BowlerAction>::Name(action));
    SCOPED_TRACE(name);
    match.bowler->playerBowlingData.bowlerAction = action;
    // The variant is the last character's digit, so spin_2 gives 2. This holds for single-digit
    // variants only: a name ending in 10 would give 0.
    match.bowler->playerBowlingData.actionVariant = name.back() - '0';
    BowlerMovement& bowler = CurrentBowler(scene.controller());
    bowler.SwitchState(State::bs_Runup);
    scene.runtime.Step();
    EXPECT_EQ(bowler.bowlerAnimator->CurrentStateName(), "Runup_" + name.substr(name.size() - 1));
    // The variant is used as an index, so the list needs at least one entry more than the number:
    // spin_2 needs three start points.
    ASSERT_GT(bowler.target_RunUpStartListLeft.size(), static_cast<std::size_t>(name.back() - '0'));
  }
}
