// Two clients in one process meet in lobbies and rooms, over the in-process hub and over the ENet
// relay on a free loopback port: the same cases for both.
#include <gtest/gtest.h>

#include <spdlog/fmt/fmt.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/Log.h"
#include "platform/NetWorld.h"
#include "platform/ScopedEnv.h"
#include "platform/SceneObject.h"
#include "platform/net/NetService.h"
#include "platform/net/NetworkView.h"

using namespace platform;
using namespace platform::net;
using testing_support::Journal;
using testing_support::NetWorld;
using testing_support::Probe;

namespace {

enum class Carrier { Hub, Relay };

// The object must exist and carry a NetworkView. Instantiate gives null when it fails, so use this
// only where creation is expected to work.
std::uint32_t IdOf(SceneObject* made) { return made->GetComponent<NetworkView>()->viewId(); }

// Runs each case once per carrier. Both clients share one runtime, so a single Step moves both,
// while world->Service() moves the carrier between them. The helpers wait for the result of a
// request, because a request that returns true has only been sent.
class NetRooms : public testing::TestWithParam<Carrier> {
 protected:
  NetRooms() {
    if (GetParam() == Carrier::Hub) world = std::make_unique<testing_support::HubWorld>();
    else world = std::make_unique<testing_support::RelayWorld>();
    Probe::RegisterTemplate(rt);
    a = std::make_unique<NetClient>(rt, world->Connect());
    b = std::make_unique<NetClient>(rt, world->Connect());
    a->AddCallbackTarget(ja);
    b->AddCallbackTarget(jb);
    // Tells Probes which journal belongs to which client, so that a call arriving at B's copy is
    // written among B's other callbacks and their order can be compared.
    Probe::journals = {{a.get(), &ja}, {b.get(), &jb}};
  }
  // The map is static and holds pointers into this fixture, so it must not outlive the test.
  ~NetRooms() override { Probe::journals.clear(); }

