// The other phone leaving, or this phone's connection ending, while this bowling phone still plays
// out a ball of the chase: the ball is counted first, and a match it decides shows its result,
// never a forfeit won by the side that lost.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/Player_Stats.h"
#include "economy/CurrencyManager.h"
#include "match/DeliveryScene.h"
#include "multiplayer/PF_NetworkController.h"

namespace {

using testing_support::DeliveryScene;
using Inning = MatchController::InningType;
using State = Controller::BallState;
using Step = PF_NetworkController::HeldEndStep;
using View = PF_NetworkController::HeldEndView;
using Gate = GUIMenuBlockers::BlockerMenus;

// The bowling phone of a two-phone chase, one run short of the win, its ball in play.
class ChasePhone : public DeliveryScene {
 public:
  ChasePhone() {
    MatchController& m = NewMatch();
    m._currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
    m.myInningType = Inning::Bowling;
    m.lastInnings = true;
    m._targetScore = 20;
    m.BattingTeam()->RunsScored = 20;
    network = &runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network->isMultiplayerMatch = true;
    controller().ChangeBallState(State::bs_InPlay);
    won = Player_Stats::MultiplayerMatchesWon();
    lost = Player_Stats::MultiplayerMatchesLost();
  }
  ~ChasePhone() { network->isMultiplayerMatch = false; }

  MatchController& match() const { return *MatchController::Instance(); }
  MatchData& board() const { return *MatchData::Instance(); }
  // The ball ends with `runs` and is counted, as its play-out ends it.
  void EndTheBall(int runs) {
    match().CurrentBallDataStats->runsScored = runs;
    controller().NextBallInvoke(0.5f);
    runtime.RunFor(1);
  }
  void Go(bool dropped) {
    if (dropped)
      network->OnDisconnected(platform::net::DisconnectCause::ConnectionLost);
    else
      network->OnPlayerLeftRoom(platform::net::Player{});
  }
  bool Interrupted(bool dropped) const {
    return (dropped ? board().MyInternetDisconnected_GO : board().ForfeitScreen_GO)->activeSelf();
  }

  PF_NetworkController* network;
  int won = 0;
  int lost = 0;
};

struct MidBallEnd {
  const char* name;
  bool dropped;
  int runs;  // of the ball in play; 1 passes the target
};

void PrintTo(const MidBallEnd& c, std::ostream* os) { *os << c.name; }

class MidBallEnds : public testing::TestWithParam<MidBallEnd> {};

TEST_P(MidBallEnds, WaitForTheBallInPlayToBeCounted) {
  const MidBallEnd c = GetParam();
  ChasePhone phone;
  phone.Go(c.dropped);
  phone.runtime.RunFor(0.5);
  EXPECT_FALSE(phone.Interrupted(c.dropped)) << "shown before this phone's ball was counted";
  EXPECT_FALSE(phone.board().ForfeitScreen_GO->activeSelf());

  phone.EndTheBall(c.runs);
  const bool decided = c.runs > 0;
  EXPECT_EQ(phone.match().WinnerIs, decided ? "bat" : "null");
  EXPECT_EQ(phone.Interrupted(c.dropped), !decided);
  // The chase passed: a loss for this phone, counted once; the forfeit's win never.
  EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), phone.won + (!decided && !c.dropped ? 1 : 0));
  EXPECT_EQ(Player_Stats::MultiplayerMatchesLost(), phone.lost + (decided || c.dropped ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    PF_NetworkControllerMatchEnd, MidBallEnds,
    testing::Values(MidBallEnd{"LeftOnTheWinningRun", false, 1}, MidBallEnd{"DroppedOnTheWinningRun", true, 1},
                    MidBallEnd{"LeftOnADotBall", false, 0}, MidBallEnd{"DroppedOnADotBall", true, 0}),
    [](const testing::TestParamInfo<MidBallEnd>& info) { return info.param.name; });

// An opponent who vanished mid-ball sends nothing more: the ball that waits on him is not waited
// for past the bound.
TEST(PF_NetworkControllerMatchEnd, ABallThatNeverEndsIsWaitedForOnlyUpToTheBound) {
  ChasePhone phone;
  phone.Go(false);
  phone.runtime.RunFor(PF_NetworkController::kHeldEndSeconds - 1);
  EXPECT_FALSE(phone.board().ForfeitScreen_GO->activeSelf());
  phone.runtime.RunFor(2);
  EXPECT_TRUE(phone.board().ForfeitScreen_GO->activeSelf());
  EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), phone.won + 1);
  // The ball, freed at last, plays on behind the screen: it decides nothing more.
  phone.EndTheBall(1);
  EXPECT_EQ(phone.match().WinnerIs, "null");
  EXPECT_EQ(Player_Stats::MultiplayerMatchesLost(), phone.lost);
  EXPECT_TRUE(phone.board().ForfeitScreen_GO->activeSelf());
}

