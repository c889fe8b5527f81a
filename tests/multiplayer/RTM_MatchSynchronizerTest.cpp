// The synchroniser in a networked match scene: the loading handshake between this game's client
// and a second client of the same relay (the other phone, its queue paused so that its copy of the
// synchroniser is made only when a test lets it, as a journal of what arrives), and the match
// flow's steps on the calls the other phone sends.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/GameplayGame.h"
#include "presentation/CameraManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/NetWorld.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Gate = GUIMenuBlockers::BlockerMenus;
using platform::net::NetValue;
using platform::net::Player;

namespace {

// The other phone's copy of the synchroniser: what reaches it of the toss, in order.
class OtherPhone : public platform::net::NetworkBehaviour {
 public:
  // Static because the template makes the journal object itself, in some tests long after the test
  // has begun, and a test reads the list without holding that object. It outlives a test, so SetUp
  // empties it.
  static inline std::vector<std::string> heard;
  void TossDecisions(bool called, bool won) {
    // Both flags go into one entry: a call with true and false is kept as "toss called lost". A
    // repeated send therefore shows as a second entry instead of overwriting the first.
    heard.push_back(std::string("toss ") + (called ? "called" : "not called") + (won ? " won" : " lost"));
  }
  void ReachedToss() { heard.push_back("reached the toss"); }
  void Called() { heard.push_back("called"); }
  void Chose(bool bats) { heard.push_back(bats ? "bats" : "bowls"); }

