// The network controller on the real menu, its client meeting another phone's over the in-process
// hub: lobbies by mode, the VR room list, the opponent's eleven read from hostile or sound
// properties, the deep-link join, and what a lost connection or a departed opponent does.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/ProcessDeepLinkMngr.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "data/MatchData.h"
#include "match/GameplayScene.h"
#include "menus/MatchHandOver.h"
#include "menus/MenuFixture.h"
#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "multiplayer/MultiplayerPlayerName.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/QuickMatchMultiplayerSetting.h"
#include "multiplayer/Statement.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/NetWorld.h"
#include "platform/Random.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"

using platform::net::NetClient;
using platform::net::PropertyTable;
using platform::net::RoomInfo;

namespace {

// The fixture puts two phones on one in-process hub. `mine` is handed to the menu's controller, so
// what the controller does shows up on it, while `other` is driven directly by the tests and plays
// the opponent. `heard` records the callbacks of `other` alone.
class NetworkController : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    mine = std::make_unique<NetClient>(runtime, world.Connect());
    other = std::make_unique<NetClient>(runtime, world.Connect());
    other->AddCallbackTarget(heard);
    Controller().UseClient(*mine);
  }
  void TearDown() override {
    // Back to the runtime's own client, which outlives the controller.
    if (PF_NetworkController* network = PF_NetworkController::Instance())
      network->UseClient(runtime.GetSystem<platform::net::NetService>().Client());
    // The reachability override sits in a process-wide object, so it is cleared here; otherwise a
    // test that set it to NotReachable would hand that on to the next one.
    platform::DeviceInfo::Get().SetReachability(std::nullopt);
    MenuFixture::TearDown();
  }

  static PF_NetworkController& Controller() { return *PF_NetworkController::Instance(); }
  // Steps a frame before it looks, so a condition that already holds still costs one frame. It
  // gives up after 600 frames and returns false, which the tests use both ways: asserted as a
  // success, or expected as proof that something does not happen.
  bool Until(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
      runtime.Step();
      if (done()) return true;
    }
    return false;
  }
  void ConnectBoth() {
    PF_NetworkController::Connect();
    ASSERT_TRUE(other->Connect("1.1"));
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady() && other->IsConnectedAndReady(); }));
  }
  // The other phone's room in the lobby, with the properties it publishes.
  void OtherHosts(const std::string& lobby, const std::string& room, const PropertyTable& properties = {}) {
    other->SetLocalPlayerProperties(properties);
    ASSERT_TRUE(other->CreateRoom(room, {.maxPlayers = 2}, lobby));
    ASSERT_TRUE(Until([&] { return other->InRoom(); }));
  }
  // The online tab's button pressed, once the home screen has settled.
  void OpenOnline(const std::string& button) {
    runtime.RunFor(0.5);
    if (!Shown("Canvas/HomeScreen/ModeScreens/OnlineModes")) Press("Canvas/HomeScreen/ModeTabs/OnlineTab");
    Press("Canvas/HomeScreen/ModeScreens/OnlineModes/" + button);
    runtime.Step();
  }
  static PropertyTable ElevenOf(const std::string& team) {
    return PF_NetworkController::TeamProperties(GameMenuManager::LineUpOrder(MatchHandOver::DefaultSlots(team)));
  }

  testing_support::HubWorld world;
  std::unique_ptr<NetClient> mine, other;
  testing_support::Journal heard;
};

// A relay that answers only while `answering`: each try to connect is counted, and a try made
// while it is silent ends when the test lets it time out.
class SilentRelay : public platform::net::Transport {
 public:
  using Event = platform::net::TransportEvent;
  explicit SilentRelay(std::unique_ptr<platform::net::Transport> relay) : relay_(std::move(relay)) {}

