// The synchroniser's 38 calls: each goes to the others, buffered, under its wire name with its
// arguments' types in order, and the receiving side accepts exactly those types under the same
// name. Then the ball calls as the other phone hears them, nothing sent while a replay re-runs a
// ball, and each call received handed to its component, or dropped when a value is out of range.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/StartedMatch.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "multiplayer/SyncLink.h"
#include "multiplayer/TapTransport.h"
#include "platform/NetWorld.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/WireCodec.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlingAnimationKeys.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

using platform::net::NetType;

namespace {

using testing_support::TapTransport;

// Pins one call from both ends: `send` makes it, and `wireName` and `types` are what both the
// sending and the receiving test expect. `number` just labels a failure.
struct Row {
  int number;
  const char* wireName;
  std::vector<NetType> types;
  std::function<void(const RTM_MatchSynchronizer&)> send;
};

// Four different values, so that a call mixing up the player's name, team and shown name is caught
// by its arguments.
std::shared_ptr<PF_Player> Sent() {
  auto player = std::make_shared<PF_Player>();
  player->playerName = "Player 7";
  player->teamName = "India";
  player->DisplayThisName = "Seven";
  player->_playerAttributes.playerLevel = 3;
  return player;
}

using S = RTM_MatchSynchronizer;
constexpr NetType B = NetType::Bool, I = NetType::Int, F = NetType::Float, T = NetType::String,
                  V = NetType::Vector3;

const std::vector<Row>& Rows() {
  // A wire name is spelled out by hand rather than derived from the method's, since the two can
  // differ: CallBatBallSelectionCompleteRPC goes out as RPC_BatBowlSelectionComplete,
  // CallBatAnimParametersSyncRPC as RPC_BatAnimParametersSync1. The types are those of the
  // parameters, not of the values written here: the 95 of row 11 is an int literal and still has
  // to travel as Float.
  static const std::vector<Row> rows = {
      {1, "RPC_TossDecisions", {B, B}, [](const S& s) { s.CallTossDecisionsRPC(true, false); }},
      {2, "RPC_HeadTailSelectionComplete", {}, [](const S& s) { s.CallHeadTailSelectionCompleteRPC(); }},
      {3, "RPC_BatBowlSelectionComplete", {B}, [](const S& s) { s.CallBatBallSelectionCompleteRPC(true); }},
      {4, "RPC_ReachedTossWait", {}, [](const S& s) { s.CallReachedTossRPC(); }},
      {5, "RPC_ReachedBatBowl", {}, [](const S& s) { s.CallReachedBatBowlRPC(); }},
      {6, "RPC_OpponentInningStartSelectionComplete", {T, T},
       [](const S& s) { s.CallOpponentInningStartSelectionCompleteRPC("a", "b"); }},
      {7, "RPC_BatsmanReadyForFirstBall", {}, [](const S& s) { s.CallBatsmanReadyForFirstBallRPC(); }},
      {8, "RPC_BallParametersSync", {I, F, V, I},
       [](const S& s) { s.CallBallParametersSyncRPC(-1, 0.5f, {0.25f, 0, -8.5f}, 3); }},
      {9, "RPC_BallThrown", {}, [](const S& s) { s.CallBallThrownRPC(); }},
      {10, "RPC_BatAnimParametersSync1", {I, B, T, F, F, B, V, T, F},
       [](const S& s) { s.CallBatAnimParametersSyncRPC(41, true, "{v}", 0.125f, 1.5f, false, {-0.5f, 0, -9}, "{s}", 47); }},
      {11, "RPC_ShotParametersSync", {F, F, F}, [](const S& s) { s.CallShotParametersSyncRPC(95, 0.25f, 0.75f); }},
      {12, "RPC_NewBatsmanSelection", {T, I, T, T}, [](const S& s) { s.CallNewBatsmanSelectionRPC(Sent()); }},
      {13, "RPC_TakeRun", {F}, [](const S& s) { s.CallTakeRunRPC(1.5f); }},
      {14, "RPC_CancelRun", {F}, [](const S& s) { s.CallCancelRunRPC(2.5f); }},
      {15, "RPC_TakeAnotherRun", {F}, [](const S& s) { s.CallTakeAnotherRunRPC(3.5f); }},
      {16, "RPC_KeeperCollectedOnRun", {B, I}, [](const S& s) { s.CallKeeperCollectedOnRun(true, 2); }},
      {17, "RPC_KeeperCollectedOnStump", {B}, [](const S& s) { s.CallKeeperCollectedOnStump(false); }},
      {18, "RPC_FielderGoToChase", {I, B}, [](const S& s) { s.CallFielderGoToChase(6, true); }},
      {19, "RPC_BallBounceOnShot", {B}, [](const S& s) { s.CallBallBounceOnShot(true); }},
      {20, "RPC_FielderHasFielded", {}, [](const S& s) { s.CallFielderHasFielded(); }},
      {21, "RPC_StopFielder", {B}, [](const S& s) { s.CallStopFielder(true); }},
      {22, "RPC_NewBowlerSelection", {T, I, T, T}, [](const S& s) { s.CallNewBowlerSelectionRPC(Sent()); }},
      {23, "RPC_NewBowlerSelectionOnOut", {T, I, T, T}, [](const S& s) { s.CallNewBowlerSelectionOnOutRPC(Sent()); }},
      {24, "RPC_NewBatsmanSelectionOnOverEnd", {T, I, T, T},
       [](const S& s) { s.CallNewBatsmanSelectionOnOverEndRPC(Sent()); }},
      {25, "RPC_ReachedBatsmanSelection", {}, [](const S& s) { s.CallReachedBatsmanSelectionRPC(); }},
      {26, "RPC_BowlerReadyForBowlerSelectionOnOverComplete", {},
       [](const S& s) { s.CallBowlerReadyForBowlerSelectionOnOverCompleteRPC(); }},
      {27, "RPC_ReadyAtInningComplete", {}, [](const S& s) { s.CallReadyAtInningCompleteRPC(); }},
      {28, "RPC_InningCompleteTickClickedComplete", {}, [](const S& s) { s.CallInningCompleteTickClickedRPC(); }},
      {29, "RPC_LastInnFirstBowlerSelectComplete", {}, [](const S& s) { s.CallLastInnFirstBowlerSelectedRPC(); }},
      {30, "RPC_BatsmanClick", {T}, [](const S& s) { s.CallBatsmanClickRPC("Seven"); }},
      {31, "RPC_BowlerClick", {T}, [](const S& s) { s.CallBowlerClickRPC("Seven"); }},
      {32, "RPC_EnableFieldSetter", {B}, [](const S& s) { s.CallEnableFieldSetterRPC(true); }},
      {33, "RPC_FieldChange", {B}, [](const S& s) { s.CallFieldChangeRPC(false); }},
      {34, "RPC_FieldApplyClick", {I}, [](const S& s) { s.CallFieldApplyRPC(4); }},
      {35, "RPC_WideBallCall", {B}, [](const S& s) { s.CallWideBallRPC(true); }},
      {36, "RPC_CallBowlerSideSwitch", {}, [](const S& s) { s.CallBowlerSideSwitchRPC(); }},
      {37, "RPC_CallBackToTheCrease", {}, [](const S& s) { s.CallBackToTheCreaseRPC(); }},
      {38, "RPC_CallReachAtOverComplete", {}, [](const S& s) { s.CallReachAtOverCompleteRPC(); }},
  };
  return rows;
}

std::vector<NetType> TypesOf(const std::vector<platform::net::NetValue>& args) {
  std::vector<NetType> types;
  for (const auto& arg : args) types.push_back(platform::net::TypeOf(arg));
  return types;
}

// A real client in a room of its own, with a TapTransport between it and the hub that notes the
// RPCs it sends in `sent`. No second phone is needed, because these tests look at what leaves the
// client and at the receiving table.
class SynchronizerCalls : public testing::Test {
 protected:
  void SetUp() override {
    RTM_MatchSynchronizer::RegisterTemplate(rt);
    client = std::make_unique<platform::net::NetClient>(rt, std::make_unique<TapTransport>(world.Connect(), sent));
    ASSERT_TRUE(client->Connect("1.1"));
    // The steps wait for one another: a room can be created once the client is ready, and an
    // object instantiated once it is in the room.
    ASSERT_TRUE(rt.RunUntil([&] { return client->IsConnectedAndReady(); }, 1));
    ASSERT_TRUE(client->CreateRoom("Nets"));
    ASSERT_TRUE(rt.RunUntil([&] { return client->InRoom(); }, 1));
    platform::SceneObject* made = client->InstantiateRoomObject(RTM_MatchSynchronizer::kTemplate);
    ASSERT_NE(made, nullptr);
    sync = made->GetComponent<RTM_MatchSynchronizer>();
    ASSERT_NE(sync, nullptr);
  }