 protected:
  // The calls are matched by the name given here, not by the C++ method name, so each string has
  // to stay the same as the one the synchroniser sends under. A call that is not in this table
  // leaves no trace in heard.
  void RegisterRpcs(platform::net::RpcTable& table) const override {
    table.Add("RPC_TossDecisions", &OtherPhone::TossDecisions);
    table.Add("RPC_ReachedTossWait", &OtherPhone::ReachedToss);
    table.Add("RPC_HeadTailSelectionComplete", &OtherPhone::Called);
    table.Add("RPC_BatBowlSelectionComplete", &OtherPhone::Chose);
  }
};

// Both clients run in one process on the same game runtime. Mine is the client of the game's own
// NetService, so the match code talks through it; other is a bare client with no match of its own
// behind it. Since they share the runtime's template registry, the template registered at the
// moment a copy is made decides whether that copy is the real synchroniser or the journal.
class NetworkedMatch : public testing::Test {
 protected:
  void SetUp() override {
    OtherPhone::heard.clear();
    RTM_MatchSynchronizer::RegisterTemplate(game.runtime);
    auto& service = game.runtime.GetSystem<platform::net::NetService>();
    ASSERT_TRUE(service.UseRelay("127.0.0.1:" + std::to_string(world->relay.port())));
    mine = &service.Client();
    other = std::make_unique<platform::net::NetClient>(game.runtime, world->Connect());
    ASSERT_TRUE(mine->Connect("1.1"));
    ASSERT_TRUE(other->Connect("1.1"));
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady() && other->IsConnectedAndReady(); }));
    // Both players start as not loaded, so the handshake cannot complete until a phone reports
    // itself: this one in the course of the match load, the other through OtherLoaded.
    mine->SetLocalPlayerProperties({{RTM_MatchSynchronizer::kGameLoaded, false}});
    other->SetLocalPlayerProperties({{RTM_MatchSynchronizer::kGameLoaded, false}});
    // The role is settled by who creates the room: the creator becomes its master. The rest of the
    // set-up only has to swap the two references.
    platform::net::NetClient& host = ThisPhoneIsMaster() ? *mine : *other;
    platform::net::NetClient& guest = ThisPhoneIsMaster() ? *other : *mine;
    ASSERT_TRUE(host.CreateRoom("Nets"));
    ASSERT_TRUE(Until([&] { return host.InRoom(); }));
    ASSERT_TRUE(guest.JoinRoom("Nets"));
    // Both ends have to agree before going on: the guest knows that it is in the room and the host
    // has counted it. The guest's own view alone could run ahead of the host's.
    ASSERT_TRUE(Until([&] { return guest.InRoom() && host.currentRoom()->playerCount() == 2; }));
    // From here on what is sent to the other phone is held back until OtherListens, which first
    // puts the journal's template in place.
    other->SetMessageQueueRunning(false);
    network = &game.runtime.CreateObject("PF_NetworkController").AddComponent<PF_NetworkController>();
    network->isMultiplayerMatch = true;
    // This phone's queue is paused over the scene load as well. Unlike the other phone's, it is
    // not turned on again by any helper of this fixture.
    mine->SetMessageQueueRunning(false);
    game.LoadMatch(MatchMode::ODI, 2, "India", "Australia", 5, true);
    // The match is networked from here on, as a set-up's hand-over leaves it.
    network->isMultiplayerMatch = true;
    gates = GUIMenuBlockers::Instance();
    ASSERT_NE(gates, nullptr);
    if (!ThisPhoneIsMaster()) {
      // The other phone makes the synchroniser, its own copy being the journal.
      game.runtime.registry().AddTemplate(RTM_MatchSynchronizer::kTemplate,
                                          [](platform::SceneObject& o) { o.AddComponent<OtherPhone>(); });
      // Instantiating gives the other phone its own copy at once, made from the journal template
      // just registered. This phone's copy is made only when the message arrives, in the frames
      // that Until runs below.
      platform::SceneObject* made = other->InstantiateRoomObject(RTM_MatchSynchronizer::kTemplate);
      ASSERT_NE(made, nullptr);
      otherCopy = made->GetComponent<OtherPhone>();
      // The real template has to be back before any frame runs. Otherwise this phone would build a
      // second journal from the arriving message, and the wait for the synchroniser's instance
      // would time out.
      RTM_MatchSynchronizer::RegisterTemplate(game.runtime);
    }
    // As master this phone gets its synchroniser from its own match, as guest from the other
    // phone's message. Either way it takes some frames, so sync must not be read before this
    // holds.
    ASSERT_TRUE(Until([] { return RTM_MatchSynchronizer::Instance() != nullptr; }));
    sync = RTM_MatchSynchronizer::Instance();
  }
  void TearDown() override { network->isMultiplayerMatch = false; }
  // SetUp asks this through the virtual call, which reaches the override because googletest runs
  // SetUp after the whole object has been constructed.
  virtual bool ThisPhoneIsMaster() const { return true; }

  // Frames with the relay serviced, until done holds (false after a few seconds).
  bool Until(const std::function<bool()>& done) {
    // The limit is in real time, not in frames, as the relay traffic goes over a real socket. The
    // condition is tested before the limit and before the first frame, so one that already holds
    // returns true without stepping the game.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      // Once a test has ended the relay there is nothing to service, but the game still has to
      // step so that its client can notice the loss.
      if (world) world->Service();
      game.runtime.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Enough frames for anything sent to have arrived.
  void Settle() {
    // Used where a test shows that something does not happen, or happens only once: there is no
    // condition to wait for then, so a fixed 60 frames of at least a millisecond each are run.
    for (int i = 0; i < 60; ++i) {
      if (world) world->Service();
      game.runtime.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The other phone has loaded its scene.
  void OtherLoaded() { other->SetLocalPlayerProperties({{RTM_MatchSynchronizer::kGameLoaded, true}}); }
  // The other phone's copy of the synchroniser is the journal; its queue runs from now on.
  void OtherListens() {
    // The template has to be swapped before the queue runs, because the held-back message that
    // creates the synchroniser is handled as soon as it does. This phone's real copy already
    // exists by then and is not affected.
    game.runtime.registry().AddTemplate(RTM_MatchSynchronizer::kTemplate,
                                        [](platform::SceneObject& o) { o.AddComponent<OtherPhone>(); });
    other->SetMessageQueueRunning(true);
  }
  // The index counts from 0, and at() throws for a place outside the side instead of reading past
  // its end.
  std::string Opponent(int i) const { return MatchController::Get()->enemyTeam->Playing11.at(i)->playerName; }

  // Ended by a test whose connection is lost.
  std::optional<testing_support::RelayWorld> world{std::in_place};
  // Members are destroyed in reverse order, so the other client, which is built on this game's
  // runtime, goes before the game, and the relay goes last. Moving these declarations would change
  // that.
  testing_support::GameplayGame game{7};
  platform::net::NetClient* mine = nullptr;
  std::unique_ptr<platform::net::NetClient> other;
  PF_NetworkController* network = nullptr;
  GUIMenuBlockers* gates = nullptr;
  RTM_MatchSynchronizer* sync = nullptr;
  // The other phone's synchroniser when it is the master.
  OtherPhone* otherCopy = nullptr;
};

// Runs the same set-up with the roles exchanged: the other phone creates the room and makes the
// synchroniser, and this phone receives its copy over the relay.
class NetworkedMatchAsGuest : public NetworkedMatch {
 protected:
  bool ThisPhoneIsMaster() const override { return false; }
};

}  // namespace

TEST(AllPlayersLoaded, OnlyAPlayerWithGameLoadedTrueCounts) {
  const auto with = [](std::optional<NetValue> loaded) {
    Player p;
    // For nullopt the key is left out altogether, which is a different case from a property that
    // is present and false.
    if (loaded) p.properties[RTM_MatchSynchronizer::kGameLoaded] = *loaded;
    return p;
  };
  struct Case {
    const char* name;
    std::vector<Player> players;
    bool loaded;
    int counted;
  };
  // The count stops at the first player who is not ready: with the first lacking the property and
  // the second loaded it is 0, not 1. Only a boolean true counts, so the number 1 and the text
  // "true" do not. An empty list has nobody to wait for and gives true with 0.
  const Case cases[] = {
      {"both loaded", {with(true), with(true)}, true, 2},
      {"the second still in the set-up", {with(true), with(false)}, false, 1},
      {"the first without the property", {with(std::nullopt), with(true)}, false, 0},
      {"a number is not a yes", {with(true), with(NetValue(std::int32_t{1}))}, false, 1},
      {"a text is not a yes", {with(NetValue(std::string("true"))), with(true)}, false, 0},
      {"no players", {}, true, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value that no row expects, so a call that never writes the count fails even in
    // the rows that expect 0.
    int counted = -1;
    EXPECT_EQ(RTM_MatchSynchronizer::AllPlayersLoaded(c.players, counted), c.loaded) << c.name;
    EXPECT_EQ(counted, c.counted) << c.name;
  }
}

// The answer is whether the two arguments are equal. For either value of the flag exactly one
// phone calls: with true the master does and the guest does not, with false the reverse.
TEST(TossSides, TheMasterCallsWhenItsFlagSaysSoAndTheOtherPhoneOtherwise) {
  EXPECT_TRUE(GUIMenuBlockers::CallsTheToss(true, true));
  EXPECT_FALSE(GUIMenuBlockers::CallsTheToss(true, false));
  EXPECT_FALSE(GUIMenuBlockers::CallsTheToss(false, true));
  EXPECT_TRUE(GUIMenuBlockers::CallsTheToss(false, false));
}

TEST_F(NetworkedMatch, APhoneStillLoadingKeepsTheOtherBehindTheWaitPanel) {
  // The wait panel has to stay, so the frames are run out first; checking at once would also pass
  // if it were lifted a moment later.
  Settle();
  // SetUp put this property to false, so true here shows that this phone has reported its own load
  // without the test's help.
  EXPECT_EQ(mine->localProperties().at(RTM_MatchSynchronizer::kGameLoaded), NetValue(true));
  EXPECT_FALSE(sync->allPlayersJoined);
  EXPECT_TRUE(gates->multiplayerWaitShown);
  EXPECT_FALSE(gates->firstScreenContinue->activeSelf());
  EXPECT_EQ(sync->counterP, 1);

  // The other phone's queue is still paused, but that holds back only what it receives. Its own
  // property still goes out and completes the handshake.
  OtherLoaded();
  ASSERT_TRUE(Until([&] { return sync->allPlayersJoined; }));
  EXPECT_FALSE(gates->multiplayerWaitShown);
  EXPECT_TRUE(gates->firstScreenContinue->activeSelf());
  EXPECT_EQ(sync->counterP, 2);
}

TEST_F(NetworkedMatch, TheMasterSendsItsTossDrawOnceAndItReachesALateListener) {
  OtherLoaded();
  ASSERT_TRUE(Until([&] { return sync->allPlayersJoined; }));
  // The draw goes out in these frames, while the other phone is not yet handling messages. That
  // makes it the late listener.
  Settle();
  OtherListens();
  ASSERT_TRUE(Until([] { return !OtherPhone::heard.empty(); }));
  // The first entry ends the wait above; these further frames give a second, unwanted draw the
  // time to show up in the list.
  Settle();
  // The test does not fix the draw, so the expected text is built from the flags the master kept.
  // This also shows that both phones hold the same result.
  const std::string drawn = std::string("toss ") + (gates->tossCalledByMasterClient ? "called" : "not called") +
                            (gates->tossWonByMasterClient ? " won" : " lost");
  EXPECT_EQ(OtherPhone::heard, std::vector<std::string>{drawn});
}

TEST_F(NetworkedMatch, TheOpponentsOpenersWaitForTheOpenGateAndStartTheInningsWithoutOne) {
  MatchController& match = *MatchController::Get();
  // False puts the opponent in to bat, so the openers that arrive are looked up in the enemy side.
  match.StartNewInnings(false);
  struct Case {
    const char* name;
    Gate open;
    bool started;
  };
  // With a gate open the openers are only noted through the flag and the gate stays as it is; with
  // none open the first ball becomes pending at once.
  const Case cases[] = {{"the bowler gate open", Gate::bm_Inning_BowlerSelect, false}, {"no gate", Gate::bm_None, true}};
  for (const Case& c : cases) {
    sync->opponentInningStartSelectionComplete = false;
    gates->firstBallPending = false;
    gates->currentBlocker = c.open;
    gates->SwitchMultiplayerWait(true);
    sync->RPC_OpponentInningStartSelectionComplete(Opponent(0), Opponent(1));
    // The flag is checked only where the innings has not started. Once it has, the flag may hold
    // either value, and the row passes on started alone.
    EXPECT_TRUE(sync->opponentInningStartSelectionComplete || c.started) << c.name;
    EXPECT_FALSE(gates->multiplayerWaitShown) << c.name;
    EXPECT_EQ(gates->currentBlocker, c.open) << c.name;
    EXPECT_EQ(gates->firstBallPending, c.started) << c.name;
    EXPECT_EQ(match.striker->playerName, Opponent(0)) << c.name;
    EXPECT_EQ(match.nonStriker->playerName, Opponent(1)) << c.name;
  }
}

TEST_F(NetworkedMatch, OpenersThatAreNotInTheOpponentsSideAreDropped) {
  MatchController::Get()->StartNewInnings(false);
  // With no gate open a valid pair would start the innings at once, as the test above shows, so a
  // first ball that is not pending means the pair was refused.
  gates->currentBlocker = Gate::bm_None;
  // An unknown name is tried in each of the two places, then the same man twice, then empty names.
  // Both openers have to be found and be different men. Nothing is reset between the pairs, so one
  // accepted pair would also fail the later ones.
  for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
           {"Nobody", Opponent(1)}, {Opponent(0), "Nobody"}, {Opponent(0), Opponent(0)}, {"", ""}}) {
    sync->RPC_OpponentInningStartSelectionComplete(first, second);
    EXPECT_FALSE(sync->opponentInningStartSelectionComplete) << first << ", " << second;
    EXPECT_FALSE(gates->firstBallPending) << first << ", " << second;
  }
}