  // While silent, a try is counted and remembered but the wrapped relay is not opened, so the
  // client waits with neither success nor failure until TimeOut or Close queues an event.
  void Open() override {
    ++tries;
    trying_ = !answering;
    if (answering) relay_->Open();
  }
  void Send(std::vector<std::uint8_t> packet) override { relay_->Send(std::move(packet)); }
  // A silent try did not reach the wrapped relay, which therefore has nothing to close; the
  // closing event is queued here instead. With no such try under way, the call goes to the relay.
  void Close() override {
    if (!trying_) return relay_->Close();
    trying_ = false;
    pending_.push_back(Event::Closed(Event::CloseReason::Requested));
  }
  std::vector<Event> Poll() override {
    std::vector<Event> events = std::exchange(pending_, {});
    for (Event& event : relay_->Poll()) events.push_back(std::move(event));
    return events;
  }
  // Does nothing unless a silent try is under way, and clears the flag so that one try ends with
  // one Unreachable event however often this is called.
  void TimeOut() {
    if (!trying_) return;
    trying_ = false;
    pending_.push_back(Event::Closed(Event::CloseReason::Unreachable));
  }

  // Read in Open alone: changing it leaves a try under way, or a working connection, as it is and
  // decides how the next try goes.
  bool answering = false;
  int tries = 0;

 private:
  std::unique_ptr<platform::net::Transport> relay_;
  bool trying_ = false;
  std::vector<Event> pending_;
};

RoomInfo Room(std::string name, bool open = true, bool visible = true, bool removed = false) {
  RoomInfo info;
  info.name = std::move(name);
  info.isOpen = open;
  info.isVisible = visible;
  info.removedFromList = removed;
  return info;
}

}  // namespace

TEST_F(NetworkController, ASecondControllerDestroysItselfAndTheFirstKeepsItsState) {
  ConnectBoth();
  OtherHosts("QuickMatches", "kept");
  ASSERT_TRUE(mine->JoinRoom("kept"));
  ASSERT_TRUE(Until([&] { return mine->InRoom(); }));
  PF_NetworkController& first = Controller();
  first.maxPlayersPerRoom = 3;
  first.allRooms = {Room("1234567V")};
  OpenMenu();
  OpenMenu();
  EXPECT_EQ(PF_NetworkController::Instance(), &first);
  EXPECT_EQ(first.maxPlayersPerRoom, 3);
  EXPECT_EQ(first.allRooms.size(), 1u);
  EXPECT_TRUE(mine->InRoom()) << "the room is kept";
  int controllers = 0;
  for (const auto& root : runtime.roots()) controllers += root->GetComponent<PF_NetworkController>() && !root->IsDestroyed();
  EXPECT_EQ(controllers, 1);
}

TEST_F(NetworkController, BackOnTheMenuAMatchsPausedQueueRunsAndItsRoomIsLeft) {
  ConnectBoth();
  OtherHosts("QuickMatches", "fallback");
  ASSERT_TRUE(mine->JoinRoom("fallback"));
  ASSERT_TRUE(Until([&] { return mine->InRoom(); }));
  // The paused queue is what tells this case from the preceding test: there a room entered with
  // the queue running survives the opening of the menu, here the room is given up.
  mine->SetMessageQueueRunning(false);
  OpenMenu();
  EXPECT_TRUE(mine->isMessageQueueRunning());
  ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady(); })) << "the room is left and the master reached";
  EXPECT_FALSE(mine->InRoom());
  // The host created the room and has actor number 1, so 2 is the phone that joined it.
  EXPECT_TRUE(Until([&] { return heard.Has("left 2"); })) << "the other phone sees it go";
}