// The other phone closed the last over's summary, saw its result and left: here, at the same
// summary, the close is made for the player and the match's result comes, not a forfeit.
TEST(PF_NetworkControllerMatchEnd, ALeaveAtTheLastOversSummaryShowsTheResult) {
  ChasePhone phone;
  phone.EndTheBall(0);
  MatchController& m = phone.match();
  m.overs = m.totalOvers - 1;
  m.overBalls = 6;
  m.BattingTeam()->RunsScored = 15;
  GUIMenuBlockers::Instance()->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
  phone.Go(false);
  phone.runtime.RunFor(1);
  EXPECT_EQ(m.WinnerIs, "bowl");
  EXPECT_FALSE(phone.board().ForfeitScreen_GO->activeSelf());
  EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), phone.won + 1);
}

// The opponent's leave was shown; this phone's connection ending after it counts no loss as well.
TEST(PF_NetworkControllerMatchEnd, ADropAfterTheForfeitChangesNothing) {
  ChasePhone phone;
  phone.EndTheBall(0);
  phone.Go(false);
  ASSERT_TRUE(phone.board().ForfeitScreen_GO->activeSelf());
  const int balls = CurrencyManager::GetInstance()->myWallet.GetBalls();
  phone.Go(true);
  phone.runtime.RunFor(1);
  EXPECT_EQ(Player_Stats::MultiplayerMatchesLost(), phone.lost);
  EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), phone.won + 1);
  EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.GetBalls(), balls);
  EXPECT_FALSE(phone.board().MyInternetDisconnected_GO->activeSelf());
}

// Once the screen is up, the match behind it shows nothing of its own over it: the next ball's
// display and the wait panel a ball still being played would bring back stay hidden.
TEST(PF_NetworkControllerMatchEnd, NothingOfTheMatchComesBackOverTheScreen) {
  for (const bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "dropped" : "left");
    ChasePhone phone;
    phone.EndTheBall(0);
    phone.Go(dropped);
    ASSERT_TRUE(phone.Interrupted(dropped));
    GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
    phone.controller().NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
    gates.SwitchMultiplayerWait(true);
    phone.runtime.RunFor(8);
    EXPECT_FALSE(gates.gameplayMenuParent->activeSelf());
    EXPECT_FALSE(gates.multiplayerWaitShown);
    EXPECT_TRUE(phone.Interrupted(dropped));
  }
}

// Between balls, at a gate or behind the wait panel, nothing is waited for: the screen comes at
// once, the wait panel goes, and the forfeit's reward is credited once however often it is heard.
TEST(PF_NetworkControllerMatchEnd, AtAGateTheScreenComesAtOnceWithItsRewardOnce) {
  for (const Gate gate : {Gate::bm_OverComplete_MatchStats, Gate::bm_InningComplete_MatchStats,
                          Gate::bm_WicketDown_BatsmanSelect, Gate::bm_None}) {
    SCOPED_TRACE(static_cast<int>(gate));
    ChasePhone phone;
    phone.match().lastInnings = false;
    phone.EndTheBall(0);
    GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
    if (gate != Gate::bm_None) gates.EnableBlockerMenu(gate, true, 0);
    gates.SwitchMultiplayerWait(true);
    const int balls = CurrencyManager::GetInstance()->myWallet.GetBalls();
    phone.Go(false);
    phone.Go(false);
    EXPECT_TRUE(phone.board().ForfeitScreen_GO->activeSelf());
    EXPECT_FALSE(gates.multiplayerWaitShown);
    EXPECT_FALSE(gates.blockerMenuParent->activeSelf());
    EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.GetBalls(), balls + 100);
    EXPECT_EQ(Player_Stats::MultiplayerMatchesWon(), phone.won + 1);
  }
}

struct HeldCase {
  const char* name;
  View view;
  Step step;
};

// The step's order: a declared result stands even past the bound; the bound ends any wait.
TEST(PF_NetworkControllerMatchEnd, NextHeldEndStep) {
  const double bound = PF_NetworkController::kHeldEndSeconds;
  const HeldCase cases[] = {
      {"declared", {.declared = true, .ballBeingPlayed = true, .heldSeconds = bound + 1}, Step::ResultStands},
      {"ball in play", {.ballBeingPlayed = true, .heldSeconds = 1}, Step::Wait},
      {"ball in play past the bound", {.ballBeingPlayed = true, .heldSeconds = bound}, Step::Interrupt},
      {"last over, summary open", {.lastOverBowled = true, .overSummaryOpen = true}, Step::CloseOverSummary},
      {"last over, summary to come", {.lastOverBowled = true}, Step::Wait},
      {"last over, summary never came", {.lastOverBowled = true, .heldSeconds = bound}, Step::Interrupt},
      {"between balls", {}, Step::Interrupt},
  };
  for (const HeldCase& c : cases) EXPECT_EQ(PF_NetworkController::NextHeldEndStep(c.view), c.step) << c.name;
}

}  // namespace