TEST_F(NetworkedMatch, ANewBowlerOnAWicketWaitsUntilTheBowlerGateIsOpen) {
  MatchController& match = *MatchController::Get();
  match.StartNewInnings(true);
  MatchData& board = *MatchData::Instance();
  // This phone bats, so the new bowler belongs to the enemy side; index 10 is the last of its
  // eleven.
  const auto bowler = match.enemyTeam->Playing11.at(10);
  struct Case {
    const char* name;
    Gate open;
    bool remembered;
  };
  // At the batsman gate the bowler cannot be put on yet, so the choice is kept on the board and
  // flagged; at the bowler gate it becomes the match's bowler directly and the flag stays down.
  const Case cases[] = {{"the batsman gate open", Gate::bm_WicketDown_BatsmanSelect, true},
                        {"the bowler gate open", Gate::bm_OverComplete_BowlerSelect, false}};
  for (const Case& c : cases) {
    sync->mp_NewBowlerSelectionOnOutCalled = false;
    gates->currentBlocker = c.open;
    sync->RPC_NewBowlerSelectionOnOut(bowler->playerName, 2, bowler->teamName, bowler->DisplayThisName);
    EXPECT_EQ(sync->mp_NewBowlerSelectionOnOutCalled, c.remembered) << c.name;
    if (c.remembered) {
      // Only the name is compared for the remembered bowler. The applied one, in the other branch,
      // has to be the very object held by the side.
      EXPECT_EQ(board.NextBowlerSelected->playerName, bowler->playerName) << c.name;
      EXPECT_EQ(gates->currentBlocker, c.open) << c.name;
    } else {
      // The side's own player, whose figures the scorecards show.
      EXPECT_EQ(match.bowler, bowler) << c.name;
    }
  }
}