TEST_F(NetworkController, TheVRRoomListShowsOnlyOpenVisibleRoomsOfTheVRApplicationOnceEach) {
  PF_NetworkController& network = Controller();
  network.OnRoomListUpdate({Room("1234567V")});
  EXPECT_TRUE(network.allRooms.empty()) << "outside VR mode the list is not taken";
  EXPECT_TRUE(network.roomRecordList.empty());

  network.isVRMultiMode = true;
  struct Step {
    std::vector<RoomInfo> update;
    std::vector<std::string> listed;
  };
  // The steps build on one another. The first leaves 1234567 alone: its double, the M name, the
  // short 123V and the closed room drop out. The second adds 4444444 and keeps 1234567 though the
  // update does not mention it, so an update is a set of changes and not the whole list. A listed
  // room goes when it is reported closed, as in the third, or removed, as in the fourth.
  const Step steps[] = {
      {{Room("1234567V"), Room("1234567V"), Room("7654321M"), Room("123V"), Room("2222222V", false)}, {"1234567"}},
      {{Room("3333333V", true, false), Room("4444444V")}, {"1234567", "4444444"}},
      {{Room("1234567V", false)}, {"4444444"}},
      {{Room("4444444V", true, true, true)}, {}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    network.OnRoomListUpdate(steps[i].update);
    EXPECT_EQ(network.roomRecordDigitalNamesList, steps[i].listed) << "update " << i;
    ASSERT_EQ(network.roomRecordList.size(), network.roomRecordDigitalNamesList.size()) << "update " << i;
    for (std::size_t e = 0; e < network.roomRecordList.size(); ++e)
      EXPECT_EQ(network.roomRecordList[e].room_info.name.substr(0, 7), network.roomRecordDigitalNamesList[e]);
    // In contrast with the record lists, allRooms is replaced by the latest update and not merged
    // with earlier ones.
    EXPECT_EQ(network.allRooms, steps[i].update);
  }
}

TEST_F(NetworkController, ATypedVRCodeJoinsTheListedVRRoomOrExactlyTheRoomOfThatName) {
  ConnectBoth();
  Controller().isVRMultiMode = true;
  // Just the first of the two rooms is listed. Typing 7654321 must therefore find the entry
  // 7654321V, whereas 1234567 matches no entry and is used as the room's name unchanged.
  Controller().OnRoomListUpdate({Room("7654321V")});
  struct Case {
    const char* hosted;
    const char* typed;
  };
  for (const Case& c : {Case{"7654321V", "7654321"}, Case{"1234567", "1234567"}}) {
    OtherHosts("Mob X VR", c.hosted);
    Controller().JoinRoomVRMulti(c.typed);
    ASSERT_TRUE(Until([&] { return mine->InRoom(); })) << c.typed;
    EXPECT_EQ(mine->currentRoom()->name, c.hosted);
    EXPECT_TRUE(Controller().roomRecordDigitalNamesList.empty()) << "a joined room leaves the list";
    mine->LeaveRoom();
    other->LeaveRoom();
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady() && other->IsConnectedAndReady(); }));
  }
}

TEST_F(NetworkController, RoomNamesAreSevenDigitsAndAVRRoomAvoidsTheListedNames) {
  std::set<std::string> seen;
  // With seven digits and no leading zero there are 9,000,000 names, so 200 even draws are
  // expected to hold about 0.002 repeats. The floor of 190 leaves ample room for chance and still
  // fails a fixed or narrow draw.
  for (int i = 0; i < 200; ++i) {
    const std::string name = PF_NetworkController::NewChallengeRoomName();
    ASSERT_EQ(name.size(), 7u) << name;
    EXPECT_NE(name.front(), '0');
    seen.insert(name);
  }
  EXPECT_GT(seen.size(), 190u) << "drawn, not fixed";

  // Restoring the generator to its state before the first draw makes the next draw give the same
  // digits. With that name listed as taken, NewVRRoomName meets it on its first try and has to
  // draw again.
  const auto state = platform::Random::Snapshot();
  const std::string first = PF_NetworkController::NewChallengeRoomName() + "M";
  platform::Random::Restore(state);
  Controller().allRooms = {Room(first)};
  const std::string made = Controller().NewVRRoomName();
  EXPECT_NE(made, first) << "the draw repeats past a taken name";
  EXPECT_EQ(made.size(), 8u);
  EXPECT_EQ(made.back(), 'M');
}

