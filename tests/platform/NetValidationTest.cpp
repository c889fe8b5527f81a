// Hostile or broken messages, on either side of the wire, are dropped with a warning before they
// change anything or reach a component.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/NetWorld.h"
#include "platform/net/NetworkView.h"
#include "platform/net/RelayCore.h"
#include "platform/net/WireCodec.h"

using namespace platform;
using namespace platform::net;
using testing_support::Journal;
using testing_support::Probe;

namespace {

// Plays the relay's part by hand: what the test feeds arrives at the next poll.
class ScriptedRelay : public Transport {
 public:
  // The client takes the transport by unique_ptr, so the test reaches its queues through this
  // second handle. `inbox` holds events not yet polled, `sent` the client's messages, already
  // decoded.
  struct Shared {
    std::vector<TransportEvent> inbox;
    std::vector<wire::ClientMessage> sent;
  };
  explicit ScriptedRelay(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void Open() override { shared_->inbox.push_back(TransportEvent::Connected()); }
  void Send(std::vector<std::uint8_t> packet) override {
    shared_->sent.push_back(*WireCodec::DecodeClient(packet).message);
  }
  void Close() override { shared_->inbox.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Requested)); }
  // The exchange hands over the queue and leaves it empty, so an event is delivered once and in
  // order.
  std::vector<TransportEvent> Poll() override { return std::exchange(shared_->inbox, {}); }

 private:
  std::shared_ptr<Shared> shared_;
};

// The high 16 bits of a view id name the actor whose range it is from, the low 16 bits count
// within it: 0x00020001 is number 1 of actor 2.
constexpr std::uint32_t kTheirProbe = 0x00020001;

// Each test starts in room "checked" with actor 1 as its master, actor 2 beside it and one Probe
// owned by actor 2. The steps depend on each other: the template must exist before ObjectCreated,
// and actor 2 must have entered before it can own anything, since messages about absent actors are
// dropped.
struct ClientChecks : testing::Test {
  ClientChecks() {
    Probe::RegisterTemplate(rt);
    client.AddCallbackTarget(journal);
    client.Connect("1.1");
    Feed(wire::Welcome{});
    client.CreateRoom("checked");
    Feed(wire::RoomJoined{true, "checked", "", true, true, 2, 1, 1, {{1, false, {}}}});
    Feed(wire::PlayerEntered{{2, false, {{"TeamName", std::string("India")}}}});
    Feed(wire::ObjectCreated{2, {kTheirProbe, "Probe", {}, {1, 0, 0, 0}}});
    probe = client.FindView(kTheirProbe)->object().GetComponent<Probe>();
  }

  void Feed(const wire::ServerMessage& message) { FeedBytes(WireCodec::Encode(message)); }
  // Queues the packet and runs one frame, in which the client polls and handles it, so a test can
  // check the outcome right after the call.
  void FeedBytes(std::vector<std::uint8_t> bytes) {
    relay->inbox.push_back(TransportEvent::Received(std::move(bytes)));
    rt.Step();
  }

  // Members are built in the order declared: `client` is given `rt` and `relay`, so both must stay
  // above it.
  Runtime rt{{.seed = 1}};
  std::shared_ptr<ScriptedRelay::Shared> relay = std::make_shared<ScriptedRelay::Shared>();
  NetClient client{rt, std::make_unique<ScriptedRelay>(relay)};
  Journal journal;
  Probe* probe = nullptr;
};

}  // namespace