TEST_F(NetworkedMatch, ASentPlayerNotOfTheOpponentsSideOrOfANegativeLevelIsDropped) {
  MatchController::Get()->StartNewInnings(true);
  const auto bowler = MatchController::Get()->enemyTeam->Playing11.at(10);
  // At this gate a valid bowler would be remembered and raise the flag, so the flag staying down
  // after all four calls shows that each of them was dropped.
  gates->currentBlocker = Gate::bm_WicketDown_BatsmanSelect;
  sync->RPC_NewBowlerSelectionOnOut("Nobody", 1, bowler->teamName, "Nobody");
  sync->RPC_NewBowlerSelectionOnOut(MatchController::Get()->myTeam->Playing11.at(10)->playerName, 1,
                                    MatchController::Get()->myTeam->TeamName, "Mine");
  // The name and the team are right here and only the level is wrong; the next call has only the
  // team wrong. Each check is thus tried by itself.
  sync->RPC_NewBowlerSelectionOnOut(bowler->playerName, -1, bowler->teamName, bowler->DisplayThisName);
  sync->RPC_NewBowlerSelectionOnOut(bowler->playerName, 1, "Atlantis", bowler->DisplayThisName);
  EXPECT_FALSE(sync->mp_NewBowlerSelectionOnOutCalled);
}