TEST_F(NetworkController, ThePlayersPropertiesCarryTheElevenBothWays) {
  const PlayerList eleven = GameMenuManager::LineUpOrder(MatchHandOver::DefaultSlots("Australia"));
  ASSERT_EQ(eleven.size(), 11u);
  eleven[3]->_playerAttributes.playerLevel = 4;
  const PropertyTable table = PF_NetworkController::TeamProperties(eleven);
  EXPECT_EQ(table.size(), 12u);
  EXPECT_EQ(std::get<std::string>(table.at("TeamName")), "Australia");
  const MultiplayerPlayerName fourth{eleven[3]->playerName, 4, eleven[3]->DisplayThisName};
  // The text is compared whole, so the member order and the lack of spaces are part of the format.
  // The names are pasted in unescaped, which holds as long as they contain no quote or backslash.
  EXPECT_EQ(std::get<std::string>(table.at("3")), R"({"playerName":")" + fourth.playerName + R"(","playerLevel":4,"DisplayThisName":")" +
                                                       fourth.DisplayThisName + R"("})");
  const auto reading = PF_NetworkController::ReadEleven(table);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.teamName, "Australia");
  ASSERT_EQ(reading.players.size(), 11u);
  // The keys are text, and as text 10 sorts before 2. Comparing position by position shows that
  // the reader restores the numeric order.
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(reading.players[i].playerName, eleven[i]->playerName) << i;
  EXPECT_EQ(reading.players[3].playerLevel, 4);
}

TEST_F(NetworkController, HostilePropertiesAreSkippedWithAReason) {
  const PropertyTable sound = ElevenOf("Australia");
  // Copies the sound table and changes one key, or erases it when no value is given, so a case
  // fails for that one defect.
  const auto with = [&sound](const std::string& key, std::optional<platform::net::NetValue> value) {
    PropertyTable table = sound;
    if (value) table[key] = *value;
    else table.erase(key);
    return table;
  };
  struct Case {
    const char* name;
    PropertyTable table;
  };
  // Between them the cases pin the record's rules: exactly the three members, no fewer and no
  // more, with their own types, and a name neither empty nor 200 characters long.
  const Case cases[] = {
      {"no team name", with("TeamName", std::nullopt)},
      {"a team name of another type", with("TeamName", std::int32_t{3})},
      {"ten players", with("10", std::nullopt)},
      {"not JSON", with("4", std::string("{\"playerName\":"))},
      {"not an object", with("4", std::string("[1,2]"))},
      {"a member missing", with("4", std::string(R"({"playerName":"X","playerLevel":1})"))},
      {"a member more", with("4", std::string(R"({"playerName":"X","playerLevel":1,"DisplayThisName":"X","admin":true})"))},
      {"a level of another type", with("4", std::string(R"({"playerName":"X","playerLevel":"high","DisplayThisName":"X"})"))},
      {"an empty name", with("4", std::string(R"({"playerName":"","playerLevel":1,"DisplayThisName":"X"})"))},
      {"a name too long", with("4", std::string(R"({"playerName":")" + std::string(200, 'x') + R"(","playerLevel":1,"DisplayThisName":"X"})"))},
      {"a record of another type", with("4", std::int32_t{7})},
      {"nothing at all", {}},
  };
  for (const Case& c : cases) {
    const auto reading = PF_NetworkController::ReadEleven(c.table);
    EXPECT_FALSE(reading.ok()) << c.name;
    // One bad record spoils the whole reading: the ten sound players beside it are not handed out
    // either.
    EXPECT_TRUE(reading.players.empty()) << c.name;
  }

  // In a room: the quick screen gets no eleven from a hostile opponent, and one from a sound one.
  ConnectBoth();
  OtherHosts("QuickMatches", "hostile", with("7", std::string("not json")));
  OpenOnline("QuickOnlineButton");
  ASSERT_TRUE(QuickMatchMultiplayerSetting::Instance());
  QuickMatchMultiplayerSetting& quick = *QuickMatchMultiplayerSetting::Instance();
  ASSERT_TRUE(Until([&] { return mine->InRoom(); })) << "the random join finds the waiting room";
  EXPECT_EQ(mine->currentRoom()->name, "hostile");
  EXPECT_TRUE(quick.opponentTeamFromNetworkController.empty());
  EXPECT_FALSE(Controller().isMultiplayerMatch);
  // The record is well formed with all three members, so it gets past the format rules; it is the
  // search for the player in the roster that turns the team away.
  const PropertyTable unknownPlayer = with("2", std::string(R"({"playerName":"Nobody Known","playerLevel":0,"DisplayThisName":"N"})"));
  mine->SetMessageQueueRunning(true);
  other->SetLocalPlayerProperties(unknownPlayer);
  runtime.RunFor(0.2);
  Controller().GetOpponentTeamSquad();
  EXPECT_TRUE(quick.opponentTeamFromNetworkController.empty()) << "a player the roster does not hold";
  other->SetLocalPlayerProperties(sound);
  runtime.RunFor(0.2);
  Controller().GetOpponentTeamSquad();
  ASSERT_EQ(quick.opponentTeamFromNetworkController.size(), 11u);
  EXPECT_EQ(quick.opponentTeamFromNetworkController.front()->teamName, "Australia");
}

