// The relay under hostile peers: connections that never say hello or fall silent are dropped,
// messages and rooms' buffers have byte limits, names cannot be guessed at quickly and a flood of
// bad packets writes a few warning lines, not one a packet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/net/RelayCore.h"
#include "platform/net/WireCodec.h"

using namespace platform;
using namespace platform::net;

namespace {

// Takes the place of the network: outgoing packets are decoded and kept for each peer in the order
// sent, so a test can ask afterwards what a peer was told and who was closed.
struct Recorded : RelayCore::Outbox {
  void Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) override {
    received[peer].push_back(*WireCodec::DecodeServer(packet).message);
  }
  void Close(RelayCore::PeerId peer) override { closed.push_back(peer); }

  bool Refused(RelayCore::PeerId peer) const {
    const auto it = received.find(peer);
    // Looks at the last message alone, so a refusal that is followed by another message does not
    // count.
    return it != received.end() && !it->second.empty() && std::holds_alternative<wire::Refused>(it->second.back());
  }
  template <class Message>
  bool Heard(RelayCore::PeerId peer) const {
    // Unlike Refused, this accepts the message at any position. A peer that was sent nothing has
    // no entry, and find copes with that without adding one.
    const auto it = received.find(peer);
    return it != received.end() && std::any_of(it->second.begin(), it->second.end(), [](const auto& m) {
             return std::holds_alternative<Message>(m);
           });
  }
  bool WasClosed(RelayCore::PeerId peer) const { return std::count(closed.begin(), closed.end(), peer) > 0; }
  // Failures keep their order of arrival, so tests can count them and also ask for the latest.
  std::vector<NetFailure> Failures(RelayCore::PeerId peer) const {
    std::vector<NetFailure> failures;
    if (const auto it = received.find(peer); it != received.end())
      for (const auto& m : it->second)
        if (const auto* f = std::get_if<wire::OperationFailed>(&m)) failures.push_back(f->failure);
    return failures;
  }

  std::map<RelayCore::PeerId, std::vector<wire::ServerMessage>> received;
  std::vector<RelayCore::PeerId> closed;
};

// Host creates its object under this id and LargeCall addresses it, so the two must agree for a
// call to have its target.
constexpr std::uint32_t kObject = 0x00010001;

struct HostileRelay : testing::Test {
  // The limits are low enough to reach with few messages: a room has space for about four calls of
  // LargeCall's size, the whole relay for about eight. A peer in a room may be silent ten times as
  // long as one outside.
  static RelayCore::Limits Small() {
    RelayCore::Limits limits;
    limits.helloSeconds = 5;
    limits.idleSeconds = 60;
    limits.roomIdleSeconds = 600;
    limits.roomBufferBytes = 256 * 1024;
    limits.totalBufferBytes = 512 * 1024;
    return limits;
  }

  // With hello false the peer stays at the stage where helloSeconds applies.
  void Connect(RelayCore::PeerId peer, bool hello = true) {
    relay.Connected(peer);
    if (hello) From(peer, wire::Hello{"1.1"});
  }
  // Messages go in encoded, so the relay's own decoding takes part in the tests.
  void From(RelayCore::PeerId peer, const wire::ClientMessage& m) { relay.Receive(peer, WireCodec::Encode(m)); }
  // The peer creates the room and an object in it that calls can go to.
  void Host(RelayCore::PeerId peer, const std::string& room) {
    Connect(peer);
    From(peer, wire::CreateRoom{room, {}, std::nullopt, {}});
    From(peer, wire::CreateObject{{kObject, "Probe", {}, {1, 0, 0, 0}}, false});
  }
  // A kept call of about 64 KiB, the largest a client may send.
  static wire::SendRpc LargeCall() {
    return {kObject, "Fill", RpcTarget::OthersBuffered, std::vector<NetValue>(7, std::string(wire::kMaxText, 'x'))};
  }

  Recorded out;
  // Members are built in declaration order, and relay is handed out when it is built, so out must
  // stay declared before it.
  RelayCore relay{out, Small()};
};

}  // namespace

TEST_F(HostileRelay, AConnectionWithoutAHelloIsDroppedOnceItsTimeIsUp) {
  Connect(1, false);
  Connect(2);
  // Advance takes the current time in seconds, not a step. The limit is inclusive: at 4.9 the peer
  // stays, at 5.0 it goes. Peer 2 has said hello and is left alone.
  relay.Advance(4.9);
  EXPECT_TRUE(out.closed.empty());
  relay.Advance(5.0);
  EXPECT_EQ(out.closed, std::vector<RelayCore::PeerId>{1});
  EXPECT_TRUE(out.Refused(1)) << "it is told why";
  EXPECT_EQ(relay.peerCount(), 1u) << "the seat is free at once";
}