TEST_F(ClientChecks, ABadMessageIsDroppedWithAWarningAndChangesNothing) {
  ASSERT_TRUE(probe);
  ASSERT_EQ(client.currentRoom()->playerCount(), 2);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* warning;
  };
  const auto rpc = [](int sender, std::uint32_t view, const char* method, std::vector<NetValue> args) {
    return WireCodec::Encode(wire::ServerMessage{wire::RpcCall{sender, view, method, std::move(args)}});
  };
  const auto encoded = [](wire::ServerMessage m) { return WireCodec::Encode(m); };
  // The cases share one fixture, which works because a dropped message leaves the state as it was
  // for the next. {1, 2, 3} is shorter than the packet header; a bare 1 is an int32 and 1.5f a
  // float32, which is why Note refuses the second.
  const std::vector<Case> cases{
      {"garbage", {1, 2, 3}, "dropped a message from the relay"},
      {"unknown method", rpc(2, kTheirProbe, "Nope", {1}), "nothing there receives it"},
      {"wrong argument type", rpc(2, kTheirProbe, "Note", {1.5f}), "it takes (int32), it came with (float32)"},
      {"wrong argument count", rpc(2, kTheirProbe, "Note", {1, 2}), "it takes (int32), it came with (int32, int32)"},
      {"no arguments", rpc(2, kTheirProbe, "Sync", {}), "it takes (int32, float32, vector3, string, bool)"},
      {"sender not in the room", rpc(9, kTheirProbe, "Note", {1}), "actor 9, who is not in the room"},
      {"unknown object", rpc(2, 0x00020099, "Note", {1}), "which is not here"},
      {"unknown template", encoded(wire::ObjectCreated{2, {0x00020002, "Missing", {}, {1, 0, 0, 0}}}), "no template has that name"},
      {"object id taken", encoded(wire::ObjectCreated{2, {kTheirProbe, "Probe", {}, {1, 0, 0, 0}}}), "its id is taken"},
      {"object of a stranger", encoded(wire::ObjectCreated{7, {0x00070001, "Probe", {}, {1, 0, 0, 0}}}), "not in the room"},
      {"event of a stranger", encoded(wire::EventRaised{9, 4, {}}), "not in the room"},
      {"properties of a stranger", encoded(wire::PlayerProperties{9, {{"GameLoaded", true}}}), "not in the room"},
      {"master that is a stranger", encoded(wire::MasterChanged{9}), "not in the room"},
      {"an entry not asked for", encoded(wire::RoomJoined{false, "other", "", true, true, 2, 1, 1, {{1, false, {}}}}), "not asked for"},
      {"a second arrival", encoded(wire::PlayerEntered{{2, false, {}}}), "already in the room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const std::size_t before = journal.lines.size();
    FeedBytes(c.bytes);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(journal.lines.size(), before) << journal.lines.back();
  }
  // The probe keeps its own record of calls, which is checked here because the journal count alone
  // need not show a call that reached the component.
  EXPECT_TRUE(probe->notes.empty());
  EXPECT_TRUE(probe->calls.empty());
  EXPECT_EQ(client.currentRoom()->name, "checked");
  EXPECT_EQ(client.currentRoom()->masterActor, 1);
  EXPECT_FALSE(client.currentRoom()->FindPlayer(2)->properties.contains("GameLoaded"));

  // The same view and method that cases above used must still work, so their silence came from the
  // checks and not from a dead connection or a lost view.
  FeedBytes(rpc(2, kTheirProbe, "Note", {5}));
  EXPECT_EQ(probe->notes, std::vector<int>{5}) << "a sound call still goes through";
}

TEST_F(ClientChecks, ARelayOfAnotherProtocolVersionEndsTheConnection) {
  auto packet = WireCodec::Encode(wire::ServerMessage{wire::Welcome{}});
  packet[0] = wire::kProtocolVersion + 1;
  FeedBytes(packet);
  // FeedBytes ran one frame already. Closing the transport just queues a Closed event, which needs
  // another poll; its reason, Requested, must not replace or add to the Refused cause.
  rt.Step();
  EXPECT_EQ(client.state(), ClientState::Disconnected);
  EXPECT_EQ(journal.disconnects, std::vector<DisconnectCause>{DisconnectCause::Refused});
  EXPECT_FALSE(client.FindView(kTheirProbe));
}