TEST_F(NetworkController, FillTeamDataOrdersBatsmenKeepersAllRoundersBowlersWithFreshCounters) {
  PlayerList slots = MatchHandOver::DefaultSlots("India");
  ASSERT_EQ(slots.size(), 11u);
  // Two keepers, one of them also a bowler, in slots 1 and 9.
  for (std::size_t keeper : {1u, 9u}) slots[keeper]->isWicketKeeper = true;
  slots[9]->isBowler = true;
  slots[0]->_currentMatchBattingStats->runScored = 44;
  Controller().FillTeamData(slots);
  const PlayerList& team = Controller().my_team;
  ASSERT_EQ(team.size(), 11u);
  // Numbers the groups in the order wanted: 0 batsmen, 1 keepers, 2 all-rounders, 3 the rest.
  // Being a keeper is tested first, so the keeper in slot 9 who also bowls still counts as 1. If
  // the number does not fall from one neighbour to the next, the team is in order.
  const auto groupOf = [](const PF_Player& p) {
    if (p.isWicketKeeper) return 1;
    if (p.isBatsman && p.isBowler) return 2;
    return p.isBatsman ? 0 : 3;
  };
  for (std::size_t i = 1; i < team.size(); ++i) EXPECT_LE(groupOf(*team[i - 1]), groupOf(*team[i])) << i;
  const auto at = [&team](const std::shared_ptr<PF_Player>& p) { return std::find(team.begin(), team.end(), p) - team.begin(); };
  EXPECT_LT(at(slots[1]), at(slots[9])) << "both keepers in slot order";
  EXPECT_EQ(groupOf(*team[static_cast<std::size_t>(at(slots[9]) + 1)]), 2) << "the keepers come before the all-rounders";
  for (const auto& player : team) EXPECT_EQ(player->_currentMatchBattingStats->runScored, 0);
}

TEST_F(NetworkController, APendingChallengeLinkJoinsTheLinkedRoomWithoutTheSelectPage) {
  // Just the other phone is connected here; `mine` is left for the menu to connect, which is part
  // of what the link has to bring about.
  ASSERT_TRUE(other->Connect("1.1"));
  ASSERT_TRUE(Until([&] { return other->IsConnectedAndReady(); }));
  OtherHosts("ChallengeFriend", "7654321", ElevenOf("Australia"));
  auto& link = runtime.CreateObject("DeepLinks").AddComponent<ProcessDeepLinkMngr>();
  link.autoLink = true;
  link.matchMode = 1;
  link.matchID = "7654321";
  // The menu starts afresh with the link, and connects.
  OpenMenu();
  EXPECT_TRUE(Shown("Canvas/ChallengePanel")) << "the menu opens the challenge screen for the link";
  ASSERT_TRUE(Until([&] { return mine->InRoom(); }));
  EXPECT_EQ(mine->currentRoom()->name, "7654321");
  EXPECT_EQ(mine->currentRoom()->lobby, "ChallengeFriend");
  EXPECT_FALSE(link.autoLink);
  EXPECT_FALSE(Shown("Canvas/ChallengePanel/SelectPage"));
  EXPECT_FALSE(Shown("Canvas/ChallengePanel/DeepLinkWait"));
  EXPECT_TRUE(Shown("Canvas/ChallengePanel/StartPage/HostAwaited"));
}