// Each gate that both phones pass together: whether opening it leaves this phone waiting and its
// confirming control offered, by the side it plays and what the other phone has reported.
TEST_F(NetworkedMatch, OpeningAGateWaitsOnlyForWhatTheOtherPhoneHasNotReportedYet) {
  using Flow = GUIMenuBlockers::OverEndFlow;
  MatchData& board = *MatchData::Instance();
  // Both controls are found by their place among the children of the card's parent, so reordering
  // those children in the scene would make the test look at another object.
  platform::SceneObject* confirm = board.BattingTeamCard->parent()->GetChild(2);
  platform::SceneObject* cont = board.BowlingTeamCard->parent()->GetChild(4);
  struct Case {
    const char* name;
    Gate gate;
    bool userBats;
    Flow flow;
    bool reported;  // the other phone's report for this gate has arrived
    bool waits;
    // Null for a gate whose control is not checked; offered has no meaning in those rows.
    platform::SceneObject* control;
    bool offered;
  };
  // The bowling phone passes the bowler gate without waiting, as it makes the choice, and the
  // batting phone waits there. At the batsman gate the bowling phone waits, while the batting
  // phone waits only until the report is in. The confirming control is offered exactly where there
  // is no wait.
  const Case cases[] = {
      {"over summary, the other phone not there yet", Gate::bm_OverComplete_MatchStats, true, Flow::isBatting_Normal,
       false, true, nullptr, false},
      {"over summary, the other phone there first", Gate::bm_OverComplete_MatchStats, true, Flow::isBatting_Normal,
       true, false, nullptr, false},
      {"bowler gate, bowling", Gate::bm_OverComplete_BowlerSelect, false, Flow::isBowling_Normal, false, false, cont,
       true},
      {"bowler gate, batting", Gate::bm_OverComplete_BowlerSelect, true, Flow::isBatting_Normal, false, true, cont,
       false},
      {"batsman gate in the over, bowling", Gate::bm_WicketDown_BatsmanSelect, false, Flow::none, false, true, confirm,
       false},
      {"batsman gate in the over, batting before the report", Gate::bm_WicketDown_BatsmanSelect, true, Flow::none,
       false, true, confirm, false},
      {"batsman gate in the over, batting after the report", Gate::bm_WicketDown_BatsmanSelect, true, Flow::none, true,
       false, confirm, true},
      {"batsman gate at the over's end, batting before the bowler gate", Gate::bm_WicketDown_BatsmanSelect, true,
       Flow::isBatting__Out, false, true, confirm, false},
      {"batsman gate at the over's end, batting after it", Gate::bm_WicketDown_BatsmanSelect, true,
       Flow::isBatting__Out, true, false, confirm, true},
  };
  for (const Case& c : cases) {
    MatchController::Get()->StartNewInnings(c.userBats);
    // The gate and the panel left by the row before are cleared, so the wait read below comes from
    // this row's opening alone.
    gates->HideBlockerMenu();
    gates->SwitchMultiplayerWait(false);
    gates->overEndFlow = c.flow;
    // One column sets all three reports, so a row need not say which of them its gate reads. They
    // are set before the gate opens because the result is checked straight afterwards, with no
    // frame run in between.
    gates->OtherArriveAtOverComplete = c.reported;
    gates->OtherReachedBatsmanSelectionVal = c.reported;
    gates->bowlingSideReadyOnOverCompleteOut = c.reported;
    gates->EnableBlockerMenu(c.gate, true, 0);
    EXPECT_EQ(gates->multiplayerWaitShown, c.waits) << c.name;
    if (c.control) {
      EXPECT_EQ(c.control->activeSelf(), c.offered) << c.name;
    }
  }
}