  platform::Runtime rt{{.seed = 1}};
  testing_support::HubWorld world;
  std::vector<platform::net::wire::SendRpc> sent;
  // Declared after the runtime, the hub and the `sent` list, and so destroyed before them: the
  // transport inside writes to that list.
  std::unique_ptr<platform::net::NetClient> client;
  RTM_MatchSynchronizer* sync = nullptr;
};

}  // namespace

TEST_F(SynchronizerCalls, EachGoesToTheOthersBufferedUnderItsWireNameWithItsTypesInOrder) {
  for (const Row& row : Rows()) {
    // Emptied per row, so the size check shows that one call makes exactly one message; that check
    // also guards the use of sent[0].
    sent.clear();
    row.send(*sync);
    ASSERT_EQ(sent.size(), 1u) << "row " << row.number;
    EXPECT_EQ(sent[0].method, row.wireName) << "row " << row.number;
    // OthersBuffered reaches the others and not the sender, and is kept for a phone that joins
    // later.
    EXPECT_EQ(sent[0].target, platform::net::RpcTarget::OthersBuffered) << "row " << row.number;
    EXPECT_EQ(TypesOf(sent[0].args), row.types) << "row " << row.number;
  }
}

// Checked against the same table as the sending side. Changing a wire name or an argument type at
// one end alone therefore fails one of the two tests, where the phones would otherwise stop
// understanding each other.
TEST_F(SynchronizerCalls, TheReceiverTakesEachUnderItsWireNameWithTheSameTypesOnly) {
  for (const Row& row : Rows()) {
    const platform::net::RpcTable::Entry* entry = sync->Rpcs().Find(row.wireName);
    ASSERT_NE(entry, nullptr) << "row " << row.number;
    EXPECT_EQ(entry->signature, row.types) << "row " << row.number;
  }
}