TEST_F(NetworkController, ALostConnectionOnTheMenuReconnectsOnlyWhenTheInternetIsReachable) {
  using Reach = platform::NetworkReachability;
  for (const Reach reach : {Reach::ReachableViaLocalAreaNetwork, Reach::NotReachable}) {
    SCOPED_TRACE(static_cast<int>(reach));
    PF_NetworkController::Connect();
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady(); }));
    EXPECT_FALSE(Find("Canvas/HomeScreen/ModeScreens/OnlineModes/ChallengeButton/Cover")->activeSelf());
    OpenOnline("ChallengeButton");
    platform::DeviceInfo::Get().SetReachability(reach);
    mine->Disconnect();
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(Shown("Canvas/ChallengePanel")) << "the online screens close";
    EXPECT_TRUE(Find("Canvas/HomeScreen/ModeScreens/OnlineModes/ChallengeButton/Cover")->activeSelf());
    // In the unreachable round this runs the full 600 frames and returns false, which is the proof
    // that no reconnect is made.
    const bool reconnected = Until([&] { return mine->IsConnected(); });
    EXPECT_EQ(reconnected, reach == Reach::ReachableViaLocalAreaNetwork);
    if (reconnected) {
      EXPECT_FALSE(Find("Canvas/HomeScreen/ModeScreens/OnlineModes/ChallengeButton/Cover")->activeSelf());
    }
  }
}

TEST(NetworkControllerReconnect, ThePauseBeforeTheNextTryGrowsWithTheTriesThatFailedInARow) {
  // There is no pause after the first failure, then 1 second that doubles: the sixth gives 16, and
  // the seventh would give 32 but is held at 30. The largest int is there because doubling per
  // failure would overflow long before that count.
  const std::pair<int, double> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 4}, {5, 8},
                                          {6, 16}, {7, 30}, {8, 30}, {1000, 30}, {std::numeric_limits<int>::max(), 30}};
  for (const auto& [failed, pause] : cases) EXPECT_EQ(PF_NetworkController::ReconnectPause(failed), pause) << failed;
}

TEST_F(NetworkController, AMenuWithoutARelayTriesLessOftenAndAfterAWorkingConnectionAtOnceAgain) {
  auto owned = std::make_unique<SilentRelay>(world.Connect());
  SilentRelay& relay = *owned;
  NetClient client(runtime, std::move(owned));
  Controller().UseClient(client);
  // The controller lets go of this client before it ends, however the test ends.
  const std::unique_ptr<NetClient, std::function<void(NetClient*)>> handBack(&client, [this](NetClient*) {
    Controller().UseClient(*mine);
  });
  const auto timedOut = [&] {
    relay.TimeOut();
    runtime.Step();
  };
  PF_NetworkController::Connect();
  ASSERT_EQ(relay.tries, 1);
  timedOut();
  EXPECT_EQ(relay.tries, 2) << "the first failed try is made again at once";
  // On entry one try has failed; the second, third and fourth failures earn 1, 2 and 4 seconds.
  // Each pause is bracketed: no try 0.2 seconds before its end, one try by 0.2 seconds after it.
  for (const double pause : {1.0, 2.0, 4.0}) {
    SCOPED_TRACE(pause);
    const int tries = relay.tries;
    timedOut();
    runtime.RunFor(pause - 0.2);
    EXPECT_EQ(relay.tries, tries) << "no try during the pause";
    EXPECT_FALSE(client.IsConnected());
    runtime.RunFor(0.4);
    EXPECT_EQ(relay.tries, tries + 1);
  }
  // The fifth try was opened in silence and still has to time out, as the fifth failure in a row.
  // Its pause is 8 seconds, hence the 8.5 before the connection is awaited.
  relay.answering = true;
  timedOut();
  runtime.RunFor(8.5);
  ASSERT_TRUE(Until([&] { return client.IsConnectedAndReady(); }));
  EXPECT_FALSE(Find("Canvas/HomeScreen/ModeScreens/OnlineModes/ChallengeButton/Cover")->activeSelf());

  // Lost after it worked: tried again at once, and the pauses start from the shortest.
  relay.answering = false;
  const int tries = relay.tries;
  client.Disconnect();
  runtime.Step();
  runtime.Step();
  // The count of failures began again with the working connection: no pause after the loss or
  // after the first failure, then 1 second. Had the five earlier failures still counted, even the
  // first try here would have waited 8 seconds.
  EXPECT_EQ(relay.tries, tries + 1);
  timedOut();
  EXPECT_EQ(relay.tries, tries + 2);
  timedOut();
  runtime.RunFor(0.8);
  EXPECT_EQ(relay.tries, tries + 2);
  runtime.RunFor(0.4);
  EXPECT_EQ(relay.tries, tries + 3);
}