// A report is for one wicket: the batting phone's next new-batsman gate waits for the bowling
// phone's next report, or its choice reaches that phone while its copy of the ball is still played.
TEST_F(NetworkedMatch, TheBattingPhoneWaitsAtEachNewBatsmanGateForThatWicketsReport) {
  using Flow = GUIMenuBlockers::OverEndFlow;
  MatchController::Get()->StartNewInnings(true);
  Controller& delivery = *Controller::Instance();
  // The two flows lift the wait through different calls: the batsman report within the over, the
  // bowler gate report at the over's end.
  for (const Flow flow : {Flow::none, Flow::isBatting__Out}) {
    SCOPED_TRACE(flow == Flow::none ? "in the over" : "at the over's end");
    // The second round is the one that matters: a report kept from the first wicket would let the
    // gate open without a wait. No report flag is reset by hand here, so the match flow has to use
    // it up itself.
    for (int wicket = 1; wicket <= 2; ++wicket) {
      SCOPED_TRACE(wicket);
      gates->HideBlockerMenu();
      gates->SwitchMultiplayerWait(false);
      gates->overEndFlow = flow;
      gates->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 0);
      EXPECT_TRUE(gates->multiplayerWaitShown) << "before the bowling phone's report";
      if (flow == Flow::none)
        sync->RPC_ReachedBatsmanSelection();
      else
        sync->RPC_BowlerReadyForBowlerSelectionOnOverComplete();
      EXPECT_FALSE(gates->multiplayerWaitShown);
      // The batting phone confirms its man and the next ball starts.
      gates->HideBlockerMenu();
      // The next ball is run until it is done, so that whatever the flow clears between two
      // wickets has been cleared before the next gate opens.
      delivery.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
      ASSERT_TRUE(game.runtime.RunUntil([&] { return delivery.nextBallDone; }, 12));
    }
  }
}

TEST_F(NetworkedMatch, TheOtherPhonesReportLiftsTheWaitOnlyAtTheOverSummary) {
  // The report is recorded at both gates, but the panel goes only at the summary. At the bowler
  // gate the batting phone waits for the bowler, not for the other phone's arrival, so the panel
  // has to stay.
  for (const Gate open : {Gate::bm_OverComplete_MatchStats, Gate::bm_OverComplete_BowlerSelect}) {
    gates->currentBlocker = open;
    gates->OtherArriveAtOverComplete = false;
    gates->SwitchMultiplayerWait(true);
    sync->RPC_CallReachAtOverComplete();
    EXPECT_TRUE(gates->OtherArriveAtOverComplete);
    EXPECT_EQ(gates->multiplayerWaitShown, open != Gate::bm_OverComplete_MatchStats);
  }
}