  // Frames until done holds: a bounded number over the hub, a bounded time over the relay.
  bool Until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is checked after a frame, so at least one frame runs even if it already held.
    // The frame limit applies to the relay too, where the loop ends at whichever limit comes
    // first.
    for (int frame = 0; frame < 3000; ++frame) {
      world->Service();
      rt.Step();
      if (done()) return true;
      if (world->realTime()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    }
    return false;
  }
  // Enough frames for anything sent to have arrived everywhere.
  void Settle() {
    // Meant for cases with no condition to wait for, such as showing that nothing arrives. Over
    // the relay the pauses alone add up to at least 40 milliseconds.
    for (int i = 0; i < (world->realTime() ? 40 : 4); ++i) {
      world->Service();
      rt.Step();
      if (world->realTime()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void Connect(NetClient& c, const std::string& version = "1.1") {
    // A failed ASSERT leaves only this helper, as in the ones below: the failure is recorded, but
    // the calling test goes on with its next line.
    ASSERT_TRUE(c.Connect(version));
    ASSERT_TRUE(Until([&] { return c.state() == ClientState::OnMaster; }));
  }
  void ConnectBoth() {
    Connect(*a);
    Connect(*b);
  }
  void JoinLobby(NetClient& c, const std::string& lobby) {
    ASSERT_TRUE(c.JoinLobby(lobby));
    ASSERT_TRUE(Until([&] { return c.InLobby(); }));
  }
  void Create(NetClient& c, const std::string& name, RoomOptions options = {}) {
    ASSERT_TRUE(c.CreateRoom(name, options));
    ASSERT_TRUE(Until([&] { return c.InRoom(); }));
  }
  void Join(NetClient& c, const std::string& name) {
    ASSERT_TRUE(c.JoinRoom(name));
    ASSERT_TRUE(Until([&] { return c.InRoom(); }));
  }
  // Ends on the master server and not in a lobby, so a test that wants the room list afterwards
  // has to join the lobby again.
  void Leave(NetClient& c, bool becomeInactive = false) {
    ASSERT_TRUE(c.LeaveRoom(becomeInactive));
    ASSERT_TRUE(Until([&] { return c.state() == ClientState::OnMaster; }));
  }
  // A's room with B in it, B's arrival heard by A.
  void Pair(const std::string& room) {
    // A creates and B joins, so in tests that start here A is actor 1 and master client, and B is
    // actor 2.
    ConnectBoth();
    Create(*a, room);
    Join(*b, room);
    ASSERT_TRUE(Until([&] { return a->currentRoom()->playerCount() == 2; }));
  }
  // Gives null while the client has no such view, which makes it usable as a condition in Until.
  // Wait for it before using the result unchecked.
  static Probe* ProbeOf(NetClient& c, std::uint32_t viewId) {
    NetworkView* view = c.FindView(viewId);
    return view ? view->object().GetComponent<Probe>() : nullptr;
  }

  // Members are destroyed in reverse order: the clients go before the world that connected them,
  // and the runtime they refer to goes after both.
  Runtime rt{{.seed = 1}};
  std::unique_ptr<NetWorld> world;
  std::unique_ptr<NetClient> a, b;
  Journal ja, jb;
};

// The name becomes the end of each test's name, where googletest accepts only letters, digits and
// underscores.
std::string CarrierName(const testing::TestParamInfo<Carrier>& info) {
  return info.param == Carrier::Hub ? "Hub" : "Relay";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Carriers, NetRooms, testing::Values(Carrier::Hub, Carrier::Relay), CarrierName);

TEST_P(NetRooms, LobbyListsRoomsThroughTheirLife) {
  ConnectBoth();
  JoinLobby(*a, "QuickMatches");
  JoinLobby(*b, "QuickMatches");
  EXPECT_TRUE(b->roomList().empty());

  Create(*a, "1234567V", {.maxPlayers = 2});
  EXPECT_TRUE(ja.Has("created room"));
  EXPECT_TRUE(ja.Has("joined room"));
  EXPECT_FALSE(a->lobby()) << "entering a room leaves the lobby";
  ASSERT_TRUE(Until([&] { return b->roomList().size() == 1; }));
  // One player of two, followed by visible, open and removed from the list.
  EXPECT_EQ(b->roomList()[0], (RoomInfo{"1234567V", 1, 2, true, true, false}));

  a->SetRoomOpen(false);
  ASSERT_TRUE(Until([&] { return jb.Has("list 1234567V 1/2 closed"); }));
  a->SetRoomVisible(false);
  ASSERT_TRUE(Until([&] { return b->roomList().empty(); }));
  // A hidden room reaches the callback as an entry marked removed, while roomList() simply no
  // longer holds it.
  EXPECT_TRUE(jb.lastList[0].removedFromList);
  a->SetRoomVisible(true);
  a->SetRoomOpen(true);
  ASSERT_TRUE(Until([&] { return jb.Has("list 1234567V 1/2"); }));

  Join(*b, "1234567V");
  EXPECT_FALSE(b->lobby());
  EXPECT_TRUE(b->roomList().empty());
  ASSERT_TRUE(Until([&] { return ja.Has("entered 2"); }));
  ASSERT_EQ(a->currentRoom()->playerCount(), 2);
  EXPECT_EQ(b->localActor(), 2);
  EXPECT_TRUE(b->currentRoom()->FindPlayer(1));
  EXPECT_TRUE(b->currentRoom()->FindPlayer(2)->isLocal);

  b->SetRoomOpen(false);
  ASSERT_TRUE(Until([&] { return ja.Has("flags visible"); }));
  EXPECT_FALSE(a->currentRoom()->isOpen) << "any member may close the room";

  // Remembers the journal's length, so that the comparison below sees only the lines added by
  // leaving.
  std::size_t mark = jb.lines.size();
  Leave(*b);
  EXPECT_EQ(jb.Since(mark), (std::vector<std::string>{"left room", "master server"}));
  ASSERT_TRUE(Until([&] { return ja.Has("left 2"); }));

  JoinLobby(*b, "QuickMatches");
  ASSERT_EQ(b->roomList().size(), 1u);
  // The count is back to one, but the room is still closed: B's change outlasts B's stay.
  EXPECT_EQ(b->roomList()[0], (RoomInfo{"1234567V", 1, 2, true, false, false}));
  Leave(*a);
  ASSERT_TRUE(Until([&] { return b->roomList().empty(); })) << "the last one out ends the room";

  // Set before the disconnect so that one comparison covers the whole round, the disconnect and
  // the return to the master server, in order.
  mark = ja.lines.size();
  a->Disconnect();
  ASSERT_TRUE(Until([&] { return a->state() == ClientState::Disconnected; }));
  EXPECT_EQ(ja.disconnects, std::vector<DisconnectCause>{DisconnectCause::ClientRequest});
  Connect(*a);
  EXPECT_EQ(ja.Since(mark), (std::vector<std::string>{"disconnected: disconnected on request", "master server"}));
}

TEST_P(NetRooms, EmptyRoomStaysForItsTimeToLive) {
  ConnectBoth();
  Create(*a, "lingering", {.emptyRoomTtlMs = 400});
  Leave(*a);
  // Has to happen within the 400 milliseconds, since the room is empty from the moment A leaves.
  Join(*b, "lingering");
  EXPECT_TRUE(b->IsMasterClient()) << "the one who finds the room empty takes it";
  EXPECT_EQ(b->localActor(), 2) << "actor numbers are not reused";
  Leave(*b);
  // Half a second is longer than the 400 milliseconds the room may stay empty, so it must be gone
  // now.
  world->Elapse(0.5);
  // True only says that the request went out. The refusal comes later as a failure callback, which
  // is why the next line waits.
  ASSERT_TRUE(b->JoinRoom("lingering"));
  ASSERT_TRUE(Until([&] { return !jb.failures.empty(); }));
  EXPECT_EQ(jb.failures[0].first, NetFailure::RoomNotFound);
}

TEST_P(NetRooms, MasterClientIsTheCreatorThenTheLowestRemainingActor) {
  Pair("handover");
  EXPECT_TRUE(a->IsMasterClient());
  EXPECT_FALSE(b->IsMasterClient());
  EXPECT_EQ(b->currentRoom()->masterActor, 1);

  Leave(*a);
  ASSERT_TRUE(Until([&] { return b->IsMasterClient(); }));
  EXPECT_TRUE(jb.Has("master 2"));

  Join(*a, "handover");
  // A was actor 1 before and comes back as 3, so it no longer has the lowest number and B stays
  // master.
  EXPECT_EQ(a->localActor(), 3);
  EXPECT_EQ(a->currentRoom()->masterActor, 2) << "a newcomer does not take over";

  // Leaving as inactive keeps B in the player list but must still give up the master role: A takes
  // over with number 3 although the inactive 2 is lower.
  Leave(*b, true);
  ASSERT_TRUE(Until([&] { return a->IsMasterClient(); }));
  EXPECT_TRUE(ja.Has("left 2 inactive"));
  const Player* inactive = a->currentRoom()->FindPlayer(2);
  ASSERT_TRUE(inactive) << "an inactive player stays listed";
  EXPECT_TRUE(inactive->isInactive);
}

TEST_P(NetRooms, PlayerPropertiesAreCarriedInAndEveryCopyKeptCurrent) {
  ConnectBoth();
  // There is no room yet, so the tables are kept by the clients and go along when they create or
  // join one.
  a->SetLocalPlayerProperties({{"TeamName", std::string("India")}, {"0", std::string(R"({"playerName":"R. Iyer"})")}});
  b->SetLocalPlayerProperties({{"TeamName", std::string("Ireland")}, {"GameLoaded", false}});
  Create(*a, "props");
  Join(*b, "props");
  EXPECT_EQ(b->currentRoom()->FindPlayer(1)->properties.at("TeamName"), NetValue(std::string("India")));
  // B's table reaches A together with the news of B's arrival, so A has to hear that first.
  ASSERT_TRUE(Until([&] { return ja.Has("entered 2"); }));
  EXPECT_EQ(a->currentRoom()->FindPlayer(2)->properties.at("TeamName"), NetValue(std::string("Ireland")));

  a->SetLocalPlayerProperties({{"GameLoaded", true}});
  EXPECT_EQ(a->currentRoom()->FindPlayer(1)->properties.at("GameLoaded"), NetValue(true)) << "the local copy at once";
  ASSERT_TRUE(Until([&] { return jb.Has("property 1 GameLoaded"); }));
  const PropertyTable& seen = b->currentRoom()->FindPlayer(1)->properties;
  // TeamName and "0" came with the room's creation and GameLoaded later, which makes three.
  EXPECT_EQ(seen.size(), 3u) << "merged, not replaced";
  EXPECT_EQ(seen.at("GameLoaded"), NetValue(true));
  EXPECT_EQ(seen.at("0"), NetValue(std::string(R"({"playerName":"R. Iyer"})")));

  Leave(*b);
  // B missed nothing this time but starts afresh, so what it sees is the table the room holds, not
  // a series of updates.
  Join(*b, "props");
  EXPECT_EQ(b->currentRoom()->FindPlayer(1)->properties, a->localProperties()) << "a new arrival gets the merged table";
}

// A set-up screen may change its properties in the frame it asks for a room.
TEST_P(NetRooms, PropertiesSetWhileTheRoomIsJoinedReachTheRoom) {
  ConnectBoth();
  a->SetLocalPlayerProperties({{"p_totalOvers", 2}});
  ASSERT_TRUE(a->CreateRoom("late", {}));
  // The request has already been made with 2 overs in the table. The change to 5 and the new pitch
  // entry must still reach the room, or B would read the outdated value.
  a->SetLocalPlayerProperties({{"p_totalOvers", 5}, {"p_pitchSelected", 2}});
  ASSERT_TRUE(Until([&] { return a->InRoom(); }));
  EXPECT_EQ(a->currentRoom()->FindPlayer(a->localActor())->properties, a->localProperties());
  Join(*b, "late");
  const PropertyTable& seen = b->currentRoom()->FindPlayer(1)->properties;
  EXPECT_EQ(seen.at("p_totalOvers"), NetValue(5));
  EXPECT_EQ(seen.at("p_pitchSelected"), NetValue(2));
}

TEST_P(NetRooms, BufferedCallsAndCreationsReplayToALateArrivalInOrder) {
  ConnectBoth();
  Create(*a, "replay");
  const std::uint32_t shared = IdOf(a->InstantiateRoomObject("Probe", {0.0f, 0.0f, 10.0f}));
  SceneObject* own = a->Instantiate("Probe");
  const std::uint32_t ownId = IdOf(own);
  NetworkView& sharedView = *a->FindView(shared);
  // Four kinds of call while A is alone: 1 is kept for later arrivals, 2 goes to others who are
  // not there, 3 also reaches the sender, and Sync is kept with arguments of several types.
  sharedView.Rpc("Note", RpcTarget::OthersBuffered, {1});
  sharedView.Rpc("Note", RpcTarget::Others, {2});
  sharedView.Rpc("Note", RpcTarget::All, {3});
  ProbeOf(*a, shared)->CallRpc("Sync", RpcTarget::OthersBuffered, 7, 0.5f, glm::vec3(0.25f, 0.0f, 18.0f), "bsi", true);
  a->FindView(ownId)->Rpc("Note", RpcTarget::OthersBuffered, {10});
  // Ending the object must also drop its kept creation and the kept Note 10, or a late arrival
  // would get a call for an object it never receives.
  ASSERT_TRUE(a->Destroy(*a->FindView(ownId)));
  ASSERT_TRUE(Until([&] { return ProbeOf(*a, shared)->notes == std::vector<int>{3}; })) << "All reaches the sender too";

  Join(*b, "replay");
  Probe* copy = ProbeOf(*b, shared);
  ASSERT_TRUE(copy) << "the room object was created for the late arrival";
  // Owner 0 marks an object of the room, not of a player.
  EXPECT_EQ(copy->networkView()->ownerActor(), 0);
  EXPECT_EQ(copy->object().position(), glm::vec3(0.0f, 0.0f, 10.0f));
  EXPECT_EQ(copy->notes, std::vector<int>{1}) << "only the kept calls";
  EXPECT_EQ(copy->calls, std::vector<std::string>{"sync 7 0.5 0.25,0,18 bsi true"});
  EXPECT_FALSE(b->FindView(ownId)) << "an ended object leaves nothing to replay";
  std::size_t mark = 0;
  const auto heard = jb.Since(mark);
  // The search skips B's earlier lines about connecting and joining. From the creation on the
  // order counts, because a call replayed before its object exists would have no target.
  const auto made = std::find(heard.begin(), heard.end(), fmt::format("made by 0 on {:x}", shared));
  EXPECT_EQ(std::vector<std::string>(made, heard.end()),
            (std::vector<std::string>{fmt::format("made by 0 on {:x}", shared), fmt::format("note 1 on {:x}", shared),
                                      fmt::format("sync 7 0.5 0.25,0,18 bsi true on {:x}", shared)}));

  sharedView.Rpc("Note", RpcTarget::Others, {4});
  // The copy already holds the replayed 1, so the live 4 makes two.
  ASSERT_TRUE(Until([&] { return copy->notes.size() == 2; }));
  EXPECT_EQ(copy->notes.back(), 4);

  // What B leaves behind goes with it: its own object, and the calls it kept on the room's.
  const std::uint32_t bOwn = IdOf(b->Instantiate("Probe"));
  b->FindView(bOwn)->Rpc("Note", RpcTarget::OthersBuffered, {20});
  copy->CallRpc("Note", RpcTarget::OthersBuffered, 21);
  // A's own list already held 3, so B's 21 brings it to two. Waiting for both proves that the
  // calls had arrived before B leaves.
  ASSERT_TRUE(Until([&] { return ProbeOf(*a, bOwn) && ProbeOf(*a, shared)->notes.size() == 2; }));
  Leave(*b);
  ASSERT_TRUE(Until([&] { return !a->FindView(bOwn); }));
  Join(*b, "replay");
  // Of 1, 3, 4 and 21 only the first is left: 3 and 4 were never kept, and 21 went with its
  // sender. The object is looked up again, as copy belongs to B's earlier stay.
  EXPECT_EQ(ProbeOf(*b, shared)->notes, std::vector<int>{1});
  EXPECT_FALSE(b->FindView(bOwn));

  // The room's end clears the rest.
  Leave(*b);
  Leave(*a);
  // The same name now means a new room, because the old one ended when its last player left
  // without a time to live.
  Create(*a, "replay");
  Join(*b, "replay");
  EXPECT_FALSE(b->FindView(shared));
}

TEST_P(NetRooms, APausedQueueHoldsEverythingInOrderUntilResumed) {
  Pair("paused");
  const std::uint32_t shared = IdOf(a->InstantiateRoomObject("Probe"));
  ASSERT_TRUE(Until([&] { return ProbeOf(*b, shared); }));

  // From here on A's actions pile up on B's side in the order they were sent.
  b->SetMessageQueueRunning(false);
  std::size_t mark = jb.lines.size();
  a->FindView(shared)->Rpc("Note", RpcTarget::OthersBuffered, {1});
  a->SetLocalPlayerProperties({{"GameLoaded", true}});
  a->RaiseEvent(4, {std::string("well bowled")});
  const std::uint32_t later = IdOf(a->Instantiate("Probe"));
  a->FindView(later)->Rpc("Note", RpcTarget::OthersBuffered, {2});
  a->SetRoomOpen(false);
  // The six are note 1, the property, the event, the second object's creation, note 2 and the
  // closing of the room.
  ASSERT_TRUE(Until([&] { return b->heldMessageCount() == 6; }));
  // Gives a message that wrongly slipped past the pause time to show up in the journal.
  Settle();
  EXPECT_TRUE(jb.Since(mark).empty()) << "nothing reaches the paused client";
  EXPECT_TRUE(ProbeOf(*b, shared)->notes.empty());
  // B's picture of the room must stay as old as its callbacks, so the property and the open flag
  // may not change ahead of them.
  EXPECT_FALSE(b->currentRoom()->FindPlayer(1)->properties.contains("GameLoaded"));
  EXPECT_TRUE(b->currentRoom()->isOpen);

  b->SetMessageQueueRunning(true);
  // A single frame has to hand over all six, in the order they were sent.
  rt.Step();
  EXPECT_EQ(jb.Since(mark), (std::vector<std::string>{fmt::format("note 1 on {:x}", shared), "property 1 GameLoaded",
                                                      "event 4 from 1", fmt::format("made by 1 on {:x}", later),
                                                      fmt::format("note 2 on {:x}", later), "flags visible"}));
  ASSERT_EQ(jb.events.size(), 1u);
  EXPECT_EQ(jb.events[0].content, std::vector<NetValue>{std::string("well bowled")});
}

TEST_P(NetRooms, ACallAsLargeAsTheRelayTakesArrivesAndALargerOneIsNotSent) {
  Pair("large");
  const std::uint32_t shared = IdOf(a->InstantiateRoomObject("Probe"));
  ASSERT_TRUE(Until([&] { return ProbeOf(*b, shared); }));
  // Header, view, "Bulk", target, count, and eight tagged, length-prefixed texts: 60 bytes around them.
  const int texts = static_cast<int>(wire::kMaxClientPacket) - 60;
  std::vector<NetValue> args(7, std::string(wire::kMaxText, 'x'));
  // Seven texts are as long as one text may be, and the eighth takes what is left, so the packet
  // comes to exactly kMaxClientPacket bytes. The Probe notes the total text length, which must
  // equal texts.
  args.emplace_back(std::in_place_type<std::string>, static_cast<std::size_t>(texts) - 7 * wire::kMaxText, 'y');
  ASSERT_TRUE(a->FindView(shared)->Rpc("Bulk", RpcTarget::OthersBuffered, args));
  ASSERT_TRUE(Until([&] { return !ProbeOf(*b, shared)->notes.empty(); }));
  EXPECT_EQ(ProbeOf(*b, shared)->notes[0], texts);

  LogCapture log;
  // One more character takes the packet a single byte over the limit. Rpc then returns false and
  // logs a warning.
  std::get<std::string>(args.back()) += "y";
  EXPECT_FALSE(a->FindView(shared)->Rpc("Bulk", RpcTarget::OthersBuffered, args));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the relay takes at most"));
}

TEST_P(NetRooms, EveryFailureComesWithItsCodeAndMessage) {
  ConnectBoth();
  Create(*a, "solo", {.maxPlayers = 1});
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<bool()> attempt;
    NetFailure expected;
  };
  const auto nothing = [] {};
  // The rows share one room and run in order. "full" has to come before "closed", because from
  // then on the room is both, and closed is what gets reported. The closed room also leaves
  // nothing for the random join.
  const std::vector<Case> cases{
      {"full", nothing, [&] { return b->JoinRoom("solo"); }, NetFailure::RoomFull},
      {"not found", nothing, [&] { return b->JoinRoom("nowhere"); }, NetFailure::RoomNotFound},
      {"name taken", nothing, [&] { return b->CreateRoom("solo"); }, NetFailure::RoomNameTaken},
      {"closed", [&] { a->SetRoomOpen(false); }, [&] { return b->JoinRoom("solo"); }, NetFailure::RoomClosed},
      {"no random room", nothing, [&] { return b->JoinRandomRoom(); }, NetFailure::NoRandomRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jb.failures.clear();
    c.before();
    // A and B send over separate connections, so A's change needs time to take effect before B
    // asks.
    Settle();
    ASSERT_TRUE(c.attempt());
    ASSERT_TRUE(Until([&] { return !jb.failures.empty(); }));
    EXPECT_EQ(jb.failures[0].first, c.expected);
    EXPECT_EQ(jb.failures[0].second, FailureMessage(c.expected));
    EXPECT_EQ(b->state(), ClientState::OnMaster) << "back where it was";
  }

  // Only equal game versions meet.
  b->Disconnect();
  ASSERT_TRUE(Until([&] { return b->state() == ClientState::Disconnected; }));
  // With the room open again, a client of equal version would be told it is full. "Not found"
  // therefore shows that version 1.2 does not see the room at all.
  a->SetRoomOpen(true);
  Connect(*b, "1.2");
  jb.failures.clear();
  ASSERT_TRUE(b->JoinRoom("solo"));
  ASSERT_TRUE(Until([&] { return !jb.failures.empty(); }));
  EXPECT_EQ(jb.failures[0].first, NetFailure::RoomNotFound);
}

TEST_P(NetRooms, RandomJoinTakesTheOldestOpenRoomOfTheLobby) {
  ConnectBoth();
  JoinLobby(*a, "QuickMatches");
  ASSERT_TRUE(a->CreateRoom(std::nullopt, {.maxPlayers = 2}));
  ASSERT_TRUE(Until([&] { return a->InRoom(); }));
  const std::string named = a->currentRoom()->name;
  EXPECT_FALSE(named.empty()) << "the relay names a room given no name";
  EXPECT_EQ(a->currentRoom()->lobby, "QuickMatches") << "no lobby given: the one the creator was in";

  JoinLobby(*b, "ChallengeFriend");
  ASSERT_TRUE(b->JoinRandomRoom());
  ASSERT_TRUE(Until([&] { return !jb.failures.empty(); })) << "another lobby's rooms are not offered";
  // Only the lobby changes between the two random joins, so the lobby is what made the first one
  // fail.
  JoinLobby(*b, "QuickMatches");
  ASSERT_TRUE(b->JoinRandomRoom());
  ASSERT_TRUE(Until([&] { return b->InRoom(); }));
  EXPECT_EQ(b->currentRoom()->name, named);
}

// ---- The runtime's side, on the hub ----

namespace {

// Writes its line into a client's journal, so that a delayed call and a network message can be
// compared in one list. The journal pointer must be set before Mark runs.
class Marker : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void Mark() { journal->push_back("delayed call"); }

 protected:
  // Invoke finds the method by its name, so it has to be registered here.
  void RegisterMethods(MethodTable& t) const override { t.Add("Mark", &Marker::Mark); }
};

// Two clients on an in-process hub without the carrier parameter: here rt.Step() alone moves the
// messages, so a test can say in which frame something arrives.
struct NetRuntime : testing::Test {
  NetRuntime() {
    Probe::RegisterTemplate(rt);
    a.AddCallbackTarget(ja);
    b.AddCallbackTarget(jb);
    Probe::journals = {{&a, &ja}, {&b, &jb}};
  }
  ~NetRuntime() override { Probe::journals.clear(); }

  void Paired() {
    a.Connect("1.1");
    b.Connect("1.1");
    rt.RunUntil([&] { return a.IsConnected() && b.IsConnected(); }, 1);
    a.CreateRoom("frames");
    rt.RunUntil([&] { return a.InRoom(); }, 1);
    b.JoinRoom("frames");
    rt.RunUntil([&] { return b.InRoom(); }, 1);
    // Stands for all the steps above: if one of them had run out of time, B would not be in the
    // room.
    ASSERT_TRUE(b.InRoom());
  }

  Runtime rt{{.seed = 1}};
  Hub hub;
  // The initializers use rt and hub, so both must stay declared above the clients.
  NetClient a{rt, hub.Connect()};
  NetClient b{rt, hub.Connect()};
  Journal ja, jb;
};

}  // namespace

TEST_F(NetRuntime, MessagesArriveAfterDelayedCallsAndWhateverTheTimeScale) {
  Paired();
  const std::uint32_t shared = IdOf(a.InstantiateRoomObject("Probe"));
  // This frame brings the creation to B, so the marked part below holds only the two lines under
  // test.
  rt.Step();
  Marker& marker = rt.CreateObject("marker").AddComponent<Marker>();
  marker.journal = &jb.lines;

  std::size_t mark = jb.lines.size();
  // A delay of 0 still waits for the next frame, so the call and the note fall into the same Step.
  marker.Invoke("Mark", 0);
  a.FindView(shared)->Rpc("Note", RpcTarget::OthersBuffered, {1});
  rt.Step();
  EXPECT_EQ(jb.Since(mark), (std::vector<std::string>{"delayed call", fmt::format("note 1 on {:x}", shared)}));

  rt.SetTimeScale(0);
  a.FindView(shared)->Rpc("Note", RpcTarget::OthersBuffered, {2});
  rt.Step();
  // Since has moved mark past the lines it returned before, so only the new note is expected. It
  // arrives although game time stands still.
  EXPECT_EQ(jb.Since(mark), std::vector<std::string>{fmt::format("note 2 on {:x}", shared)});
}

TEST_F(NetRuntime, ALostConnectionEndsTheRoomHere) {
  Paired();
  a.InstantiateRoomObject("Probe");
  rt.Step();
  ASSERT_TRUE(rt.FindObjectOfType<Probe>());
  // Cuts both clients off at once, and a single frame must tell both of them.
  hub.DropConnections();
  rt.Step();
  EXPECT_EQ(ja.disconnects, std::vector<DisconnectCause>{DisconnectCause::ConnectionLost});
  EXPECT_EQ(jb.disconnects, std::vector<DisconnectCause>{DisconnectCause::ConnectionLost});
  EXPECT_FALSE(rt.FindObjectOfType<Probe>(true)) << "the room's objects end with it, on both";
  EXPECT_FALSE(a.currentRoom());
  EXPECT_EQ(hub.core().roomCount(), 0u);
}

TEST_F(NetRuntime, AnObjectGoneByASceneLoadOnlyLeavesThisClient) {
  Paired();
  rt.registry().AddScene("Next", [](Runtime&) {});
  const std::uint32_t shared = IdOf(a.InstantiateRoomObject("Probe"));
  rt.Step();
  ASSERT_TRUE(b.FindView(shared));
  // Both clients live in the same runtime, so one scene load removes A's object and B's copy
  // together.
  rt.LoadScene("Next");
  rt.Step();
  EXPECT_FALSE(a.FindView(shared));
  EXPECT_FALSE(b.FindView(shared));
  // The one kept entry is the object's creation. Losing an object to a scene load is not the same
  // as calling Destroy, which would end it for the room.
  EXPECT_EQ(hub.core().BufferedCount("1.1", "frames"), 1u) << "the room keeps it for whoever comes";
}

TEST_F(NetRuntime, SendingNeedsARoomAndAnObjectOfThisClient) {
  LogCapture log;
  // A is not in a room yet, so there is nobody to create the object for.
  EXPECT_FALSE(a.Instantiate("Probe"));
  Paired();
  EXPECT_FALSE(b.InstantiateRoomObject("Probe")) << "only the master client makes room objects";
  EXPECT_FALSE(a.Instantiate("NoSuchTemplate"));
  SceneObject* made = a.Instantiate("Probe");
  // B's copy exists only after this frame, and the next line uses it unchecked.
  rt.Step();
  NetworkView& copy = *b.FindView(IdOf(made));
  EXPECT_FALSE(b.Destroy(copy)) << "only the owner ends a player's object";
  EXPECT_FALSE(a.SendRpc(copy, "Note", RpcTarget::All, {1})) << "another client's copy";
  // One character over the longest text allowed, which is refused even though only one argument is
  // sent.
  EXPECT_FALSE(made->GetComponent<NetworkView>()->Rpc("Note", RpcTarget::All, {std::string(wire::kMaxText + 1, 'x')}));
  EXPECT_FALSE(a.SetLocalPlayerProperties({{"bad\nkey", true}}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "only the master client"));
}

// ---- The game's own client ----

TEST(NetGameClient, ReachesTheRelayTheSettingNames) {
  {
    // Takes the variable away for this block only, so that a setting on the developer's machine
    // cannot change the default address being checked.
    testing_support::ScopedEnv unset("CRICKET_RELAY", std::nullopt);
    EXPECT_EQ(NetService::RelayAddress(), "127.0.0.1:" + std::to_string(kDefaultRelayPort));
  }
  EnetRelay relay({.host = "127.0.0.1", .port = 0, .maxPeers = 4});
  // The relay took a free port, so the setting is written from the port it really has, and before
  // the client is first asked for.
  testing_support::ScopedEnv setting("CRICKET_RELAY", "127.0.0.1:" + std::to_string(relay.port()));
  Runtime rt{{.seed = 1}};
  NetClient& client = rt.GetSystem<NetService>().Client();
  EXPECT_EQ(&client, &rt.GetSystem<NetService>().Client()) << "one for the game";
  ASSERT_TRUE(client.Connect("1.1"));
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Relay and client run on this one thread, so the loop has to serve them in turn, or neither
  // would get an answer.
  while (!client.IsConnectedAndReady() && std::chrono::steady_clock::now() < limit) {
    relay.Service(1);
    rt.Step();
  }
  EXPECT_EQ(client.state(), ClientState::OnMaster);
}

// A relay named by the game (a script's) is reached instead of the setting's, until the client is made.
TEST(NetGameClient, ReachesARelayNamedBeforeItIsMadeInsteadOfTheSettings) {
  EnetRelay relay({.host = "127.0.0.1", .port = 0, .maxPeers = 4});
  // Names a port on which this relay is not listening, so reaching the master server proves that
  // the address given to UseRelay was used.
  testing_support::ScopedEnv setting("CRICKET_RELAY", "127.0.0.1:9");
  Runtime rt{{.seed = 1}};
  NetService& service = rt.GetSystem<NetService>();
  ASSERT_TRUE(service.UseRelay("127.0.0.1:" + std::to_string(relay.port())));
  NetClient& client = service.Client();
  // A late call is refused with false and must leave the client's address alone: the connection
  // below still succeeds.
  EXPECT_FALSE(service.UseRelay("127.0.0.1:1")) << "the client is made";
  ASSERT_TRUE(client.Connect("1.1"));
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!client.IsConnectedAndReady() && std::chrono::steady_clock::now() < limit) {
    relay.Service(1);
    rt.Step();
  }
  EXPECT_EQ(client.state(), ClientState::OnMaster);
}

TEST(NetGameClient, AnAddressThatIsNotHostAndPortCannotBeReached) {
  Runtime rt{{.seed = 1}};
  Journal journal;
  NetClient client(rt, std::make_unique<EnetTransport>("no port here"));
  client.AddCallbackTarget(journal);
  LogCapture log;
  // Connect accepts the attempt even with an unusable address. The failure arrives in the next
  // frame as a disconnect with its cause, the same way other connection failures are reported.
  ASSERT_TRUE(client.Connect("1.1"));
  rt.Step();
  EXPECT_EQ(journal.disconnects, std::vector<DisconnectCause>{DisconnectCause::ServerUnreachable});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not host:port"));
  EXPECT_TRUE(client.Connect("1.1")) << "it may try again";
}