// The table's types for this call are string, int32, string, string, which cannot tell a swapped
// name and team apart. Here the values themselves are compared.
TEST_F(SynchronizerCalls, AChosenPlayerTravelsAsNameLevelTeamAndShownName) {
  sync->CallNewBowlerSelectionRPC(Sent());
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<platform::net::NetValue> expected{std::string("Player 7"), std::int32_t{3}, std::string("India"),
                                                      std::string("Seven")};
  EXPECT_EQ(sent[0].args, expected);
}

namespace {

using testing_support::SyncLink;
using platform::net::NetValue;
using Int32 = std::int32_t;

struct BallCall {
  std::function<void(const RTM_MatchSynchronizer&)> send;
  std::string heard;
};

// Each ball call as the other phone hears it: wire name, argument types and values in order.
std::vector<BallCall> BallCalls() {
  using S = const RTM_MatchSynchronizer&;
  // The fractions are sums of powers of two, such as 0.125 and 1.5, so a float32 holds them
  // exactly and the expected text needs no rounding. A whole number such as 95 is written without
  // a decimal point, so the type word is what shows it to be a float32.
  return {
      {[](S s) { s.CallBallParametersSyncRPC(-1, 0.5f, {0.25f, 0, -8.5f}, 3); },
       "RPC_BallParametersSync(int32 -1, float32 0.5, vector3 0.25,0,-8.5, int32 3)"},
      {[](S s) { s.CallBallThrownRPC(); }, "RPC_BallThrown()"},
      {[](S s) { s.CallBatAnimParametersSyncRPC(41, true, "{v}", 0.125f, 1.5f, false, {-0.5f, 0, -9}, "{s}", 47); },
       "RPC_BatAnimParametersSync1(int32 41, bool true, string {v}, float32 0.125, float32 1.5, bool false, "
       "vector3 -0.5,0,-9, string {s}, float32 47)"},
      {[](S s) { s.CallShotParametersSyncRPC(95, 0.25f, 0.75f); }, "RPC_ShotParametersSync(float32 95, float32 0.25, float32 0.75)"},
      {[](S s) { s.CallTakeRunRPC(1.5f); }, "RPC_TakeRun(float32 1.5)"},
      {[](S s) { s.CallCancelRunRPC(2.5f); }, "RPC_CancelRun(float32 2.5)"},
      {[](S s) { s.CallTakeAnotherRunRPC(3.5f); }, "RPC_TakeAnotherRun(float32 3.5)"},
      {[](S s) { s.CallKeeperCollectedOnRun(true, 2); }, "RPC_KeeperCollectedOnRun(bool true, int32 2)"},
      {[](S s) { s.CallKeeperCollectedOnStump(false); }, "RPC_KeeperCollectedOnStump(bool false)"},
      {[](S s) { s.CallFielderGoToChase(6, true); }, "RPC_FielderGoToChase(int32 6, bool true)"},
      {[](S s) { s.CallBallBounceOnShot(true); }, "RPC_BallBounceOnShot(bool true)"},
      {[](S s) { s.CallFielderHasFielded(); }, "RPC_FielderHasFielded()"},
      {[](S s) { s.CallStopFielder(true); }, "RPC_StopFielder(bool true)"},
      {[](S s) { s.CallEnableFieldSetterRPC(true); }, "RPC_EnableFieldSetter(bool true)"},
      {[](S s) { s.CallFieldChangeRPC(false); }, "RPC_FieldChange(bool false)"},
      {[](S s) { s.CallFieldApplyRPC(4); }, "RPC_FieldApplyClick(int32 4)"},
      {[](S s) { s.CallWideBallRPC(true); }, "RPC_WideBallCall(bool true)"},
      {[](S s) { s.CallBowlerSideSwitchRPC(); }, "RPC_CallBowlerSideSwitch()"},
      {[](S s) { s.CallBackToTheCreaseRPC(); }, "RPC_CallBackToTheCrease()"},
  };
}

struct Phone {
  platform::Runtime runtime{{.seed = 1}};
  SyncLink link{runtime};
};

TEST(MatchSynchronizerCalls, EachBallCallReachesTheOtherPhoneByItsWireNameWithItsArgumentsInOrder) {
  Phone phone;
  std::vector<std::string> expected;
  // The calls are all sent before the link is read, so the comparison also covers their order
  // among themselves and catches a call that sends twice or not at all.
  for (const BallCall& call : BallCalls()) {
    call.send(phone.link.sync());
    expected.push_back(call.heard);
  }
  EXPECT_EQ(phone.link.Heard(), expected);
}

TEST(MatchSynchronizerCalls, AnActionReplaySendsNothing) {
  Phone phone;
  // The replay manager is not handed to the synchroniser; being in the same runtime with its flag
  // raised is enough to silence the calls.
  ActionReplayManager& replay = phone.runtime.CreateObject("Replay").AddComponent<ActionReplayManager>();
  replay.isInReplayMode = true;
  for (const BallCall& call : BallCalls()) call.send(phone.link.sync());
  EXPECT_TRUE(phone.link.Heard().empty());
  // The call after the replay proves that the link works and that the silence came from the flag.
  // As it is the sole one heard, the calls made during the replay were dropped and not held back
  // for later.
  replay.isInReplayMode = false;
  phone.link.sync().CallBallThrownRPC();
  EXPECT_EQ(phone.link.Heard(), std::vector<std::string>{"RPC_BallThrown()"}) << "live again";
}

// This phone in a started two-phone match, the other phone's calls coming in over the link.
class Received : public testing_support::StartedMatch {
 protected:
  Received() : StartedMatchWith(2) {}
  void SetUp() override {
    StartedMatchWith::SetUp();
    // The match and the network controller are both marked as multiplayer, and the link is opened
    // last, when the match it delivers to has been set up.
    match_->_currentMatchType = MatchController::MatchTypes::MultiplayerRandomMatch;
    network_ = &scene_.runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
    network_->isMultiplayerMatch = true;
    link_ = std::make_unique<SyncLink>(scene_.runtime);
  }
  void TearDown() override { network_->isMultiplayerMatch = false; }