TEST_F(HostileRelay, ASilentConnectionIsDroppedAndARoomGivesLongerGrace) {
  Connect(1);
  Host(2, "waiting");
  relay.Advance(59);
  // Peer 1 speaks at 59, so its 60 seconds run to 119: it is still there at 118 and dropped at
  // 119. Peer 2 last spoke at 0 but is in a room, where 600 seconds apply.
  From(1, wire::JoinLobby{""});
  relay.Advance(118);
  EXPECT_TRUE(out.closed.empty()) << "a message restarts the time";
  relay.Advance(119);
  EXPECT_EQ(out.closed, std::vector<RelayCore::PeerId>{1});
  relay.Advance(599);
  EXPECT_FALSE(out.WasClosed(2)) << "a player waits in its room for a friend";
  relay.Advance(600);
  EXPECT_TRUE(out.WasClosed(2));
  EXPECT_EQ(relay.roomCount(), 0u) << "the dropped player left its room";
}

TEST_F(HostileRelay, AMessageOverTheSizeLimitGetsItsSenderToldAndDropped) {
  Host(1, "big");
  std::vector<std::uint8_t> huge = WireCodec::Encode(wire::ClientMessage{wire::LeaveRoom{}});
  // A valid message is padded to one byte over the limit. It goes straight to Receive, since From
  // would send just the encoded size.
  huge.resize(wire::kMaxClientPacket + 1);
  relay.Receive(1, huge);
  EXPECT_TRUE(out.Refused(1));
  EXPECT_EQ(out.closed, std::vector<RelayCore::PeerId>{1});
  EXPECT_EQ(relay.roomCount(), 0u);
}

TEST_F(HostileRelay, ARoomKeepsABoundedNumberOfBytesAndTheSenderOverItIsDropped) {
  Host(1, "filled");
  Connect(2);
  // The second member keeps the room alive after the first is dropped, so the kept bytes can be
  // measured before the room ends.
  From(2, wire::JoinRoom{"filled", {}});
  // The loop stops once the sender is closed, and the bound of 100 ends it even if that does not
  // happen. The room's limit is 256 KiB, against about 6400 KiB for all the calls.
  for (int i = 0; i < 100 && !out.WasClosed(1); ++i) From(1, LargeCall());
  ASSERT_TRUE(out.WasClosed(1)) << "a hundred calls of 64 KiB are past the room's limit";
  EXPECT_TRUE(out.Refused(1));
  EXPECT_LE(relay.bufferedBytes(), Small().roomBufferBytes);
  EXPECT_TRUE(out.Heard<wire::PlayerLeft>(2)) << "the other member sees it go";
  From(2, wire::LeaveRoom{});
  EXPECT_EQ(relay.bufferedBytes(), 0u) << "an ended room's bytes are given back";
}

TEST_F(HostileRelay, AllRoomsTogetherKeepABoundedNumberOfBytes) {
  for (RelayCore::PeerId peer = 1; peer <= 8; ++peer) {
    Host(peer, "room-" + std::to_string(peer));
    // Three calls are about 192 KiB, under the 256 KiB of one room, so the room limit does not
    // come into play. Eight such rooms would need about 1536 KiB, three times the relay's total.
    for (int i = 0; i < 3; ++i) From(peer, LargeCall());
  }
  EXPECT_LE(relay.bufferedBytes(), Small().totalBufferBytes);
  EXPECT_FALSE(out.closed.empty()) << "the peers past the relay's limit were dropped";
}

TEST_F(HostileRelay, RoomNamesCannotBeGuessedQuickly) {
  Host(1, "1234567");
  Connect(2);
  // No time passes in this loop, so no attempts are regained. Each guess gets a failure back, but
  // beyond five of them it no longer says whether the room exists.
  for (int guess = 0; guess < 1000; ++guess) From(2, wire::JoinRoom{std::to_string(guess), {}});
  const auto failures = out.Failures(2);
  ASSERT_EQ(failures.size(), 1000u);
  const auto answered = std::count(failures.begin(), failures.end(), NetFailure::RoomNotFound);
  EXPECT_EQ(answered, 5) << "only a short burst is looked up";
  // This name is in use, but with the attempts spent the answer does not disclose that.
  From(2, wire::CreateRoom{"1234567", {}, std::nullopt, {}});
  EXPECT_EQ(out.Failures(2).back(), NetFailure::TooManyAttempts) << "naming a room is a guess too";

  relay.Advance(2.0);
  From(2, wire::JoinRoom{"1234567", {}});
  EXPECT_TRUE(out.Heard<wire::RoomJoined>(2)) << "a little later it may try again";
  Connect(3);
  From(3, wire::JoinRoom{"1234567", {}});
  EXPECT_TRUE(out.Heard<wire::RoomJoined>(3)) << "another client has its own limit";
}

TEST_F(HostileRelay, AFloodOfBadPacketsWritesAFewWarningLines) {
  Connect(1);
  LogCapture log;
  for (int i = 0; i < 10'000; ++i) relay.Receive(1, std::vector<std::uint8_t>{0xFF});
  EXPECT_LE(log.Lines().size(), 20u);
  // Ten seconds of silence is well within the 60 allowed, so the peer is still connected and its
  // next bad packet can be logged.
  relay.Advance(10);
  relay.Receive(1, std::vector<std::uint8_t>{0xFF});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "warnings left out before it")) << "the gap is said";
}