TEST_F(NetworkedMatch, ANewBatsmanAtTheOversEndIsAppliedAtTheBatsmanGateAndRememberedElsewhere) {
  MatchController::Get()->StartNewInnings(false);
  MatchData& board = *MatchData::Instance();
  const auto batsman = MatchController::Get()->enemyTeam->Playing11.at(4);
  struct Case {
    const char* name;
    Gate open;
    bool remembered;
    bool continueShown;
  };
  // At the bowler gate the batsman is kept and the continue control appears; at the summary he is
  // kept without it, as that card's control is not due yet; at the batsman gate he is applied and
  // nothing is left to remember.
  const Case cases[] = {{"the bowler gate", Gate::bm_OverComplete_BowlerSelect, true, true},
                        {"the over summary", Gate::bm_OverComplete_MatchStats, true, false},
                        {"the batsman gate", Gate::bm_WicketDown_BatsmanSelect, false, false}};
  for (const Case& c : cases) {
    sync->mp_NewBatsmanSelectionOnOverEndCalled = false;
    gates->currentBlocker = c.open;
    // Hidden before each call, so that a control found active was shown by this call and not by an
    // earlier row.
    gates->ShowBowlingCardContinue(false);
    sync->RPC_NewBatsmanSelectionOnOverEnd(batsman->playerName, 1, batsman->teamName, batsman->DisplayThisName);
    EXPECT_EQ(sync->mp_NewBatsmanSelectionOnOverEndCalled, c.remembered) << c.name;
    EXPECT_EQ(board.BowlingTeamCard->parent()->GetChild(4)->activeSelf(), c.continueShown) << c.name;
  }
}

TEST_F(NetworkedMatch, TheOtherPlayerLeavingMidMatchShowsTheOpponentLeftScreen) {
  MatchData& board = *MatchData::Instance();
  ASSERT_TRUE(other->LeaveRoom());
  ASSERT_TRUE(Until([&] { return board.ForfeitScreen_GO->activeInHierarchy(); }));
  // The flag is raised although this phone's own connection still holds, so it cannot be read as a
  // sign that this phone is offline.
  EXPECT_TRUE(network->isInternetDisconnected);
  EXPECT_FALSE(gates->multiplayerWaitShown);
  EXPECT_EQ(board.GoldBallsText->text(), "100");
}

TEST_F(NetworkedMatch, TheOtherPlayerLeavingAfterTheResultChangesNothing) {
  MatchData& board = *MatchData::Instance();
  // Has to be set before the other player leaves, since the match flow looks at it when the news
  // arrives.
  MatchController::Get()->isMatchComplete = true;
  ASSERT_TRUE(other->LeaveRoom());
  // Waits until this client has seen the other go. Without it the checks below could pass simply
  // because the news had not come in yet.
  ASSERT_TRUE(Until([&] { return mine->currentRoom()->playerCount() == 1; }));
  Settle();
  EXPECT_FALSE(board.ForfeitScreen_GO->activeInHierarchy());
  EXPECT_FALSE(network->isInternetDisconnected);
}

TEST_F(NetworkedMatch, LosingTheOwnConnectionMidMatchShowsTheDisconnectionScreen) {
  MatchData& board = *MatchData::Instance();
  // Ends the relay itself, so the connection breaks without either client leaving the room. Until
  // goes on stepping the game without servicing a relay.
  world.reset();
  ASSERT_TRUE(Until([&] { return board.MyInternetDisconnected_GO->activeInHierarchy(); }));
  // An own loss and a departed opponent lead to different screens, and only one of them may be up.
  EXPECT_FALSE(board.ForfeitScreen_GO->activeInHierarchy());
  // No gate opens any more on this phone.
  gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
  EXPECT_NE(gates->currentBlocker, Gate::bm_OverComplete_MatchStats);
}

