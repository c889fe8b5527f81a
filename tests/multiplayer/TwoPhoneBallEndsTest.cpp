// How a ball of a two-phone match goes alike on both phones when this phone is a little behind
// the other: the batting phone's boundary is this phone's, its own ball's rope scores nothing, a
// delivery that comes before the ball's run-up waits for it, the stumps are judged knowing whether
// the batting phone's stroke met the ball, and a run-out nobody was seen to make is credited to
// the same fielder on both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/MatchData.h"
#include "data/PlayerCharacteristics.h"
#include "hud/GUIMenuBlockers.h"
#include "match/BallAfterHit.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/SyncLink.h"
#include "platform/Random.h"
#include "play/BowlerMovement.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/KeeperScene.h"

namespace {

using testing_support::DeliveryScene;
using testing_support::KeeperScene;
using Inning = MatchController::InningType;
using State = Controller::BallState;
using Check = WicketKeeperControl::MP_RunOutCheck;

// One phone of a two-phone match, bowling unless told otherwise.
class Phone : public KeeperScene {
 public:
  explicit Phone(Inning mine = Inning::Bowling) {
    MatchController& match = *MatchController::Instance();
    match._currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
    match.myInningType = mine;
    network = &runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network->isMultiplayerMatch = true;
  }
  ~Phone() { network->isMultiplayerMatch = false; }
  // A struck ball on its way to the rope at long-on.
  void StrikeTowardsTheRope() {
    Strike(glm::vec3(0, 1, -8), glm::vec3(2, 4, 30));
    controller().ballState = State::bs_InPlay;
  }
  // A straight ball that hits the middle stump unless a stroke meets it, released and moving.
  Ball& DeliverAtTheStumps() {
    Ball& b = Deliver(0, 0.3f, 0.4f);
    b.wicketFrame = b.maxPointsOnPath;
    b.hits.emplace_back();
    b.ballPassedWideMarker = false;
    return b;
  }
  // The stroke of the batting phone met this phone's ball, as its replayed shot says.
  void StrokeMetTheBall() { controller().battingShotSelection->hitSuccess = true; }
  bool WideCallHeard() {
    for (const std::string& call : link.Heard())
      if (call.starts_with("RPC_WideBallCall")) return true;
    return false;
  }
  PF_NetworkController* network;
  testing_support::SyncLink link{runtime};
};

struct CalledBoundary {
  const char* name;
  bool bounced;
  bool four;
};

class BoundaryCalls : public testing::TestWithParam<CalledBoundary> {};

// The keeper here broke the stumps and waits for a verdict; the batting phone's ball went over the
// rope, so none will come: the boundary is scored, the wait ends, and nothing is owed by the next.
TEST_P(BoundaryCalls, TheBattingPhonesBoundaryIsScoredHereAndEndsTheVerdictWait) {
  const CalledBoundary c = GetParam();
  Phone phone;
  phone.StrikeTowardsTheRope();
  WicketKeeperControl& keeper = phone.Keeper();
  keeper.WicketsHitEvent();
  ASSERT_EQ(keeper.mp_RunOutCheck, Check::inWait);
  ASSERT_EQ(phone.runtime.timeScale(), 0.0f);
  phone.link.FromOther("RPC_BallBounceOnShot", {platform::net::NetValue(c.bounced)});
  phone.link.FromOther("RPC_StopFielder", {platform::net::NetValue(true)});
  EXPECT_EQ(phone.CurrentBall().isFour, c.four);
  EXPECT_EQ(phone.CurrentBall().isSix, !c.four);
  EXPECT_EQ(phone.CurrentBall().runsScored, c.four ? 4 : 6);
  EXPECT_EQ(keeper.mp_RunOutCheck, Check::none);
  EXPECT_EQ(phone.runtime.timeScale(), 1.0f);
  EXPECT_FALSE(GUIMenuBlockers::Instance()->multiplayerWaitShown);

  phone.runtime.RunFor(WicketKeeperControl::kVerdictWaitSeconds + 1);
  keeper.ResetVerdicts();
  keeper.MP_CheckRunOut(true, 0);
  EXPECT_EQ(keeper.mp_RunOutCheck, Check::isOut) << "the next ball's verdict is taken, not dropped as owed";
}

INSTANTIATE_TEST_SUITE_P(TwoPhoneBallEnds, BoundaryCalls,
                         testing::Values(CalledBoundary{"Bounced", true, true},
                                         CalledBoundary{"OnTheFull", false, false}),
                         [](const testing::TestParamInfo<CalledBoundary>& info) { return info.param.name; });

// Over a slow link the batting phone's stroke, its bounce and its boundary can all arrive here at
// once, before this phone's replayed stroke has met the ball: the boundary is scored once it does,
// and only for that delivery.
TEST(TwoPhoneBallEnds, ABoundaryCalledBeforeTheStrokeMeetsTheBallHereIsScoredWhenItDoes) {
  for (const bool struckHere : {true, false}) {
    SCOPED_TRACE(struckHere ? "the stroke meets the ball" : "the delivery ends unstruck");
    Phone phone;
    phone.DeliverAtTheStumps();
    phone.link.FromOther("RPC_BallBounceOnShot", {platform::net::NetValue(true)});
    phone.link.FromOther("RPC_StopFielder", {platform::net::NetValue(true)});
    EXPECT_FALSE(phone.CurrentBall().isFour) << "not before the ball is struck here";
    if (!struckHere) MatchController::Instance()->ResetPerBallStats();
    phone.StrikeTowardsTheRope();
    phone.runtime.Step();
    EXPECT_EQ(phone.CurrentBall().isFour, struckHere);
    EXPECT_EQ(phone.CurrentBall().runsScored, struckHere ? 4 : 0);
  }
}

// Only the batting phone's ball scores at the rope; the bowling phone's, a little behind and
// chased by fielders sent a little late, may cross where the other was stopped.
TEST(TwoPhoneBallEnds, OnlyTheBattingPhonesBallScoresAtTheRope) {
  for (const Inning mine : {Inning::Batting, Inning::Bowling}) {
    SCOPED_TRACE(mine == Inning::Batting ? "batting" : "bowling");
    Phone phone(mine);
    phone.StrikeTowardsTheRope();
    phone.controller().ballAfterHit->bounced = true;
    const PerBallData& ball = phone.CurrentBall();
    phone.runtime.RunUntil([&] { return ball.isFour; }, 4);
    EXPECT_EQ(ball.isFour, mine == Inning::Batting);
  }
}

struct LateStroke {
  const char* name;
  bool met;
};

class LateStrokes : public testing::TestWithParam<LateStroke> {};

// The batting phone's stroke may come after this bowling phone's ball would reach the stumps: the
// ball waits short of the wide line until the batting phone's verdict, which follows its stroke,
// and only then are the stumps judged.
TEST_P(LateStrokes, TheBowlingPhoneJudgesItsStumpsOnlyOnceTheStrokeIsKnown) {
  const LateStroke c = GetParam();
  Phone phone;
  Ball& ball = phone.DeliverAtTheStumps();
  phone.StepsUntil([&] { return ball.ballMovePoints > ball.wicketFrame; }, 120);
  EXPECT_EQ(phone.CurrentBall().wicket, WicketType::None) << "no verdict before the batting phone's";
  EXPECT_FALSE(ball.ballPassedWideMarker);
  EXPECT_GE(ball.ballObject->position().z, -6.0f);

  if (c.met) phone.StrokeMetTheBall();
  phone.link.FromOther("RPC_WideBallCall", {platform::net::NetValue(false)});
  phone.StepsUntil([&] { return ball.ballMovePoints > ball.wicketFrame; }, 120);
  EXPECT_TRUE(ball.ballPassedWideMarker);
  EXPECT_EQ(phone.CurrentBall().wicket, c.met ? WicketType::None : WicketType::Bowled);
}

// The batting phone's verdict goes only once its stroke is known: at the wide line after a stroke
// met the ball, else once the ball is at the stumps.
TEST_P(LateStrokes, TheBattingPhoneSendsItsWideVerdictOnlyOnceItsStrokeIsKnown) {
  const LateStroke c = GetParam();
  Phone phone(Inning::Batting);
  Ball& ball = phone.DeliverAtTheStumps();
  if (c.met) phone.StrokeMetTheBall();
  phone.StepsUntil([&] { return ball.ballPassedWideMarker; }, 120);
  ASSERT_LT(ball.ballMovePoints, ball.wicketFrame);
  EXPECT_EQ(phone.WideCallHeard(), c.met);
  if (c.met) return;
  phone.StepsUntil([&] { return ball.ballMovePoints >= ball.wicketFrame; }, 120);
  EXPECT_EQ(phone.CurrentBall().wicket, WicketType::Bowled);
  EXPECT_TRUE(phone.WideCallHeard());
}

INSTANTIATE_TEST_SUITE_P(TwoPhoneBallEnds, LateStrokes,
                         testing::Values(LateStroke{"Missed", false}, LateStroke{"Met", true}),
                         [](const testing::TestParamInfo<LateStroke>& info) { return info.param.name; });

bool RunsUp(const Controller& c) {
  return c.bowlerMovement.at(static_cast<std::size_t>(c.currentBowlerIndex))->bowlerState ==
         BowlerMovement::BowlerState::bs_Runup;
}

// Behind an innings' opening gates the ball state is still the run-up of the ball before: the
// other phone's delivery is kept and bowled once this ball comes to its run-up, not before.
TEST(TwoPhoneBallEnds, ADeliveryThatComesBeforeTheRunUpIsBowledOnceItComes) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  match._currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
  Controller& c = scene.controller();
  c.ballState = State::bs_Runup;
  c.MP_ParametersReceived(1, 0.6f, c.ballOnPitchPosition->position(), 0);
  scene.runtime.RunFor(1);
  EXPECT_FALSE(RunsUp(c)) << "not bowled behind the gates";
  c.DelayedBowlStart();
  EXPECT_TRUE(scene.runtime.RunUntil([&] { return RunsUp(c); }, 2));
}