TEST_F(NetworkController, TheOpponentLeavingEndsAMatchOnlyWhileItIsBeingPlayed) {
  ConnectBoth();
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    OtherHosts("QuickMatches", complete ? "done" : "playing");
    ASSERT_TRUE(mine->JoinRoom(complete ? "done" : "playing"));
    ASSERT_TRUE(Until([&] { return mine->InRoom(); }));
    MatchHandOver::Choices choices;
    choices.type = MatchTypes::MultiplayerRandomMatch;
    choices.myTeamName = "India";
    choices.myTeam = MatchHandOver::DefaultSlots("India");
    choices.enemyTeamName = "Australia";
    choices.enemyTeam = MatchHandOver::DefaultSlots("Australia");
    ASSERT_TRUE(MatchHandOver::Write(choices));
    ASSERT_TRUE(Controller().isMultiplayerMatch);
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    // Set before the opponent goes, as it decides whether the departure still matters.
    MatchController::Instance()->isMatchComplete = complete;
    other->LeaveRoom();
    runtime.RunFor(0.3);
    const MatchData* data = MatchData::Instance();
    ASSERT_TRUE(data && data->ForfeitScreen_GO);
    EXPECT_EQ(data->ForfeitScreen_GO->activeInHierarchy(), !complete) << "the opponent-left screen";
    mine->LeaveRoom();
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady() && other->IsConnectedAndReady(); }));
  }
}

TEST_F(NetworkController, SpeakRaisesEventFourWithAStatementToEveryoneTheSenderToo) {
  ConnectBoth();
  OtherHosts("ChallengeFriend", "talk");
  ASSERT_TRUE(mine->JoinRoom("talk"));
  ASSERT_TRUE(Until([&] { return mine->InRoom(); }));
  testing_support::Journal own;
  mine->AddCallbackTarget(own);
  const std::int64_t before = Statement::TicksNow();
  Controller().Speak("well bowled");
  ASSERT_TRUE(Until([&] { return !heard.events.empty() && !own.events.empty(); }));
  // The journal is local to the test while `mine` lives on, so it is taken off the client before
  // it goes out of scope.
  mine->RemoveCallbackTarget(own);
  for (const auto* events : {&heard.events, &own.events}) {
    const auto statement = Statement::FromContent(events->front().content);
    ASSERT_TRUE(statement);
    EXPECT_EQ(events->front().code, Statement::kEventCode);
    EXPECT_EQ(statement->Message, "well bowled");
    EXPECT_EQ(statement->PlayerId, mine->localActor());
    EXPECT_TRUE(statement->IsMine(mine->localActor()));
    EXPECT_FALSE(statement->IsMine(other->localActor()));
    EXPECT_GE(statement->Timestamp, before);
    // 600,000,000 ticks to the minute is 10,000,000 a second, so a tick is 100 nanoseconds.
    EXPECT_LT(statement->Timestamp - before, 600'000'000) << "stamped within a minute";
  }
  using platform::net::NetValue;
  // Sound content is an int64, an int32 and a string. The bad ones are empty, have an int32
  // timestamp, lack the string, carry a fourth value, or have a float for the player id.
  for (const std::vector<NetValue>& bad : std::vector<std::vector<NetValue>>{
           {}, {std::int32_t{1}, std::int32_t{2}, std::string("x")}, {std::int64_t{1}, std::int32_t{2}},
           {std::int64_t{1}, std::int32_t{2}, std::string("x"), true}, {std::int64_t{1}, 2.0f, std::string("x")}})
    EXPECT_FALSE(Statement::FromContent(bad));
}