// Kept between frames, what the relay sends is taken from the transport (so it is acknowledged)
// but reaches the game only with the next frame, in order with what that frame polls.
TEST_F(ClientChecks, AConnectionKeptBetweenFramesHoldsWhatArrivesForTheNextFrame) {
  const std::size_t before = journal.lines.size();
  relay->inbox.push_back(TransportEvent::Received(WireCodec::Encode(wire::ServerMessage{wire::PlayerLeft{2}})));
  // Polls the transport without running a frame. The message has to be held in the client, since
  // the transport's queue is emptied by the poll.
  client.KeepConnection();
  EXPECT_TRUE(relay->inbox.empty()) << "taken from the transport";
  EXPECT_EQ(journal.lines.size(), before) << "nothing reaches the game between frames";
  EXPECT_EQ(client.currentRoom()->playerCount(), 2);
  // This one is still in the transport when the frame starts, so the frame has both a kept and a
  // polled message to put in order.
  relay->inbox.push_back(TransportEvent::Received(WireCodec::Encode(wire::ServerMessage{wire::MasterChanged{1}})));
  rt.Step();
  EXPECT_EQ(client.currentRoom()->playerCount(), 1);
  ASSERT_GE(journal.lines.size(), before + 1);
  EXPECT_EQ(journal.lines[before], "left 2") << "the kept message first";
}

// The player's log says why the relay ended the connection, not a guess.
TEST_F(ClientChecks, TheRelaysReasonForEndingTheConnectionIsLogged) {
  LogCapture log;
  Feed(wire::Refused{"it sent no hello within 20 seconds"});
  rt.Step();
  EXPECT_EQ(client.state(), ClientState::Disconnected);
  EXPECT_EQ(journal.disconnects, std::vector<DisconnectCause>{DisconnectCause::Refused});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the relay ended this connection: it sent no hello within 20 seconds"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "protocol version"));
}

// ---- The relay's side ----

namespace {

// Stands in for the network behind the relay: it decodes each packet at once and files it by peer
// in the order sent. Indexing `received` adds an empty entry for an unknown peer, so tests that
// expect nothing sent call empty() on the map instead.
struct Recorded : RelayCore::Outbox {
  void Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) override {
    received[peer].push_back(*WireCodec::DecodeServer(packet).message);
  }
  void Close(RelayCore::PeerId peer) override { closed.push_back(peer); }
  std::map<RelayCore::PeerId, std::vector<wire::ServerMessage>> received;
  std::vector<RelayCore::PeerId> closed;
};

// Peers 1 and 2 become actors 1 and 2 of one room, with peer 1 as master because it created the
// room. Peer 1's object is made before peer 2 joins, and its creation is the one entry in the
// buffer. The traffic of this setup is cleared, so counts in the tests start from zero.
struct RelayChecks : testing::Test {
  RelayChecks() {
    for (RelayCore::PeerId p : {1u, 2u}) {
      relay.Connected(p);
      From(p, wire::Hello{"1.1"});
    }
    From(1, wire::CreateRoom{"checked", {}, std::nullopt, {}});
    From(1, wire::CreateObject{{kMine, "Probe", {}, {1, 0, 0, 0}}, true});
    From(2, wire::JoinRoom{"checked", {}});
    out.received.clear();
  }
  void From(RelayCore::PeerId peer, const wire::ClientMessage& m) { relay.Receive(peer, WireCodec::Encode(m)); }
  std::size_t Buffered() { return relay.BufferedCount("1.1", "checked").value_or(0); }

  static constexpr std::uint32_t kMine = 0x00010001;
  Recorded out;
  RelayCore relay{out};
};

}  // namespace

TEST_F(RelayChecks, ABadMessageIsDroppedWithAWarningAndForwardsNothing) {
  relay.Connected(3);
  struct Case {
    const char* name;
    RelayCore::PeerId peer;
    std::vector<std::uint8_t> bytes;
    const char* warning;
  };
  const auto encoded = [](wire::ClientMessage m) { return WireCodec::Encode(m); };
  const std::vector<Case> cases{
      {"garbage", 2, {0xFF}, "dropped a message from peer 2"},
      {"before its hello", 3, encoded(wire::JoinRoom{"checked", {}}), "before its hello"},
      {"a second hello", 2, encoded(wire::Hello{"1.2"}), "second hello"},
      {"an id of another's range", 2, encoded(wire::CreateObject{{0x00010002, "Probe", {}, {1, 0, 0, 0}}, false}), "not in the sender's range"},
      {"a room object not from the master", 2, encoded(wire::CreateObject{{0x00020001, "Probe", {}, {1, 0, 0, 0}}, true}), "only the master client"},
      {"an id taken", 1, encoded(wire::CreateObject{{kMine, "Probe", {}, {1, 0, 0, 0}}, false}), "its id is taken"},
      {"a call to no object", 2, encoded(wire::SendRpc{0x00010077, "Note", RpcTarget::All, {1}}), "unknown object"},
      {"ending another's object", 2, encoded(wire::DestroyObject{kMine}), "may not end it"},
      {"ending no object", 1, encoded(wire::DestroyObject{0x00010077}), "unknown object"},
      {"joining from inside a room", 2, encoded(wire::JoinRoom{"checked", {}}), "which is in a room"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    out.received.clear();
    relay.Receive(c.peer, c.bytes);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_TRUE(out.received.empty());
  }
  // Still just the creation from the setup: no refused create or call was added, and neither
  // DestroyObject took it out.
  EXPECT_EQ(Buffered(), 1u);

  From(3, wire::Hello{"1.1"});
  LogCapture log;
  From(3, wire::SendRpc{kMine, "Note", RpcTarget::All, {1}});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "which is in no room"));
}