// A bye run-out nobody was seen to make: both phones, whatever their own draws, credit the fielder
// drawn from the ball's carried delivery.
TEST(TwoPhoneBallEnds, ARunOutNobodyWasSeenToMakeIsCreditedAlikeOnBothPhones) {
  const auto credited = [](std::uint64_t ownSeed) {
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    match._currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
    PF_NetworkController& network = scene.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network.isMultiplayerMatch = true;
    Controller& c = scene.controller();
    c.mp_SI = 1;
    c.mp_speedFill = 0.55f;
    c.mp_PitchPos = glm::vec3(0.2f, 0.0f, -6.0f);
    platform::Random::Seed(ownSeed);
    PerBallData& ball = *match.CurrentBallDataStats;
    ball.byScore = 1;
    ball.wicket = WicketType::RunOut;
    ball.WicketOf = match.striker;
    match.UpdateBallStats();
    const std::shared_ptr<PF_Player> fielder = match.PreviousBallDataStats->FielderInvolved;
    network.isMultiplayerMatch = false;
    return fielder ? fielder->playerName : std::string();
  };
  const std::string bowling = credited(3);
  EXPECT_FALSE(bowling.empty());
  for (const std::uint64_t seed : {977u, 41u, 12345u}) EXPECT_EQ(credited(seed), bowling) << seed;
}