// The toss on this phone, the room's master: by the drawn flag it calls or waits, and only the
// calling phone's call and the winner's choice go to the other phone.
TEST_F(NetworkedMatch, TheCallerWaitsForTheOtherPhoneAtTheTossAndOnlyItsCallIsSent) {
  // The flag passed to MP_TossDecisions speaks for the master, so it equals this phone's own right
  // to call only while this phone is the master.
  ASSERT_TRUE(mine->IsMasterClient());
  OtherListens();
  for (const bool calls : {false, true}) {
    OtherPhone::heard.clear();
    gates->iAmWaiting = true;
    gates->SwitchMultiplayerWait(false);
    // The first argument says whether the master calls, the second that it wins. With false this
    // phone shows the waiting screen, with true the selection.
    gates->MP_TossDecisions(calls, true);
    gates->GoToTossFunc();
    EXPECT_EQ(gates->tossSelection->activeSelf(), calls) << calls;
    EXPECT_EQ(gates->tossWait->activeSelf(), !calls) << calls;
    EXPECT_EQ(gates->multiplayerWaitShown, calls) << calls;
    // Closed in both rounds: the waiting phone has nothing to call, and the calling phone must not
    // call before the other has reached the toss.
    EXPECT_FALSE(gates->tossButtons[0]->interactable()) << calls;
    if (calls) {
      // Stands for the other phone's report, called directly on this phone's copy instead of being
      // sent over the relay.
      sync->RPC_ReachedTossWait();
      EXPECT_FALSE(gates->multiplayerWaitShown);
      EXPECT_TRUE(gates->tossButtons[0]->interactable());
    }
    // Made in the waiting round too, where it must send nothing: the journal then holds only the
    // report of having reached the toss, and in the calling round only the call.
    gates->SelectHeadsOrTails();
    Settle();
    EXPECT_EQ(OtherPhone::heard, calls ? std::vector<std::string>{"called"} : std::vector<std::string>{"reached the toss"})
        << calls;
    gates->HideBlockerMenu();
  }
}

TEST_F(NetworkedMatch, TheWinnersChoiceIsSentAndTheOtherPhoneTakesTheOtherSideWithoutSending) {
  OtherListens();
  gates->SelectBatting();
  EXPECT_EQ(MatchController::Get()->myInningType, MatchController::InningType::Batting);
  EXPECT_EQ(gates->currentBlocker, Gate::bm_Inning_OpenerSelect);
  gates->HideBlockerMenu();
  // True means that the other phone bats, so this one has to bowl and goes to the bowler gate
  // instead of the openers' one.
  sync->RPC_BatBowlSelectionComplete(true);
  EXPECT_EQ(MatchController::Get()->myInningType, MatchController::InningType::Bowling);
  EXPECT_EQ(gates->currentBlocker, Gate::bm_Inning_BowlerSelect);
  Settle();
  // A single entry shows that taking the other side sent nothing back. An answer here would reach
  // the winner as a choice of its own.
  EXPECT_EQ(OtherPhone::heard, std::vector<std::string>{"bats"});
}

// The guest may find both phones loaded before the master does: it goes on only once the master's
// toss draw has told it who calls.
TEST_F(NetworkedMatchAsGuest, TheGuestOffersTheLineUpOnlyOnceTheMastersDrawHasArrived) {
  ASSERT_FALSE(mine->IsMasterClient());
  OtherLoaded();
  ASSERT_TRUE(Until([&] { return sync->allPlayersJoined; }));
  // Both phones count as loaded by now, so these frames show that this alone does not take the
  // guest past the wait.
  Settle();
  EXPECT_TRUE(gates->multiplayerWaitShown);
  EXPECT_FALSE(gates->firstScreenContinue->activeSelf());

  // The journal sends the draw as the master would: false for the master calling, true for the
  // master winning. It has to be sent from the other phone's copy so that it reaches this phone's
  // synchroniser through the relay.
  ASSERT_TRUE(otherCopy->CallRpc("RPC_TossDecisions", platform::net::RpcTarget::OthersBuffered, false, true));
  ASSERT_TRUE(Until([&] { return gates->firstScreenContinue->activeSelf(); }));
  EXPECT_FALSE(gates->multiplayerWaitShown);
  // The master does not call, so this phone does; the master wins.
  EXPECT_TRUE(gates->MyTossCall());
  EXPECT_FALSE(gates->MyTossWin());
}