TEST_F(RelayChecks, AClientOfAnotherProtocolVersionIsToldAndClosed) {
  auto packet = WireCodec::Encode(wire::ClientMessage{wire::LeaveRoom{}});
  packet[0] = wire::kProtocolVersion + 1;
  relay.Receive(2, packet);
  ASSERT_EQ(out.received[2].size(), 1u);
  EXPECT_TRUE(std::holds_alternative<wire::Refused>(out.received[2][0]));
  EXPECT_EQ(out.closed, std::vector<RelayCore::PeerId>{2});
}

TEST_F(RelayChecks, TheBufferKeepsCreationsAndKeptCallsUntilTheirObjectOrRoomEnds) {
  ASSERT_EQ(Buffered(), 1u) << "the room object's creation";
  // The setup's creation plus the first call makes 2. Peer 2 gets all three calls, peer 1 just the
  // one sent to All.
  From(1, wire::SendRpc{kMine, "Note", RpcTarget::OthersBuffered, {1}});
  From(1, wire::SendRpc{kMine, "Note", RpcTarget::Others, {2}});
  From(1, wire::SendRpc{kMine, "Note", RpcTarget::All, {3}});
  EXPECT_EQ(Buffered(), 2u) << "only the kept call";
  EXPECT_EQ(out.received[2].size(), 3u);
  EXPECT_EQ(out.received[1].size(), 1u) << "All reaches the sender";

  // Three more entries make 5. When peer 2 leaves, its object's creation, the call on that object
  // and its own call on kMine go, which leaves the 2 from before.
  From(2, wire::CreateObject{{0x00020001, "Probe", {}, {1, 0, 0, 0}}, false});
  From(2, wire::SendRpc{0x00020001, "Note", RpcTarget::OthersBuffered, {4}});
  From(2, wire::SendRpc{kMine, "Note", RpcTarget::OthersBuffered, {5}});
  EXPECT_EQ(Buffered(), 5u);
  From(2, wire::LeaveRoom{});
  EXPECT_EQ(Buffered(), 2u) << "the leaver's object, its calls and the leaver's own calls go";

  From(1, wire::DestroyObject{kMine});
  EXPECT_EQ(Buffered(), 0u) << "an object's end clears its entries";
  From(1, wire::LeaveRoom{});
  // No value, unlike the 0 above: the room itself is gone, not just its entries.
  EXPECT_FALSE(relay.BufferedCount("1.1", "checked")) << "the room ended with its last member";
}

TEST_F(RelayChecks, MergedPropertiesMayNotOutgrowTheLimit) {
  const std::vector<std::string> keys{"a", "b", "c"};
  // Each update is small enough alone, so the relay has to measure the merged table: 7000, then
  // 14000 characters pass, and 21000 is too much.
  for (const std::string& key : keys) {
    LogCapture log;
    From(2, wire::SetPlayerProperties{{{key, std::string(7000, 'x')}}});
    EXPECT_EQ(log.Contains(LogLevel::Warning, "too large"), key == "c") << key;
  }
  EXPECT_EQ(out.received[1].size(), 2u) << "the update that would overflow is not passed on";
}
