/*
 * Checks that the binary wire format is exact in both directions: a message survives encoding and
 * decoding unchanged, and a packet that breaks a rule is refused with a reason. Several tests
 * alter single bytes of a valid packet, which ties them to the layout: version in byte 0, kind in
 * byte 1, body length in the next four, then the body. Where a change alters the size, FixLength
 * must run last, or the packet is refused for its length before the rule under test is reached.
 * The last test holds the checks a sender can run beforehand to the decoder's rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/net/WireCodec.h"

using namespace platform::net;

namespace {

const PropertyTable kProperties{{"0", std::string(R"({"playerName":"A. Khan","playerLevel":3})")},
                                {"GameLoaded", false},
                                {"TeamName", std::string("India")}};

// One sample of each client message kind, plus a second JoinLobby with an empty name and a second
// CreateRoom with its optional parts left out. A new kind needs a sample here, or the count in the
// round-trip test fails.
std::vector<wire::ClientMessage> EveryClientMessage() {
  return {wire::Hello{"1.1"},
          wire::JoinLobby{"Mob X VR"},
          wire::JoinLobby{""},
          wire::LeaveLobby{},
          wire::CreateRoom{"1234567V", {true, false, 2, 1500}, "ChallengeFriend", kProperties},
          wire::CreateRoom{std::nullopt, {}, std::nullopt, {}},
          wire::JoinRoom{"1234567", kProperties},
          wire::JoinRandomRoom{{{"TeamName", std::string("Ireland")}}},
          wire::LeaveRoom{true},
          wire::SetRoomFlags{false, std::nullopt},
          wire::SetPlayerProperties{{{"GameLoaded", true}}},
          wire::CreateObject{{0x00010002, "RTM_MatchSynchronizer", {1.0f, -2.5f, 3.0f}, {0.5f, 0.5f, 0.5f, 0.5f}}, true},
          wire::DestroyObject{0x00020001},
          wire::SendRpc{0x00010001, "RPC_BallParametersSync", RpcTarget::OthersBuffered,
                        {std::int32_t{4}, 0.75f, glm::vec3(0.1f, 0.0f, 17.5f), std::int32_t{-3}}},
          wire::SendEvent{4, EventReceivers::All, {std::int64_t{638000000000000000}, std::int32_t{2}, std::string("hello")}}};
}

std::vector<wire::ServerMessage> EveryServerMessage() {
  return {wire::Welcome{},
          wire::Refused{"another protocol version"},
          wire::LobbyJoined{"QuickMatches"},
          wire::LobbyLeft{},
          wire::RoomList{true, {{"1234567V", 1, 2, true, true, false}, {"7654321V", 2, 2, true, false, true}}},
          wire::RoomJoined{true, "Room-3", "QuickMatches", true, true, 0, 1, 2, {{1, false, kProperties}, {2, true, {}}}},
          wire::OperationFailed{wire::Operation::JoinRandomRoom, NetFailure::NoRandomRoom},
          wire::PlayerEntered{{3, false, kProperties}},
          wire::PlayerLeft{2, true},
          wire::MasterChanged{3},
          wire::RoomFlags{false, false},
          wire::PlayerProperties{1, {{"GameLoaded", true}}},
          wire::ObjectCreated{0, {0x00010001, "RTM_MatchSynchronizer", {}, {1, 0, 0, 0}}},
          wire::ObjectDestroyed{0x00010001},
          wire::RpcCall{2, 0x00010001, "RPC_TakeRun", {1.25f}},
          wire::EventRaised{1, 4, {std::int64_t{-1}, std::int32_t{1}, std::string("statement")}},
          wire::RoomLeft{}};
}

std::vector<std::uint8_t> Encoded(const wire::ClientMessage& m) { return WireCodec::Encode(m); }
std::vector<std::uint8_t> Encoded(const wire::ServerMessage& m) { return WireCodec::Encode(m); }

// Rewrites the header's body length after the body was changed by hand.
void FixLength(std::vector<std::uint8_t>& packet) {
  // The length covers the body without the header and is stored low byte first: a body of 300
  // bytes (0x012C) is written as 2C 01 00 00.
  const auto length = static_cast<std::uint32_t>(packet.size() - wire::kHeaderBytes);
  for (int i = 0; i < 4; ++i) packet[2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

}  // namespace

TEST(NetWire, EveryMessageComesBackAsItWent) {
  const auto client = EveryClientMessage();
  ASSERT_EQ(client.size() - 2, std::variant_size_v<wire::ClientMessage>) << "one case for each kind, two twice";
  for (const auto& message : client) {
    const auto decoded = WireCodec::DecodeClient(Encoded(message));
    ASSERT_TRUE(decoded.message) << "client kind " << message.index() << ": " << decoded.error;
    EXPECT_EQ(*decoded.message, message) << "client kind " << message.index();
  }
  const auto server = EveryServerMessage();
  ASSERT_EQ(server.size(), std::variant_size_v<wire::ServerMessage>);
  for (const auto& message : server) {
    const auto decoded = WireCodec::DecodeServer(Encoded(message));
    ASSERT_TRUE(decoded.message) << "server kind " << message.index() << ": " << decoded.error;
    EXPECT_EQ(*decoded.message, message) << "server kind " << message.index();
  }
}

TEST(NetWire, EachDirectionRefusesTheOthersMessages) {
  EXPECT_FALSE(WireCodec::DecodeServer(Encoded(wire::ClientMessage{wire::Hello{"1.1"}})).message);
  EXPECT_FALSE(WireCodec::DecodeClient(Encoded(wire::ServerMessage{wire::Welcome{}})).message);
}

TEST(NetWire, MalformedPacketsAreRefusedWithAReason) {
  // Valid as it stands. Its one float argument ends the packet, so the last 4 bytes are the value
  // and the byte before them is its type tag; later cases patch those places.
  const auto rpc = Encoded(wire::ClientMessage{wire::SendRpc{0x00010001, "RPC_TakeRun", RpcTarget::All, {1.0f}}});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> packet;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only, cut", {rpc.begin(), rpc.begin() + 4}});
  {
    // The same cut tests two checks: with the old length the packet is shorter than it claims,
    // with the length fixed the body runs out while the argument is read.
    auto cut = rpc;
    cut.pop_back();
    cases.push_back({"body cut, length kept", cut});
    FixLength(cut);
    cases.push_back({"body cut, length fixed", cut});
  }
  {
    // The length agrees again, so just a decoder that insists on using up the whole body notices
    // the extra byte.
    auto extra = rpc;
    extra.push_back(0);
    FixLength(extra);
    cases.push_back({"a byte left over", extra});
  }
  {
    auto kind = rpc;
    kind[1] = 99;
    cases.push_back({"unknown kind", kind});
  }
  {
    auto flag = Encoded(wire::ClientMessage{wire::LeaveRoom{true}});
    flag.back() = 2;
    cases.push_back({"a flag of 2", flag});
  }
  {
    auto type = rpc;
    type[type.size() - 5] = 9;  // the argument's type tag
    cases.push_back({"unknown value type", type});
  }
  {
    auto nan = rpc;
    const float value = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nan.data() + nan.size() - 4, &value, 4);
    cases.push_back({"a NaN argument", nan});
  }
  cases.push_back({"a control character in a name",
                   Encoded(wire::ClientMessage{wire::JoinRoom{std::string("room\n1"), {}}})});
  cases.push_back({"an empty room name", Encoded(wire::ClientMessage{wire::JoinRoom{"", {}}})});
  cases.push_back({"a name too long", Encoded(wire::ClientMessage{wire::JoinRoom{std::string(65, 'r'), {}}})});
  // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 is not a continuation byte (those are 0x80 to
  // 0xBF).
  cases.push_back({"not UTF-8", Encoded(wire::ClientMessage{wire::SendEvent{1, EventReceivers::All, {std::string("\xC3\x28")}}})});
  cases.push_back({"too many arguments",
                   Encoded(wire::ClientMessage{wire::SendRpc{0x00010001, "M", RpcTarget::All, std::vector<NetValue>(17, true)}})});
  // The upper 16 bits, which name the actor, are 0 here.
  cases.push_back({"a view id of actor 0", Encoded(wire::ClientMessage{wire::DestroyObject{0x00000005}})});
  cases.push_back({"more players than a room holds", Encoded(wire::ClientMessage{wire::CreateRoom{"r", {true, true, 65, 0}, {}, {}}})});
  cases.push_back({"an empty-room time too long", Encoded(wire::ClientMessage{wire::CreateRoom{"r", {true, true, 2, 300'001}, {}, {}}})});
  {
    PropertyTable big;
    for (const char* key : {"a", "b", "c"}) big[key] = std::string(8000, 'x');
    cases.push_back({"properties above the size limit", Encoded(wire::ClientMessage{wire::SetPlayerProperties{big}})});
  }
  {
    auto twice = Encoded(wire::ClientMessage{wire::SetPlayerProperties{{{"a", true}, {"b", true}}}});
    // A PropertyTable holds a key once, so the repeat has to be made in the bytes. After the
    // header come a one-byte count and the key's four-byte length, then the key's single letter.
    twice[wire::kHeaderBytes + 1 + 4] = 'b';  // the first key becomes the second
    cases.push_back({"a repeated property key", twice});
  }
  {
    std::vector<std::uint8_t> huge(wire::kMaxClientPacket + 1, 0);
    huge[0] = wire::kProtocolVersion;
    huge[1] = 1;
    FixLength(huge);
    cases.push_back({"a packet above the limit", huge});
  }

  for (const Case& c : cases) {
    const auto decoded = WireCodec::DecodeClient(c.packet);
    EXPECT_FALSE(decoded.message) << c.name;
    EXPECT_FALSE(decoded.error.empty()) << c.name;
    // This must stay false, since the relay answers another version by refusing and closing the
    // peer, but a malformed packet by dropping it.
    EXPECT_FALSE(decoded.otherVersion) << c.name;
  }
}

// Each value type keeps its tag number for good, so older peers read what they always read.
TEST(NetWire, ValueTypesKeepTheirTagsAndTheirFullRange) {
  // `bytes` is the size of the value after its tag: the string "ab" takes 6, four for its length
  // and two for its letters, and a vec3 takes three floats of 4.
  struct Case {
    NetValue value;
    std::uint8_t tag;
    std::size_t bytes;
  };
  // The last value, 0x0000000100000000, has 32 zero low bits, so a reader that kept just those 32
  // bits would return 0.
  const std::vector<Case> cases{
      {true, 0, 1},
      {std::int32_t{-7}, 1, 4},
      {0.5f, 2, 4},
      {std::string("ab"), 3, 6},
      {glm::vec3(1.0f, 2.0f, 3.0f), 4, 12},
      {std::numeric_limits<std::int64_t>::min(), 5, 8},
      {std::numeric_limits<std::int64_t>::max(), 5, 8},
      {std::int64_t{0x0000000100000000}, 5, 8},
  };
  for (const Case& c : cases) {
    const auto packet = Encoded(wire::ClientMessage{wire::SendEvent{4, EventReceivers::All, {c.value}}});
    // The value ends the packet, so its tag sits `bytes` + 1 places before the end. The check
    // comes first because the unsigned subtraction would wrap on a shorter packet.
    ASSERT_GE(packet.size(), c.bytes + 1);
    EXPECT_EQ(packet[packet.size() - c.bytes - 1], c.tag) << TypeName(TypeOf(c.value));
    const auto decoded = WireCodec::DecodeClient(packet);
    ASSERT_TRUE(decoded.message) << decoded.error;
    EXPECT_EQ(std::get<wire::SendEvent>(*decoded.message).content.front(), c.value) << TypeName(TypeOf(c.value));
  }
}

TEST(NetWire, AnotherProtocolVersionIsToldApart) {
  auto packet = Encoded(wire::ClientMessage{wire::Hello{"1.1"}});
  packet[0] = wire::kProtocolVersion + 1;
  const auto decoded = WireCodec::DecodeClient(packet);
  EXPECT_FALSE(decoded.message);
  EXPECT_TRUE(decoded.otherVersion);
}

TEST(NetWire, SenderChecksMatchTheDecoder) {
  EXPECT_TRUE(WireCodec::ValidName("Mob X VR"));
  EXPECT_FALSE(WireCodec::ValidName(""));
  // The second argument permits an empty name, which a lobby may have and a room may not.
  EXPECT_TRUE(WireCodec::ValidName("", true));
  EXPECT_FALSE(WireCodec::ValidName("tab\there"));
  EXPECT_TRUE(WireCodec::ValidText("caf\xC3\xA9"));
  EXPECT_FALSE(WireCodec::ValidText("\xED\xA0\x80"));  // a UTF-16 surrogate
  EXPECT_FALSE(WireCodec::ValidText("\xC0\xAF"));      // an overlong form
  EXPECT_FALSE(WireCodec::ValidValue(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(WireCodec::ValidValue(glm::vec3(0.0f, std::nanf(""), 0.0f)));
  EXPECT_FALSE(WireCodec::ValidValue(std::string(wire::kMaxText + 1, 'x')));
  // Exactly the limit passes and one more does not, so kMaxValues is inclusive.
  EXPECT_TRUE(WireCodec::ValidValues(std::vector<NetValue>(wire::kMaxValues, 1)));
  EXPECT_FALSE(WireCodec::ValidValues(std::vector<NetValue>(wire::kMaxValues + 1, 1)));
}