struct FieldedWord {
  const char* name;
  bool bounceCalled;  // the batting phone saw the ball bounce before its fielder's hands
  bool wordCame;      // its word that its fielder has fielded
  bool caught;
};

class FieldedWords : public testing::TestWithParam<FieldedWord> {};

// The bowling phone's fielder takes on the full a ball that may have bounced on the batting phone,
// whose call of it can still be on its way: he holds the ball until that phone's word that its
// fielder has fielded (which follows any bounce call) and judges the catch then; without a word he
// fields on his own sight once the wait is over.
TEST_P(FieldedWords, TheBowlingPhonesFielderJudgesACatchOnceTheBattingPhonesWordIsIn) {
  const FieldedWord c = GetParam();
  Phone phone;
  FielderAI& f = phone.Fielder(0);
  f.MyCharacteristics->player = MatchController::Instance()->BowlingTeam()->Playing11.at(4);
  const glm::vec3 stroke(0.2f, 1.0f, -8.8f);
  phone.Strike(stroke, testing_support::FielderScene::Lob(stroke, f.object().position() + glm::vec3(0, 1.2f, 0), 2.0f));
  f.GoToChase(f.object().position(), 2.0f, &phone.Struck(), &phone.Ghost(), true);
  FielderManager& field = phone.Field();
  ASSERT_TRUE(phone.runtime.RunUntil([&] { return field.currentActiveFielder_mp == &f; }, 4));
  phone.runtime.RunFor(1);
  EXPECT_EQ(phone.CurrentBall().wicket, WicketType::None) << "nothing judged before the word";
  EXPECT_TRUE(f.throwOrCelebrate.empty());

  if (c.bounceCalled) phone.link.FromOther("RPC_BallBounceOnShot", {platform::net::NetValue(true)});
  if (c.wordCame)
    phone.link.FromOther("RPC_FielderHasFielded", {});
  else
    phone.runtime.RunFor(FielderAI::kWordWaitSeconds);
  ASSERT_TRUE(phone.runtime.RunUntil([&] { return !f.throwOrCelebrate.empty(); }, 1));
  EXPECT_EQ(f.throwOrCelebrate, c.caught ? "Celebrate" : "Throw");
  EXPECT_EQ(phone.CurrentBall().wicket, c.caught ? WicketType::CatchOut : WicketType::None);
  EXPECT_EQ(field.currentActiveFielder_mp, nullptr);
}

INSTANTIATE_TEST_SUITE_P(TwoPhoneBallEnds, FieldedWords,
                         testing::Values(FieldedWord{"BouncedThere", true, true, false},
                                         FieldedWord{"CaughtThere", false, true, true},
                                         FieldedWord{"NoWord", false, false, true}),
                         [](const testing::TestParamInfo<FieldedWord>& info) { return info.param.name; });

// The other phone, a little ahead, showed the result and left while this one plays out the last
// ball's close: the declared result stands, no forfeit; before it is declared, the forfeit is his.
TEST(TwoPhoneBallEnds, AnOpponentWhoLeavesOnceTheWinnerIsDeclaredForfeitsNothing) {
  for (const bool declared : {true, false}) {
    SCOPED_TRACE(declared ? "declared" : "still playing");
    Phone phone;
    if (declared) MatchController::Instance()->WinnerIs = "bowl";
    phone.network->OnPlayerLeftRoom(platform::net::Player{});
    EXPECT_EQ(MatchData::Instance()->ForfeitScreen_GO->activeSelf(), !declared);
  }
}

}  // namespace