  Controller& delivery() const { return *Controller::Instance(); }
  FielderManager& field() const { return *FielderManager::Instance(); }
  BattingAnimationKeys& striker() const { return *delivery().battingShotSelection->brControl->shotAnimator; }

  PF_NetworkController* network_ = nullptr;
  std::unique_ptr<SyncLink> link_;
};

// One call as the other phone might send it. The arguments are free values, so a receipt can carry
// a wrong type, count or range.
struct Receipt {
  const char* name;
  std::string method;
  std::vector<NetValue> args;
};

TEST_F(Received, EachCallIsHandedToItsReceiver) {
  struct Case {
    Receipt call;
    std::function<void()> before;
    std::function<void()> check;
  };
  const glm::vec3 pitch{0.25f, 0, -8.5f};
  // The cases run in this order on one match and nothing is reset in between, so a case whose
  // outcome an earlier one already produced clears it in `before`: "thrown" lowers the
  // mp_OtherReady raised by "delivery". A new case has to be checked for what it leaves behind for
  // those after it.
  const Case cases[] = {
      {{"slow ball", "RPC_BallParametersSync", {Int32{2}, 0.5f, pitch, Int32{0}}},
       [&] { delivery().ballState = Controller::BallState::bs_Bowled; },
       [&] { EXPECT_EQ(delivery().mp_SI, 2); }},
      {{"delivery", "RPC_BallParametersSync", {Int32{-1}, 0.625f, pitch, Int32{1}}},
       [&] { delivery().ballState = Controller::BallState::bs_Bowled; },
       [&] {
         // This -1 and the 2 of the slow ball are the ends of the accepted range: the test of
         // dropped values has -2 and 3 turned away.
         EXPECT_EQ(delivery().mp_SI, -1);
         EXPECT_FLOAT_EQ(delivery().mp_speedFill, 0.625f);
         EXPECT_EQ(delivery().mp_PitchPos, pitch);
         EXPECT_EQ(delivery().mp_FieldIndex, 1);
         EXPECT_TRUE(delivery().mp_OtherReady);
       }},
      {{"thrown", "RPC_BallThrown", {}},
       [&] {
         delivery().mp_OtherReady = false;
         GUIMenuBlockers::Instance()->SwitchMultiplayerWait(true);
       },
       [&] {
         EXPECT_TRUE(delivery().mp_OtherReady);
         EXPECT_FALSE(GUIMenuBlockers::Instance()->multiplayerWaitShown);
       }},
      {{"shot parameters", "RPC_ShotParametersSync", {95.0f, 0.25f, 0.75f}}, nullptr,
       [&] {
         EXPECT_FLOAT_EQ(striker().mp_angle, 95);
         EXPECT_FLOAT_EQ(striker().mp_height, 0.25f);
         EXPECT_FLOAT_EQ(striker().mp_speed, 0.75f);
       }},
      {{"stumping", "RPC_KeeperCollectedOnStump", {true}}, nullptr,
       [&] { EXPECT_EQ(WicketKeeperControl::Instance()->mp_StumpOutCheck, WicketKeeperControl::MP_StumpOutCheck::isOut); }},
      {{"run-out", "RPC_KeeperCollectedOnRun", {false, Int32{2}}}, nullptr,
       [&] {
         // The bool is the verdict and the int the runs: false with 2 must read as not out and two
         // runs.
         EXPECT_EQ(WicketKeeperControl::Instance()->mp_RunOutCheck, WicketKeeperControl::MP_RunOutCheck::isNotOut);
         EXPECT_EQ(WicketKeeperControl::Instance()->mp_runCount, 2);
       }},
      {{"chaser", "RPC_FielderGoToChase", {Int32{3}, true}}, nullptr,
       [&] {
         EXPECT_EQ(field().mp_FielderIndex, 3);
         EXPECT_TRUE(field().mp_Catchable);
         EXPECT_EQ(field().mp_ActivateFielder, std::vector<FielderAI*>{field().fielders[3]});
       }},
      {{"the bowler as the tenth fielder", "RPC_FielderGoToChase", {Int32{9}, false}},
       [&] {
         // The chaser of the preceding case is still in the list, so it is emptied to show that
         // this call adds nobody.
         field().mp_ActivateFielder.clear();
         platform::SceneObject& bowler = scene_.runtime.CreateObject("Bowler");
         bowler.AddComponent<FielderAI>();
         delivery().BowlerGameobject = &bowler;
       },
       [&] {
         // Index 9 means the bowler, who has no place among the active fielders while he runs in.
         // He is noted as sent to chase and not yet activated.
         EXPECT_TRUE(field().mp_ActivateFielder.empty()) << "he still runs in here";
         EXPECT_TRUE(field().mp_BowlerSentToChase);
       }},
      {{"bounce", "RPC_BallBounceOnShot", {true}}, nullptr,
       [&] {
         EXPECT_TRUE(delivery().mp_BallBounce);
         // The lock goes up together with the value; the test of dropped values reads the lock as
         // its sign that no bounce got through.
         EXPECT_TRUE(delivery().MP_LockBallBounce);
       }},
      {{"fielded", "RPC_FielderHasFielded", {}}, [&] { field().mp_ActivateFielder = {field().fielders[2]}; },
       [&] {
         EXPECT_FLOAT_EQ(field().fielders[2]->runSpeed, RTM_MatchSynchronizer::kFieldedRunSpeed);
         EXPECT_NE(field().fielders[1]->runSpeed, RTM_MatchSynchronizer::kFieldedRunSpeed);
       }},
      {{"boundary", "RPC_StopFielder", {true}},
       [&] {
         // The boundary is played out as the bowling side. `check` puts the batting side back,
         // since the cases after it share the match.
         match_->myInningType = MatchController::InningType::Bowling;
         field().mp_ActivateFielder = {field().fielders[4]};
         field().fielders[4]->fielderMode = FielderAI::FielderMode::fm_Chase;
       },
       [&] {
         EXPECT_NE(field().fielders[4]->fielderMode, FielderAI::FielderMode::fm_Chase);
         match_->myInningType = MatchController::InningType::Batting;
       }},
      {{"next field", "RPC_FieldChange", {true}}, [&] { field().fieldIndex = 0; },
       [&] { EXPECT_EQ(field().fieldIndex, 1); }},
      {{"field applied", "RPC_FieldApplyClick", {Int32{2}}}, nullptr, [&] { EXPECT_EQ(field().FieldUnderUse, 2); }},
      {{"wide", "RPC_WideBallCall", {true}}, nullptr, [&] { EXPECT_TRUE(delivery().mp_iswide); }},
      {{"side switch", "RPC_CallBowlerSideSwitch", {}}, [&] { delivery().isOverTheWicket = true; },
       [&] { EXPECT_FALSE(delivery().isOverTheWicket); }},
      {{"back to the crease", "RPC_CallBackToTheCrease", {}},
       [&] { delivery().ballState = Controller::BallState::bs_Runup; },
       [&] { EXPECT_TRUE(GUIManager::Instance()->is_mpGetBackInCrease); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call.name);
    if (c.before) c.before();
    // The call has been handled by the time FromOther returns, so the check follows without a
    // frame in between. With extra frames the match's own updates could change what is checked.
    link_->FromOther(c.call.method, c.call.args);
    c.check();
  }
}

// The batting phone's ball is determined: the bowling phone's run-up may go, and this phone's
// next run-up waits for the next delivery instead of playing this one again.
TEST_F(Received, TheBattingPhonesBallUsesUpItsDeliveryAndFreesTheOtherRunUp) {
  BowlingAnimationKeys& keys = scene_.runtime.CreateObject("BowlerKeys").AddComponent<BowlingAnimationKeys>();
  // The flag is raised first so that its fall is known to come from DetermineBall. The same call
  // sends RPC_BallThrown, which on the receiving phone raises that phone's own mp_OtherReady and
  // ends its wait, as the "thrown" case shows.
  delivery().mp_OtherReady = true;
  keys.DetermineBall();
  EXPECT_FALSE(delivery().mp_OtherReady);
  EXPECT_EQ(link_->Heard(), std::vector<std::string>{"RPC_BallThrown()"});
}

TEST_F(Received, TheFieldSetterIsShownToWatchWithoutItsButtons) {
  GUIManager& display = *GUIManager::Instance();
  platform::SceneObject& panel = scene_.runtime.CreateObject("FieldSetter");
  display.fieldSetterPanel = &panel;
  // The button is made a child of the panel. activeSelf below reads the button's own switch and so
  // can be true while its panel is hidden; activeInHierarchy would be false in both halves and
  // tell them apart in nothing.
  display.FieldSetterNextBtn = &panel.CreateChild("Next");
  link_->FromOther("RPC_EnableFieldSetter", {true});
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(display.FieldSetterNextBtn->activeSelf());
  link_->FromOther("RPC_EnableFieldSetter", {false});
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(display.FieldSetterNextBtn->activeSelf());
}

// The three run calls carry one float each: only the wire name tells the run type.
TEST_F(Received, TheRunCallsAreToldApartByTheirWireName) {
  using Run = BattingInputManager::MPRunType;
  BattingInputManager& input = *BattingInputManager::Instance();
  const std::pair<const char*, Run> runs[] = {
      {"RPC_TakeRun", Run::takeFirst}, {"RPC_TakeAnotherRun", Run::takeAnother}, {"RPC_CancelRun", Run::cancel}};
  // 20, then 25, then 30: with a fresh distance per call, a value left from the call before cannot
  // pass.
  float dist = 20;
  for (const auto& [method, type] : runs) {
    SCOPED_TRACE(method);
    link_->FromOther(method, {dist});
    EXPECT_EQ(input.mp_runType, type);
    EXPECT_FLOAT_EQ(input.mp_ballDis, dist);
    dist += 5;
  }
}

TEST_F(Received, TheShotIsReplayedAtFullSpeedWhateverSlowedTheBall) {
  // A quarter of full speed plays the slowed ball; the call itself has to bring the scale back to
  // 1.
  scene_.runtime.SetTimeScale(0.25f);
  GUIMenuBlockers::Instance()->SwitchMultiplayerWait(true);
  link_->FromOther("RPC_BatAnimParametersSync1",
                   {Int32{12}, true, std::string("{}"), 0.0f, 1.0f, false, glm::vec3(-0.3f, 0, -9.4f), std::string("{}"), 47.0f});
  EXPECT_EQ(scene_.runtime.timeScale(), 1.0f);
  EXPECT_FALSE(GUIMenuBlockers::Instance()->multiplayerWaitShown);
}

TEST_F(Received, ValuesOutOfTheirRangeAreDroppedUnapplied) {
  // A comparison with NaN by less or greater is false, so a test such as "below 0 or above the
  // limit" lets it through. NaN needs a check of its own, which is why it appears beside plain
  // out-of-range numbers.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const glm::vec3 pitch{0.25f, 0, -8.5f};
  // Several values lie just past a limit: directions 3 and -2 around -1 to 2, one run more than
  // kMaxRemoteRuns, fielders 10 and -1 around 0 to 9. In a ball call with one bad value the other
  // three are sound, so the call has to be dropped as a whole and not applied in part. The last
  // two break the signature instead of a range: an int32 for a bool, and one argument too many.
  const Receipt cases[] = {
      {"direction", "RPC_BallParametersSync", {Int32{3}, 0.5f, pitch, Int32{0}}},
      {"direction below", "RPC_BallParametersSync", {Int32{-2}, 0.5f, pitch, Int32{0}}},
      {"speed fill not a number", "RPC_BallParametersSync", {Int32{0}, nan, pitch, Int32{0}}},
      {"speed fill above the meter", "RPC_BallParametersSync", {Int32{0}, 3.0f, pitch, Int32{0}}},
      {"pitch point", "RPC_BallParametersSync", {Int32{0}, 0.5f, glm::vec3(inf, 0, 0), Int32{0}}},
      {"pitch point far off", "RPC_BallParametersSync", {Int32{0}, 0.5f, glm::vec3(0, 0, 5000), Int32{0}}},
      {"field preset", "RPC_BallParametersSync", {Int32{0}, 0.5f, pitch, Int32{99}}},
      {"shot parameters", "RPC_ShotParametersSync", {nan, 0.5f, 0.5f}},
      {"shot's batsman", "RPC_BatAnimParametersSync1",
       {Int32{12}, true, std::string("{}"), 0.0f, 1.0f, false, glm::vec3(nan, 0, 0), std::string("{}"), 47.0f}},
      {"runs below", "RPC_KeeperCollectedOnRun", {true, Int32{-1}}},
      {"runs above", "RPC_KeeperCollectedOnRun", {false, Int32{WicketKeeperControl::kMaxRemoteRuns + 1}}},
      {"fielder", "RPC_FielderGoToChase", {Int32{10}, true}},
      {"fielder below", "RPC_FielderGoToChase", {Int32{-1}, false}},
      {"applied preset", "RPC_FieldApplyClick", {Int32{-2}}},
      {"applied preset above", "RPC_FieldApplyClick", {Int32{1000}}},
      {"run time", "RPC_TakeRun", {inf}},
      {"a wrong type", "RPC_WideBallCall", {Int32{1}}},
      {"too many arguments", "RPC_BallBounceOnShot", {true, true}},
  };
  Controller& c = delivery();
  WicketKeeperControl& keeper = *WicketKeeperControl::Instance();
  BattingInputManager& input = *BattingInputManager::Instance();
  field().SetField(1, true);
  // A sound shot call sets the scale to 1, so a scale still at 0.5 shows that the bad one was
  // stopped before that step.
  scene_.runtime.SetTimeScale(0.5f);
  for (const Receipt& bad : cases) {
    SCOPED_TRACE(bad.name);
    link_->FromOther(bad.method, bad.args);
    // The same checks follow every call, whichever receiver it was meant for. State is not reset
    // between rounds, so once a bad call gets through, later rounds can fail too; the first trace
    // named is the one to look at.
    EXPECT_FALSE(c.mp_OtherReady);
    EXPECT_FLOAT_EQ(striker().mp_angle, 0);
    EXPECT_EQ(scene_.runtime.timeScale(), 0.5f);
    EXPECT_EQ(keeper.mp_RunOutCheck, WicketKeeperControl::MP_RunOutCheck::none);
    EXPECT_TRUE(field().mp_ActivateFielder.empty());
    EXPECT_EQ(field().FieldUnderUse, 1);
    EXPECT_EQ(input.mp_runType, BattingInputManager::MPRunType::none);
    EXPECT_FALSE(c.mp_iswide);
    EXPECT_FALSE(c.MP_LockBallBounce);
  }
}

}  // namespace
